#!/usr/bin/env bash
# Runs the real vordana on a 1280 by 1024 virtual screen with the openbox
# window manager and checks what only a window manager shows: the frame's
# place (title bar on the screen at start and after maximising and
# restoring), the start size, the progress window's hints, and the minimum
# size once the user resizes.
#   window_manager.sh <vordana binary> <sample folder> [screenshot folder]
set -euo pipefail
binary=$(realpath "$1")
samples=$(realpath "$2")
screenshots=${3:-}
[ -z "$screenshots" ] || screenshots=$(realpath "$screenshots")

for tool in xvfb-run openbox xdotool xwininfo xprop xev; do
  if ! command -v "$tool" > /dev/null; then
    echo "window manager test skipped: $tool is not installed"
    exit 77
  fi
done

if [ -z "${VORDANA_WM_INSIDE:-}" ]; then
  export VORDANA_WM_INSIDE=1
  # No reset when a last client leaves: see end_to_end.sh.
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

test_name="window manager test"
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
start_openbox

# A dictionary large enough that the progress window stays a while: the
# second file is read beside the first, so only the first one's time counts.
mkdir "$work/big"
awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "w%07d : t%d | u%d\n", (i * 7919) % 10000000, i, i }' \
  > "$work/big/a.txt"
cp "$work/big/a.txt" "$work/big/b.txt"
printf 'lang1to2 = a.txt\nlang2to1 = b.txt\n' > "$work/big/dict.cfg"

# The frame's outer rectangle: the client's place less the frame extents
# (left, right, top, bottom) openbox puts round it.
geometry() { xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ','; }
# Fails, printing nothing, when the window is gone.
frame_top_left() {
  read -r x y _ _ <<< "$(geometry "$1")"
  read -r left _ top _ <<< "$(extents "$1")"
  [ -n "$x" ] && [ -n "$top" ] || return 1
  echo "$((x - left)) $((y - top))"
}
# The outer size, frame included, which the minimum applies to.
outer_size() {
  read -r _ _ w h <<< "$(geometry "$1")"
  read -r l r t b <<< "$(extents "$1")"
  echo "$((w + l + r)) $((h + t + b))"
}
vordana_windows() { xdotool search --onlyvisible --class '^vordana$' 2>/dev/null || true; }

