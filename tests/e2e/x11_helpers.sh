# Shell helpers of the end-to-end tests, sourced by them.

# Polls for up to ten seconds until the command succeeds.
wait_for() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
