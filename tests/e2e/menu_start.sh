#!/usr/bin/env bash
# Starts vordana as the desktop's menu entry does, under Xvfb with openbox,
# for a person with no pair imported yet and the FreeDict English-German
# pair installed: Return says Yes to the offer, the pair is imported and
# opened, Ctrl+Q and Return quit. A second start from the menu opens the
# pair at once. Only the two FreeDict databases are shown to it as the
# system's dictionaries, whatever else the machine has.
#   menu_start.sh <vordana binary> [screenshot folder]
set -euo pipefail
binary=$(realpath "$1")
screenshots=${2:-}
[ -z "$screenshots" ] || screenshots=$(realpath "$screenshots")

for tool in xvfb-run openbox xdotool xwininfo xprop; do
  command -v "$tool" > /dev/null || { echo "menu start test skipped: $tool is not installed"; exit 77; }
done
for database in freedict-eng-deu freedict-deu-eng; do
  [ -f "/usr/share/dictd/$database.index" ] ||
    { echo "menu start test skipped: dict-$database is not installed"; exit 77; }
done

if [ -z "${VORDANA_MENU_INSIDE:-}" ]; then
  export VORDANA_MENU_INSIDE=1
  # No reset when a last client leaves: see end_to_end.sh.
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
pid=""
openbox_pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

test_name="menu start test"
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
start_openbox

# A home of its own, with an empty data folder, and a system root holding
# the two FreeDict databases only.
mkdir -p "$work/home" "$work/system/usr/share/dictd"
for database in freedict-eng-deu freedict-deu-eng; do
  for file in /usr/share/dictd/$database.*; do ln -s "$file" "$work/system/usr/share/dictd/"; done
done
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share VORDANA_SYSTEM_ROOT=$work/system
# An English desktop: the pair is named with English first, as the README's
# vordana-import command names it.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
pairs=$XDG_DATA_HOME/vordana
cd "$HOME"

vordana_windows() { xdotool search --onlyvisible --class '^vordana$' 2>/dev/null || true; }
geometry() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'; }
# The main window is the one that is transient for no other: the offer,
# the progress window and the quit question are its dialogs.
window=""
main_window() {
  for candidate in $(vordana_windows); do
    xprop -id "$candidate" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && continue
    read -r w _ <<< "$(geometry "$candidate")"
    [ -n "$w" ] && [ "$w" -ge 300 ] && { window=$candidate; return 0; }
  done
  return 1
}
# The offer comes before the main window shows.
question=""
find_question() {
  main_window && return 1
  question=$(vordana_windows | head -n 1)
  [ -n "$question" ]
}

# 1. Nothing imported: the offer, one Return, and the pair is there.
"$binary" --from-menu > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
wait_for find_question || fail "no offer to import appeared"
xdotool windowactivate --sync "$question" 2>/dev/null || true
wait_for focused "$question" || fail "the offer did not take the focus"
if [ -n "$screenshots" ]; then
  sleep 0.3
  import -window "$question" "$screenshots/menu-start-offer.png"
fi
xdotool key Return
# The import of the FreeDict pair comes first: about 2 seconds, 30 under
# the sanitizers on a busy machine.
wait_within 120 main_window || fail "no main window after saying Yes"
config=$pairs/eng-deu.cfg
[ -f "$config" ] || fail "no pair was imported: $(find "$pairs" 2>/dev/null | head)"
[ "$(cat "$pairs/last-opened")" = "$config" ] || fail "the record names '$(cat "$pairs/last-opened" 2>/dev/null)'"
xdotool windowactivate --sync "$window" 2>/dev/null || true
wait_for focused "$window" || fail "the main window did not take the focus"
if [ -n "$screenshots" ]; then
  # A word found as a person would: a click in the list, then typing.
  xdotool mousemove --window "$window" 40 120 click 1
  sleep 0.3
  xdotool type --delay 100 Hund
  sleep 0.5
  import -window "$window" "$screenshots/menu-start.png"
fi
# Ctrl+Q asks the quit question; Return says Yes.
before=$(vordana_windows | wc -l)
asked() { [ "$(vordana_windows | wc -l)" -gt "$before" ]; }
xdotool key ctrl+q
wait_for asked || fail "Ctrl+Q did not ask the quit question"
sleep 0.3
xdotool key Return
expect_clean_end "Ctrl+Q and Yes"
# Standard output, written out at the end: the trace of the pair's
# configuration.
grep -q "^lang1to2   =  $pairs/eng-deu/" "$work/out.txt" || fail "the imported pair was not read: $(cat "$work/out.txt")"
grep -q 'Can not open' "$work/out.txt" "$work/err.txt" && fail "a dictionary file of the pair was not found"

# 2. Started again from the menu: the pair opens at once, with no question.
"$binary" --from-menu > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
wait_for main_window || fail "no main window on the second start"
[ "$(vordana_windows | wc -l)" -eq 1 ] || fail "the second start showed more than its window"
xdotool windowactivate --sync "$window" 2>/dev/null || true
wait_for focused "$window" || fail "the main window did not take the focus"
before=$(vordana_windows | wc -l)
xdotool key ctrl+q
wait_for asked || fail "Ctrl+Q did not ask the quit question"
sleep 0.3
xdotool key Return
expect_clean_end "Ctrl+Q and Yes"
grep -q "^lang1to2   =  $pairs/eng-deu/" "$work/out.txt" || fail "the second start did not open the pair: $(cat "$work/out.txt")"
echo "menu start test: the offer imported the installed pair with one key and opened it; the next start from the menu opened it at once"
