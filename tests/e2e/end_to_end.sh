#!/usr/bin/env bash
# Starts the real vordana under Xvfb in a folder with a configuration, waits
# for its window, selects a word with the keyboard, shrinks the window below
# its minimum, opens and closes the About sheet, quits through the question
# and checks that the program ended cleanly.
#   end_to_end.sh <vordana binary> <sample folder> [screenshot folder]
set -euo pipefail
binary=$(realpath "$1")
samples=$(realpath "$2")
screenshots=${3:-}
[ -z "$screenshots" ] || screenshots=$(realpath "$screenshots")

if [ -z "${VORDANA_E2E_INSIDE:-}" ]; then
  # Run again inside a virtual display of our own. Without -noreset, the
  # server resets when its last client leaves, and vordana connecting just
  # then, while xdotool polls for its window, is refused.
  export VORDANA_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$samples"/dict.cfg "$samples"/*.txt "$work"/
cd "$work"

"$binary" > "$work/out.txt" 2> "$work/err.txt" &
pid=$!

test_name="end-to-end"
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"

# The main window: the progress window comes and goes before it, but is
# much smaller.
main_window() {
  for candidate in $(xdotool search --onlyvisible --class '^vordana$' 2>/dev/null); do
    width=$(xwininfo -id "$candidate" 2>/dev/null | awk '/Width:/ {print $2}')
    if [ -n "$width" ] && [ "$width" -ge 300 ]; then
      echo "$candidate"
      return
    fi
  done
}

shown_or_ended() { window=$(main_window); [ -n "$window" ] || ! kill -0 "$pid" 2>/dev/null; }
wait_within 15 shown_or_ended || fail "no window appeared"
[ -n "$window" ] || fail "vordana ended before showing its window"

find_question() {
  question=$(xdotool search --onlyvisible --class '^vordana$' 2>/dev/null | grep -v "^$window\$" | head -n 1 || true)
  [ -n "$question" ]
}

# Give the program a moment to take its first focus before typing.
sleep 0.5
xdotool windowfocus --sync "$window"
wait_for focused "$window" || fail "the window did not take the focus"
# A click in the word list selects a word there; typing then jumps to the
# first word that begins with what was typed.
xdotool mousemove --window "$window" 40 70 click 1
sleep 0.3
xdotool type --delay 100 dog
sleep 0.5
if [ -n "$screenshots" ]; then
  import -window "$window" "$screenshots/main-window.png"
fi

# The window system makes the window smaller than its minimum, 40% of the
# 1280 by 800 screen each way: it ends at the minimum.
size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
at_minimum() { [ "$(size_of "$window")" = "512x320" ]; }
xdotool windowsize "$window" 100 100
wait_for at_minimum || fail "the window ended at $(size_of "$window"), not at its minimum of 512x320"

# Alt+A chooses About on the menu bar: the sheet opens, and Escape closes it.
find_sheet() {
  sheet=$(xdotool search --onlyvisible --class '^vordana$' 2>/dev/null | grep -v "^$window\$" | head -n 1 || true)
  [ -n "$sheet" ]
}
sheet_gone() { ! xdotool search --onlyvisible --class '^vordana$' 2>/dev/null | grep -q -v "^$window\$"; }
xdotool key alt+a
wait_for find_sheet || fail "the About sheet did not open"
wait_for focused "$sheet" || fail "the About sheet did not take the focus"
sleep 0.3
if [ -n "$screenshots" ]; then
  import -window "$sheet" "$screenshots/about-sheet.png"
fi
xdotool key Escape
wait_for sheet_gone || fail "Escape did not close the About sheet"
# Without a window manager nobody hands the focus back; a person would
# click the window.
xdotool windowfocus --sync "$window"
wait_for focused "$window" || fail "the main window did not take the focus back"

# Escape asks the question, which takes the focus; its default button is
# Yes, so Return quits.
xdotool key Escape
wait_for find_question || fail "Escape did not ask the quit question"
wait_for focused "$question" || fail "the quit question did not take the focus"
sleep 0.2
xdotool key Return
expect_clean_end Yes
if grep -q -i -E 'error|warning|critical' "$work/err.txt"; then
  fail "vordana complained on standard error"
fi
echo "end-to-end: vordana showed its window, selected a word, kept its minimum size, showed the About sheet and quit cleanly"
