#!/usr/bin/env bash
# Starts the real vordana under Xvfb from a folder without a configuration,
# once with the relative path of a configuration whose dictionary paths are
# relative to its own folder, once with the path of a missing one, and once
# with a configuration named like one of Qt's options after "--".
#   config_argument.sh <vordana binary> <sample folder>
set -euo pipefail
binary=$(realpath "$1")
samples=$(realpath "$2")

if [ -z "${VORDANA_E2E_INSIDE:-}" ]; then
  # Run again inside a virtual display of our own, which stays as it is
  # when the first program leaves (no reset between the two runs).
  export VORDANA_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/dicts" "$work/elsewhere"
cp "$samples"/dict.cfg "$samples"/*.txt "$work/dicts/"
mv "$work/dicts/dict.cfg" "$work/dicts/sample.cfg"
cd "$work/elsewhere"

test_name="config argument"
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"

# The main window: the progress window comes and goes before it, but is
# much smaller; the Config Error box is as wide, but has its title.
main_window() {
  for candidate in $(xdotool search --onlyvisible --class '^vordana$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$candidate" 2>/dev/null)" = "Config Error" ] && continue
    width=$(xwininfo -id "$candidate" 2>/dev/null | awk '/Width:/ {print $2}')
    if [ -n "$width" ] && [ "$width" -ge 300 ]; then
      echo "$candidate"
      return
    fi
  done
}
have_main_window() { window=$(main_window); [ -n "$window" ]; }
error_box() { box=$(xdotool search --onlyvisible --name '^Config Error$' 2>/dev/null | head -n 1 || true); [ -n "$box" ]; }

# Ends the program through the quit question and checks that it ended well.
quit() {
  xdotool windowfocus --sync "$window"
  xdotool key Escape
  find_question() {
    question=$(xdotool search --onlyvisible --class '^vordana$' 2>/dev/null | grep -v "^$window\$" | head -n 1 || true)
    [ -n "$question" ]
  }
  wait_for find_question || fail "Escape did not ask the quit question"
  xdotool windowfocus --sync "$question"
  sleep 0.2
  xdotool key Return
  expect_clean_end Yes
}

# 1. A relative path from elsewhere: the dictionaries are found beside the
# configuration, and vordana works from that folder.
"$binary" ../dicts/sample.cfg > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
wait_for have_main_window || fail "no main window appeared"
error_box && fail "a Config Error box appeared for a good configuration"
[ "$(readlink "/proc/$pid/cwd")" = "$work/dicts" ] ||
  fail "vordana works in $(readlink "/proc/$pid/cwd"), not in the configuration's folder"
quit
grep -q '^lang1to2   =  en-ro.txt$' "$work/out.txt" || fail "the configuration was not read: $(cat "$work/out.txt")"
grep -q 'Can not open' "$work/out.txt" "$work/err.txt" && fail "a dictionary file was not found"

# 2. A missing configuration: the message box comes first, the data layer's
# line names the file in full, and the window opens after the box.
"$binary" missing.cfg > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
wait_for error_box || fail "no Config Error box for a missing configuration"
have_main_window && fail "the main window showed before the Config Error box"
xdotool windowfocus --sync "$box"
sleep 0.2
xdotool key Return
wait_for have_main_window || fail "no main window after the Config Error box"
grep -q -x "Can not open configuration file $work/elsewhere/missing.cfg" "$work/err.txt" ||
  fail "standard error does not name $work/elsewhere/missing.cfg"
quit

# 3. After "--" the argument is the configuration's name and nothing else:
# Qt must not take it as its option too. -widgetcount would make Qt count
# its widgets on standard error when the program ends.
cp "$work/dicts/sample.cfg" "$work/dicts/-widgetcount"
cd "$work/dicts"
"$binary" -- -widgetcount > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
wait_for have_main_window || fail "no main window appeared for a configuration named -widgetcount"
error_box && fail "a Config Error box appeared for the configuration named -widgetcount"
quit
grep -q '^lang1to2   =  en-ro.txt$' "$work/out.txt" || fail "the configuration -widgetcount was not read: $(cat "$work/out.txt")"
grep -q 'Widgets left' "$work/err.txt" && fail "Qt took -widgetcount after -- as its own option"

echo "config argument: a configuration named on the command line loads from its folder; a missing one is named in full; after -- nothing reaches Qt as an option"
