#!/usr/bin/env bash
# What a screen reader gets from the real program over AT-SPI, on a virtual
# display managed by openbox and a session bus of its own with the
# accessibility bus on it: screen_reader.py dumps and checks the accessible
# trees. Skipped (77) when a tool is missing.
#   screen_reader.sh <vordana> <examples folder>
set -euo pipefail
binary=$(realpath "$1")
samples=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bus_launcher=/usr/libexec/at-spi-bus-launcher

if [ -z "${VORDANA_SCREEN_READER_SESSION:-}" ]; then
  for tool in xvfb-run dbus-run-session openbox xdotool xprop "$bus_launcher"; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2> /dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
  export VORDANA_SCREEN_READER_SESSION=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pid=""
openbox_pid=""
launcher_pid=""
cleanup() {
  for p in "$pid" "$openbox_pid" "$launcher_pid"; do
    [ -z "$p" ] || kill "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
test_name="screen reader test"
source "$here/x11_helpers.sh"
start_openbox

# The accessibility bus, as a desktop session starts it; Qt serves it when
# told to, as when a screen reader runs.
"$bus_launcher" --launch-immediately > "$work/bus.txt" 2>&1 &
launcher_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

cp "$samples"/dict.cfg "$samples"/*.txt "$work"/
cd "$work"
"$binary" > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
/usr/bin/python3 "$here/screen_reader.py" "$work/dump.txt" "$work/ro-en.txt" || {
  echo "--- what AT-SPI showed:" >&2
  cat "$work/dump.txt" >&2 || true
  fail "the accessible tree is not as a screen reader needs it"
}
cat "$work/dump.txt"
