# shellcheck shell=bash
# Shared by the end-to-end tests: waiting, failing with the logs, and finding the client's
# windows on the X display. Sourced once the test has made its folder $work.
: "${work:?the test sources this after making its folder}"

# Prints the reason and every log of the test's folder, then stops the test.
fail() {
  echo "${0##*/}: $*" >&2
  local log
  for log in "$work"/*.log; do
    [[ -f $log ]] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  exit 1
}

# Polls a condition every tenth of a second for at most $1 seconds.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The main window's title begins with the program name and two dashes.
main_window() { xdotool search --onlyvisible --name '^Tarvelo--' 2>/dev/null | head -1; }
has_main_window() { [[ -n $(main_window) ]]; }
