# Shell helpers of the end-to-end tests, sourced by them. A test sets
# test_name, work (whose err.txt holds vordana's standard error) and pid
# before it calls fail.

# Ends the test with a message and what vordana wrote to standard error.
fail() {
  echo "$test_name: $*" >&2
  echo "--- standard error of vordana:" >&2
  cat "$work/err.txt" >&2 || true
  [ -z "${pid:-}" ] || kill "$pid" 2>/dev/null || true
  exit 1
}

# Polls every tenth of a second for up to |seconds| until the command
# succeeds; fails otherwise, so that the caller names what it awaited:
#   wait_within 15 find_window || fail "no window appeared"
wait_within() {
  local seconds=$1
  shift
  for _ in $(seq 1 $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The usual wait: twenty seconds, ample under the sanitizers on a busy
# machine; a wait that succeeds ends at once.
wait_for() { wait_within 20 "$@"; }

# Whether the X input focus is on window |1|.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# After the user asked vordana to quit (|how|): it must end within half a
# minute (the leak check at the end of a sanitizer build takes a while),
# with status 0.
expect_clean_end() {
  stopped() { ! kill -0 "$pid" 2>/dev/null; }
  wait_within 30 stopped || fail "vordana did not end after $1"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "vordana ended with status $status"
}

# Starts openbox, with its own settings rather than the user's, and waits
# until it manages the screen. Its output goes to $work/openbox.txt; the
# caller ends it through $openbox_pid.
start_openbox() {
  openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml > "$work/openbox.txt" 2>&1 &
  openbox_pid=$!
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for wm_running || { cat "$work/openbox.txt" >&2; fail "openbox did not start"; }
}
