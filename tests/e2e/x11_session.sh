#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own, with openbox managing it
# when asked, and ends with the command's status (77, skipped, when Xvfb or
# openbox is missing).
#   x11_session.sh [--openbox] <width>x<height> <command> [argument]...
set -euo pipefail
arguments=("$@")
openbox=0
if [ "${1:-}" = --openbox ]; then
  openbox=1
  shift
fi
size=$1
shift

if [ -z "${VORDANA_X11_SESSION:-}" ]; then
  for tool in xvfb-run xprop $([ "$openbox" = 1 ] && echo openbox); do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  # No reset when a last client leaves: see end_to_end.sh.
  export VORDANA_X11_SESSION=1
  exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" "$0" "${arguments[@]}"
fi

if [ "$openbox" = 1 ]; then
  work=$(mktemp -d)
  openbox_pid=""
  trap '[ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
  test_name="x11 session"
  source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
  start_openbox
fi
"$@"
