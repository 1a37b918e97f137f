#!/usr/bin/env bash
# Runs a command as a client of a Wayland compositor of its own, weston on
# its headless backend, and ends with the command's status (77, skipped,
# when weston or Qt's Wayland plugin is missing).
#   wayland_session.sh <command> [argument]...
set -euo pipefail
command -v weston > /dev/null || { echo "skipped: weston is not installed"; exit 77; }
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" > /dev/null; then
  echo "skipped: Qt's Wayland plugin (qt6-wayland) is not installed"
  exit 77
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=vordana-$$
weston_pid=""
cleanup() {
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  [ -z "$weston_pid" ] || wait "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  > "$runtime/weston.txt" 2>&1 &
weston_pid=$!
# The socket appears once weston listens.
for _ in $(seq 1 200); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  cat "$runtime/weston.txt" >&2
  echo "weston did not start" >&2
  exit 1
fi
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
