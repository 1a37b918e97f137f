#!/usr/bin/env bash
# Types a sample of the words of bench/lookup_on_text into the real window,
# under Xvfb with openbox, and checks that the window lands where the
# simulation says: for each word the translation box is read as a person
# would copy it (Tab, Ctrl+A, Ctrl+C) and its first line compared with the
# first translation of the entry the simulation reached (empty when it
# found nothing). Prints, per outcome, how many the window confirmed, and
# every word where it differs.
#   lookup_window.sh VORDANA CONFIG DIRECTION SAMPLE_TSV
# DIRECTION is 0 or 1, the direction whose headwords the sample was
# measured on.
set -euo pipefail
binary=$(realpath "$1")
config=$(realpath "$2")
direction=$3
sample=$(realpath "$4")

if [ -z "${VORDANA_SAMPLE_INSIDE:-}" ]; then
  export VORDANA_SAMPLE_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
work=$(mktemp -d)
pid=""
openbox_pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
test_name="lookup window sample"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/x11_helpers.sh"
start_openbox

"$binary" "$config" > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
window=""
main_window() {
  for candidate in $(xdotool search --onlyvisible --class '^vordana$' 2>/dev/null); do
    width=$(xwininfo -id "$candidate" 2>/dev/null | awk '/Width:/ {print $2}')
    [ -n "$width" ] && [ "$width" -ge 300 ] && { window=$candidate; return 0; }
  done
  return 1
}
wait_within 60 main_window || fail "no main window"
xdotool windowactivate --sync "$window" 2>/dev/null || true
wait_for focused "$window" || fail "the window did not take the focus"
[ "$direction" = 0 ] || xdotool key ctrl+2
sleep 1
xdotool mousemove --window "$window" 40 120 click 1
sleep 0.3

declare -A confirmed=([reached]=0 [other]=0 [notfound]=0)
differs=0
while IFS=$'\t' read -r word outcome expected; do
  sleep 1.2 # a search of its own
  xdotool type --delay 40 -- "$word"
  sleep 0.3
  echo -n "" | xclip -selection clipboard
  xdotool key Tab
  sleep 0.2
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  shown=$(xclip -o -selection clipboard 2>/dev/null | head -n 1 | tr -d '\r' || true)
  xdotool key shift+Tab
  if [ "$shown" = "$expected" ]; then
    confirmed[$outcome]=$((confirmed[$outcome] + 1))
  else
    differs=$((differs + 1))
    echo "differs: $word: the window shows '$shown', the simulation '$expected' ($outcome)"
  fi
done < "$sample"
echo "window sample of $(wc -l < "$sample") words: reached ${confirmed[reached]}, another word ${confirmed[other]}, not found ${confirmed[notfound]} as simulated; $differs differ"
kill "$pid" 2>/dev/null || true
