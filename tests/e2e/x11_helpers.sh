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

# Polls for up to ten seconds until the command succeeds.
wait_for() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
