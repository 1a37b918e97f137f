#!/usr/bin/env bash
# Starts the real vordana under Xvfb in a folder with a configuration, waits
# for its window, selects a word with the keyboard, quits through the
# question and checks that the program ended cleanly.
#   end_to_end.sh <vordana binary> <sample folder> [screenshot.png]
set -euo pipefail
binary=$(realpath "$1")
samples=$(realpath "$2")
screenshot=${3:-}

if [ -z "${VORDANA_E2E_INSIDE:-}" ]; then
  # Run again inside a virtual display of our own.
  export VORDANA_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$samples"/dict.cfg "$samples"/*.txt "$work"/
cd "$work"

"$binary" > "$work/out.txt" 2> "$work/err.txt" &
pid=$!

fail() {
  echo "end-to-end: $*" >&2
  echo "--- standard error of vordana:" >&2
  cat "$work/err.txt" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --class '^vordana$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "vordana ended before showing its window"
  sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"

# Give the program a moment to take its first focus before typing.
sleep 0.5
xdotool windowfocus --sync "$window"
# The focus starts on Quit; Tab goes to the word list. Typing jumps to the
# first word that begins with what was typed.
xdotool key --delay 50 Tab
xdotool type --delay 50 dog
sleep 0.5
if [ -n "$screenshot" ]; then
  import -window "$window" "$screenshot"
fi

# Escape asks the question; No keeps the window, Yes (the default) quits.
xdotool key Escape
sleep 0.5
question=$(xdotool search --onlyvisible --class '^vordana$' 2>/dev/null | grep -v "^$window\$" | head -n 1 || true)
[ -n "$question" ] || fail "Escape did not ask the quit question"
# The question has the focus, its default button being Yes.
[ "$(xdotool getwindowfocus)" = "$question" ] || fail "the quit question did not take the focus"
xdotool key Return

for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "vordana did not end after Yes"
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "vordana ended with status $status"
if grep -q -i -E 'error|warning|critical' "$work/err.txt"; then
  fail "vordana complained on standard error"
fi
echo "end-to-end: vordana showed its window, selected a word and quit cleanly"
