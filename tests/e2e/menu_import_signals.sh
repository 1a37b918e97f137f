#!/usr/bin/env bash
# The import the start from the menu offers, ended from outside while it
# writes its files: by SIGTERM, SIGINT and SIGHUP, as vordana-import is, and
# by SIGKILL, after which the importing process still cleans up. Each time
# nothing may be left of the pair being written: no hidden temporary, no
# folder, no configuration. Under Xvfb with openbox; one Return says Yes to
# the offer, as a person does.
#   menu_import_signals.sh <vordana binary> [lines of the dictionary]
set -euo pipefail
binary=$(realpath "$1")
lines=${2:-3000000}

for tool in xvfb-run openbox xdotool xprop python3; do
  command -v "$tool" > /dev/null || { echo "menu import signals test skipped: $tool is not installed"; exit 77; }
done
if [ -z "${VORDANA_MENU_INSIDE:-}" ]; then
  export VORDANA_MENU_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
pid=""
openbox_pid=""
cleanup() {
  [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
  [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
test_name="menu import signals test"
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
start_openbox

# A Ding dictionary large enough that its files take a while to write.
mkdir -p "$work/system/usr/share/trans"
python3 -c '
import sys
with open(sys.argv[1], "w") as out:
    for i in range(int(sys.argv[2])):
        out.write("Wort%d {n} :: word%d | words%d\n" % (i, i, i))
' "$work/system/usr/share/trans/de-en" "$lines"
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share VORDANA_SYSTEM_ROOT=$work/system
pairs=$XDG_DATA_HOME/vordana

vordana_windows() { xdotool search --onlyvisible --class '^vordana$' 2>/dev/null || true; }
hidden_files() { find "$pairs" -name '.*' -type f 2>/dev/null | grep -q .; }
nothing_hidden() { ! hidden_files; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

for signal in TERM INT HUP KILL; do
  rm -rf "$work/home"
  mkdir -p "$work/home"
  cd "$work/home"
  # A background job of a script starts with SIGINT ignored; a program
  # started from the desktop has it as the default.
  env --default-signal=INT "$binary" --from-menu > "$work/out.txt" 2> "$work/err.txt" &
  pid=$!
  offer=""
  find_offer() { offer=$(vordana_windows | head -n 1); [ -n "$offer" ]; }
  wait_for find_offer || fail "no offer to import appeared"
  xdotool windowactivate --sync "$offer" 2>/dev/null || true
  wait_for focused "$offer" || fail "the offer did not take the focus"
  xdotool key Return
  wait_within 120 hidden_files || fail "the import wrote no temporary file (SIG$signal)"
  kill "-$signal" "$pid"
  wait_within 60 ended || fail "vordana did not end on SIG$signal"
  wait "$pid" 2>/dev/null || true
  pid=""
  wait_for nothing_hidden || fail "after SIG$signal the import left $(find "$pairs" -name '.*' | head -n 3)"
  left=$(find "$pairs" -mindepth 1 2>/dev/null | head -n 3 || true)
  [ -z "$left" ] || fail "after SIG$signal the import left $left"
done
echo "menu import signals test: SIGTERM, SIGINT, SIGHUP and SIGKILL during the import left nothing behind"
