#!/usr/bin/env bash
# Words from outside the word list, on the real FreeDict German-English
# pair imported with vordana-import, under Xvfb with openbox and a D-Bus
# session of the test's own (dbus-launch): a pasted "Kindern" shows Kind;
# "vordana --lookup" with "fragte" selected hands it to the open window,
# which shows fragen; "vordana --lookup house" while German-English is
# shown switches that window to English and shows house; with no window
# open, "vordana --lookup Wagens" starts one on the only imported pair and
# shows Wagen. What the window shows is read as a person would copy it:
# Tab to the translation box, Ctrl+A, Ctrl+C.
#   lookup.sh <vordana binary> <vordana-import binary>
set -euo pipefail
binary=$(realpath "$1")
importer=$(realpath "$2")

for tool in xvfb-run openbox xdotool xwininfo xprop xclip dbus-launch; do
  command -v "$tool" > /dev/null || { echo "lookup test skipped: $tool is not installed"; exit 77; }
done
for database in freedict-eng-deu freedict-deu-eng; do
  [ -f "/usr/share/dictd/$database.index" ] || { echo "lookup test skipped: dict-$database is not installed"; exit 77; }
done
[ -f /usr/share/hunspell/de_DE.dic ] || { echo "lookup test skipped: hunspell-de-de is not installed"; exit 77; }

if [ -z "${VORDANA_LOOKUP_INSIDE:-}" ]; then
  export VORDANA_LOOKUP_INSIDE=1
  # No reset when a last client leaves: see end_to_end.sh.
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
pid=""
openbox_pid=""
bus_pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

test_name="lookup test"
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
start_openbox
# A session bus of the test's own, so that no window outside it is reached.
eval "$(dbus-launch --sh-syntax)"
bus_pid=$DBUS_SESSION_BUS_PID

export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
cd "$HOME"
"$importer" freedict-deu-eng freedict-eng-deu > "$work/import.txt" 2>&1 || { cat "$work/import.txt" >&2; fail "the import failed"; }
config=$XDG_DATA_HOME/vordana/deu-eng/dict.cfg
[ -f "$config" ] || fail "the import wrote no $config: $(ls -R "$XDG_DATA_HOME")"

window=""
main_window() {
  for candidate in $(xdotool search --onlyvisible --class '^vordana$' 2>/dev/null); do
    xprop -id "$candidate" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && continue
    width=$(xwininfo -id "$candidate" 2>/dev/null | awk '/Width:/ {print $2}')
    [ -n "$width" ] && [ "$width" -ge 300 ] && { window=$candidate; return 0; }
  done
  return 1
}
windows() { xdotool search --onlyvisible --class '^vordana$' 2>/dev/null | wc -l; }

# The translation box's text, copied as a person would; the focus goes back
# to the word list.
shown=""
read_translations() {
  echo -n "" | xclip -selection clipboard
  xdotool key Tab
  sleep 0.3
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  shown=$(xclip -o -selection clipboard 2>/dev/null || true)
  xdotool key shift+Tab
  sleep 0.2
}
# Waits until the translation box begins with |1|.
shows() {
  read_translations
  [[ "$shown" == "$1"* ]]
}
focus_list() {
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  wait_for focused "$window" || fail "the main window did not take the focus"
  xdotool mousemove --window "$window" 40 120 click 1
  sleep 0.3
}

"$binary" "$config" > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
wait_for main_window || fail "no main window"
focus_list

# 1. Ctrl+V in the word list looks up the clipboard's first line.
printf '  Kindern \nsecond line\n' | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.5
wait_within 5 shows "child" || fail "pasting 'Kindern' did not show Kind: '$shown'"

# 2. vordana --lookup with "fragte" selected: the open window shows fragen,
# and no second window opens.
echo -n fragte | xclip -selection primary
"$binary" --lookup > "$work/lookup-out.txt" 2> "$work/lookup-err.txt" ||
  fail "vordana --lookup failed: $(cat "$work/lookup-err.txt")"
[ "$(windows)" -eq 1 ] || fail "vordana --lookup opened another window"
wait_within 5 shows "ask (v)" || fail "--lookup on the selected 'fragte' did not show fragen: '$shown'"

# 3. vordana --lookup house while German-English is shown: the window
# switches to English-German, where house is a headword.
"$binary" --lookup house 2> "$work/lookup-err.txt" || fail "vordana --lookup house failed: $(cat "$work/lookup-err.txt")"
wait_within 5 shows "Haus (neut)" || fail "--lookup house did not show house in the English direction: '$shown'"

# A word the session bus carries must be a word: a line of text, bounded.
long=$(head -c 5000 /dev/zero | tr '\0' a)
status=0
"$binary" --lookup "$long" 2> "$work/lookup-err.txt" || status=$?
[ "$status" -eq 2 ] || fail "an over-long word gave status $status"
if command -v dbus-send > /dev/null; then
  status=0
  dbus-send --session --print-reply --dest=org.vordana.Vordana /Window org.vordana.SessionRequests.Take \
    string:"$long" string: > "$work/dbus.txt" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "the window took an over-long word over D-Bus"
  status=0
  dbus-send --session --print-reply --dest=org.vordana.Vordana /Window org.vordana.SessionRequests.Take \
    int32:7 > "$work/dbus.txt" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "the window took a number for a word over D-Bus"
fi
kill -0 "$pid" 2> /dev/null || fail "the window ended after the bad requests"

# Quit: Ctrl+Q and Yes.
focus_list
before=$(windows)
asked() { [ "$(windows)" -gt "$before" ]; }
xdotool key ctrl+q
wait_for asked || fail "Ctrl+Q did not ask the quit question"
sleep 0.3
xdotool key Return
expect_clean_end "Ctrl+Q and Yes"

# 4. No window open: vordana --lookup Wagens starts one on the only pair
# imported, as the start from the menu does, showing Wagen.
"$binary" --lookup Wagens > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
wait_for main_window || fail "--lookup with no window open showed none"
xdotool windowactivate --sync "$window" 2>/dev/null || true
wait_for focused "$window" || fail "the new window did not take the focus"
wait_within 5 shows "chance sth. (v) | car" || wait_within 5 shows "chance sth. (v)" ||
  fail "the new window did not show Wagen: '$shown'"
[[ "$shown" == *"car (n)"* ]] || fail "the entry shown is not Wagen's: '$shown'"
before=$(windows)
xdotool key ctrl+q
wait_for asked || fail "Ctrl+Q did not ask the quit question"
sleep 0.3
xdotool key Return
expect_clean_end "Ctrl+Q and Yes"
grep -q "^lang1to2   =  $XDG_DATA_HOME/vordana/deu-eng/" "$work/out.txt" || fail "the new window did not open the imported pair"
echo "lookup test: paste, --lookup of the selection and of a word in the open window (switching direction), and --lookup starting a window all reached their entries"