# --- The progress window, while the large dictionary loads.
cd "$work/big"
"$binary" > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
progress=""
find_progress() {
  for candidate in $(vordana_windows); do
    if xprop -id "$candidate" _MOTIF_WM_HINTS 2>/dev/null | grep -q '= '; then
      read -r _ _ w _ <<< "$(geometry "$candidate")"
      if [ "$w" -lt 400 ]; then progress=$candidate; return 0; fi
    fi
  done
  return 1
}
# The window comes and goes with each file, within a second or two here:
# take one openbox has framed, and read all that is checked of it while it
# is there (xprop and xwininfo fail on a window that is gone).
has_extents() { [ -n "$(extents "$1")" ]; }
hints=""
progress_frame=""
progress_owner=""
framed_progress() {
  find_progress && has_extents "$progress" || return 1
  hints=$(xprop -id "$progress" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$hints" ] || return 1
  progress_frame=$(frame_top_left "$progress") || return 1
  progress_owner=$(xprop -id "$progress" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
  if [ -n "$screenshots" ]; then
    # Once openbox has read its hints, which take buttons away.
    sleep 0.2
    read -r pw ph <<< "$(outer_size "$progress")"
    import -window root -crop "${pw}x${ph}+0+0" "$screenshots/progress-window.png" || true
  fi
}
# The load takes a few tenths of a second: once the window shows, the
# program is held still while it is read. What is checked is on the X
# server, set by the window and by openbox, and needs no answer from it.
hold_progress() { find_progress && kill -STOP "$pid"; }
wait_for hold_progress || fail "no progress window appeared"
wait_for framed_progress || { kill -CONT "$pid"; fail "no progress window framed by openbox appeared"; }
IFS=, read -r flags functions decorations _ <<< "$hints"
# Both parts stated; no close, minimise or maximise function or button.
[ $((flags & 3)) -eq 3 ] || fail "the progress window's hints ($hints) leave out the decorations"
[ $((functions & (8 | 16 | 32))) -eq 0 ] || fail "the progress window allows closing or resizing buttons ($hints)"
[ $((decorations & (16 | 32 | 64))) -eq 0 ] || fail "the progress window asks for buttons ($hints)"
[ $((decorations & 8)) -eq 8 ] || fail "the progress window has no title bar ($hints)"
read -r fx fy <<< "$progress_frame"
[ "${fy:-0}" -ge 0 ] || fail "the progress window's title bar is above the screen (frame at $fx,$fy)"
[ -n "$progress_owner" ] || fail "the progress window is transient for no window"
kill "$pid"; kill -CONT "$pid"; wait "$pid" 2>/dev/null || true; pid=""

# --- The main window on the sample dictionary.
cd "$work"
cp "$samples"/dict.cfg "$samples"/*.txt "$work"/
"$binary" > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
window=""
find_main() {
  for candidate in $(vordana_windows); do
    read -r _ _ w _ <<< "$(geometry "$candidate")"
    if [ "$w" -ge 300 ]; then window=$candidate; return 0; fi
  done
  return 1
}
wait_for find_main || fail "the main window did not appear"
wait_for has_extents "$window" || fail "openbox did not frame the main window"

# The template's place is the frame's: its top left corner at 0,0.
frame_at_origin() { [ "$(frame_top_left "$window")" = "0 0" ]; }
wait_for frame_at_origin || fail "the frame starts at $(frame_top_left "$window"), not at 0,0"
# It opens at the template's size, smaller than the minimum on this screen
# (40% of 1280 by 1024 is 512 by 409), and with no minimum told yet.
read -r start_w start_h <<< "$(outer_size "$window")"
[ "$start_w" -lt 512 ] || fail "the window opens $start_w wide, at or above the minimum, not at its template size"
if xprop -id "$window" WM_NORMAL_HINTS | grep -q 'minimum size'; then
  fail "the window opens with a minimum size already set"
fi
# The focus is on Quit: Enter asks the quit question, No keeps the window.
xdotool windowactivate --sync "$window" 2>/dev/null || true
wait_for focused "$window" || fail "the main window did not take the focus"
sleep 0.2
question=""
find_question() {
  question=$(vordana_windows | grep -v "^$window\$" | head -n 1 || true)
  [ -n "$question" ]
}
xdotool key Return
wait_for find_question || fail "Enter at start did not ask the quit question"
wait_for focused "$question" || fail "the quit question did not take the focus"
sleep 0.2
xdotool key Tab Return
question_gone() { ! vordana_windows | grep -q -v "^$window\$"; }
wait_for question_gone || fail "No did not close the quit question"
kill -0 "$pid" 2>/dev/null || fail "No to the quit question ended the program"

# The About sheet and the system menu's About box are dialogs of the main
# window: transient for it, with no minimise or maximise function asked
# for. openbox draws a minimise button on every dialog whatever it is told;
# minimising one takes its owner along, and activating the owner brings
# both back, so no window is left on the screen that ignores the keys.
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p'; }
check_owned() {
  local what=$1 dialog=$2 owner
  owner=$(transient_for "$dialog")
  [ -n "$owner" ] && [ $((owner)) -eq "$window" ] || fail "the $what is transient for '$owner', not for the main window $window"
  xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "the $what is not a dialog to openbox"
  local dialog_hints
  dialog_hints=$(xprop -id "$dialog" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r _ functions decorations _ <<< "$dialog_hints"
  [ $((functions & (8 | 16))) -eq 0 ] && [ $((decorations & (32 | 64))) -eq 0 ] ||
    fail "the $what asks for minimise or maximise ($dialog_hints)"
  xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "openbox lets the $what be maximised"
  return 0
}
dialog=""
find_dialog() { dialog=$(vordana_windows | grep -v "^$window\$" | head -n 1 || true); [ -n "$dialog" ]; }
dialog_gone() { ! vordana_windows | grep -q -v "^$window\$"; }
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
unmapped() { ! mapped "$1"; }
xdotool key alt+a
wait_for find_dialog || fail "Alt+A did not open the About sheet"
check_owned "About sheet" "$dialog"
xdotool windowminimize "$dialog"
wait_for unmapped "$window" || fail "minimising the About sheet left the main window on the screen"
xdotool windowactivate "$window" 2>/dev/null || true
wait_for mapped "$window" || fail "activating the main window did not bring it back"
wait_for mapped "$dialog" || fail "the About sheet did not come back with the main window"
wait_for focused "$dialog" || fail "the About sheet did not take the focus back"
xdotool key Escape
wait_for dialog_gone || fail "Escape did not close the About sheet after it came back"
# The system menu sits at the left end of the menu bar; Up and Return
# choose its last item, About.
xdotool windowactivate --sync "$window" 2>/dev/null || true
wait_for focused "$window" || fail "the main window did not take the focus back"
xdotool mousemove --window "$window" 10 10 click 1
sleep 0.5
xdotool key Up Return
wait_for find_dialog || fail "the system menu's About did not open the About box"
[ "$(xdotool getwindowname "$dialog")" = "About vordana" ] || fail "the system menu opened '$(xdotool getwindowname "$dialog")'"
check_owned "About box" "$dialog"
wait_for focused "$dialog" || fail "the About box did not take the focus"
xdotool key Return
wait_for dialog_gone || fail "Return did not close the About box"

# Maximising and restoring, by double clicks on the title bar as openbox
# binds them, leaves the title bar on the screen.
maximized() { xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
restored() { ! maximized; }
xdotool mousemove 200 8 click --repeat 2 --delay 80 1
wait_for maximized || fail "a double click on the title bar did not maximise the window"
title_on_screen() { read -r _ fy <<< "$(frame_top_left "$window")"; [ "$fy" -ge 0 ]; }
wait_for title_on_screen || fail "the maximised frame starts at $(frame_top_left "$window"), above the screen"
xdotool mousemove 200 8 click --repeat 2 --delay 80 1
wait_for restored || fail "a second double click did not restore the window"
wait_for frame_at_origin || fail "after restoring, the frame starts at $(frame_top_left "$window"), not at 0,0"
# Maximising is no resize by the person: the window comes back at the size
# it had, below the minimum, which holds only from the person's first
# resize.
at_start_size() { [ "$(outer_size "$window")" = "$start_w $start_h" ]; }
wait_for at_start_size || fail "after maximising and restoring, the window is $(outer_size "$window") outside, not $start_w $start_h as before"

# The user resizes: from then on the window is never below the minimum.
size_at_least_minimum() {
  read -r w h <<< "$(outer_size "$window")"
  [ "$w" -ge 512 ] && [ "$h" -ge 409 ]
}
# Drag the bottom right corner up and left, far past the minimum.
read -r x y w h <<< "$(geometry "$window")"
read -r left right top bottom <<< "$(extents "$window")"
corner_x=$((x + w + right - 1)); corner_y=$((y + h + bottom - 1))
xdotool mousemove "$corner_x" "$corner_y" mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove $((corner_x - step * 60)) $((corner_y - step * 50)); sleep 0.1
done
xdotool mouseup 1
sleep 0.5
wait_for size_at_least_minimum || fail "dragging the corner made the window $(outer_size "$window") outside, below the minimum"

if [ -n "$screenshots" ]; then
  # A word selected, as a person would: a click in the list, then typing.
  xdotool mousemove --window "$window" 40 120 click 1
  sleep 0.3
  xdotool type --delay 100 dog
  sleep 0.5
  read -r w h <<< "$(outer_size "$window")"
  import -window root -crop "${w}x${h}+0+0" "$screenshots/main-window.png"
  # The File menu, with its keys in the shortcut column.
  xdotool key alt+f
  sleep 0.5
  import -window root -crop "${w}x${h}+0+0" "$screenshots/file-menu.png"
  # The first Escape closes the menu, the second leaves the menu bar.
  xdotool key Escape
  sleep 0.3
  xdotool key Escape
  sleep 0.3
  # The About sheet, from the menu bar.
  xdotool key alt+a
  sheet=""
  find_sheet() { sheet=$(vordana_windows | grep -v "^$window\$" | head -n 1 || true); [ -n "$sheet" ]; }
  wait_for find_sheet || fail "the About sheet did not open"
  sleep 0.5
  read -r sx sy _ _ <<< "$(geometry "$sheet")"
  read -r sl _ st _ <<< "$(extents "$sheet")"
  read -r sw sh <<< "$(outer_size "$sheet")"
  import -window root -crop "${sw}x${sh}+$((sx - sl))+$((sy - st))" "$screenshots/about-sheet.png"
  xdotool key Escape
  sheet_gone() { ! vordana_windows | grep -q -v "^$window\$"; }
  wait_for sheet_gone || fail "Escape did not close the About sheet"
fi

# Drag the left border to the right, past the minimum: openbox holds the
# window to the minimum it was given, so the left border stops there and
# the right one stays where it was.
at_minimum_width() { read -r w _ <<< "$(outer_size "$window")"; [ "$w" -eq 512 ]; }
wait_for at_minimum_width ||
  fail "after the corner drag the window is $(outer_size "$window") outside, not 512 wide, the minimum"
read -r x y w h <<< "$(geometry "$window")"
edge_x=$((x - left)); edge_y=$((y + h / 2))
right_edge=$((x + w + right))
xdotool mousemove "$edge_x" "$edge_y" mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove $((edge_x + step * 60)) "$edge_y"; sleep 0.1
done
xdotool mouseup 1
sleep 0.5
left_stopped() {
  read -r fx _ <<< "$(frame_top_left "$window")"
  read -r w _ <<< "$(outer_size "$window")"
  [ "$fx" -eq "$edge_x" ] && [ "$w" -eq 512 ]
}
wait_for left_stopped ||
  fail "after dragging the left border 300 pixels right the frame is at $(frame_top_left "$window"), $(outer_size "$window") outside, not at $edge_x and 512 wide"
read -r x _ w _ <<< "$(geometry "$window")"
[ $((x + w + right)) -eq "$right_edge" ] || fail "dragging the left border moved the right one from $right_edge to $((x + w + right))"

# A drag held past the minimum makes no more configure events than the
# same drag held above it: the window manager stops at the minimum instead
# of the window pushing back against each step.
configure_events() {
  local distance=$1 events=$work/events.txt
  xdotool windowsize "$window" 800 600
  wait_for at_800 || fail "the window did not take 800 by 600 before a drag"
  read -r x y w h <<< "$(geometry "$window")"
  local ex=$((x + w + right - 1)) ey=$((y + h / 2))
  xev -id "$window" -event structure > "$events" 2>&1 &
  local xev_pid=$!
  # xev selects the window's events as it starts.
  sleep 0.3
  xdotool mousemove "$ex" "$ey" mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove $((ex - step * distance / 5)) "$ey"; sleep 0.1
  done
  # Held still a while, as a person deciding.
  sleep 1
  xdotool mouseup 1
  sleep 0.3
  kill "$xev_pid"; wait "$xev_pid" 2>/dev/null || true
  grep -c ConfigureNotify "$events" || true
}
at_800() { read -r _ _ w h <<< "$(geometry "$window")"; [ "$w" -eq 800 ] && [ "$h" -eq 600 ]; }
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
above=(); past=()
for run in 1 2 3; do
  above+=("$(configure_events 150)")
  past+=("$(configure_events 600)")
done
echo "configure events of a held drag above the minimum: ${above[*]}; past it: ${past[*]}"
[ "$(median "${past[@]}")" -le "$(median "${above[@]}")" ] ||
  fail "a drag held past the minimum made ${past[*]} configure events, more than the ${above[*]} of one above it"
read -r fx fy <<< "$(frame_top_left "$window")"
[ "$fy" -ge 0 ] || fail "after the drags the title bar is above the screen (frame at $fx,$fy)"

# Escape, then Yes, ends the program cleanly.
xdotool windowactivate --sync "$window" 2>/dev/null || true
wait_for focused "$window" || fail "the main window did not take the focus back"
sleep 0.2
xdotool key Escape
wait_for find_question || fail "Escape did not ask the quit question"
wait_for focused "$question" || fail "the quit question did not take the focus"
sleep 0.2
xdotool key Return
expect_clean_end Yes
echo "window manager test: frame on the screen at start and after restoring, template size at start, focus on Quit, progress window without buttons in its hints, minimum kept on user resizes"
