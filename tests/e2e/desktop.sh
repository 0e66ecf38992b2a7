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
# Finding nothing is an empty answer, not a failure.
main_window() { { xdotool search --onlyvisible --name '^Tarvelo--' 2>/dev/null || true; } | head -1; }
has_main_window() { [[ -n $(main_window) ]]; }

window_named() { { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -1; }
# A window being skinned is shown, hidden and shown again as it opens: whether the window titled
# $1 has stayed visible, with the same id, for half a second.
window_settled() {
  local id
  id=$(window_named "$1")
  [[ -n $id ]] && sleep 0.5 && [[ $(window_named "$1") == "$id" ]]
}
# Clicks at ($2, $3) in the window titled $1.
click_window() {
  local id
  id=$(window_named "$1")
  [[ -n $id ]] || fail "no \"$1\" window to click in"
  xdotool mousemove --window "$id" "$2" "$3" click 1
}
has_window() { [[ -n $(window_named "$1") ]]; }
has_no_window() { [[ -z $(window_named "$1") ]]; }
# Keys go to the window that has the focus; there is no window manager to give it.
keys_to() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window"
  xdotool "$@"
}

# The client and its price database converter, copied into $program_folder as into an install.
install_client() { # TARVELO CONVERTER
  mkdir -p "$program_folder"
  cp "$1" "$program_folder/tarvelo"
  cp "$2" "$program_folder/"
}

# For the exit trap: stops the client of $program_folder and the server, and removes $work.
stop_programs() {
  pkill -f "$program_folder/tarvelo" 2>/dev/null || true
  if [[ -n ${server_pid:-} ]]; then kill "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

# The demo reference server on ports of its choice (`serve --demo`, $1 the tarvelo-admin
# program, then any further options of serve); the client's settings for it go to
# $work/client.ini. Sets server_pid.
start_demo_server() {
  "$1" serve --demo --root "$work/server" --server-port 0 --chat-port 0 --http-port 0 \
    --client-config "$work/client.ini" "${@:2}" >"$work/server.log" 2>&1 &
  server_pid=$!
  server_ready() { grep -q ServerLink "$work/server.log" && [[ -s $work/client.ini ]]; }
  wait_for 60 server_ready || fail "the reference server did not start"
}

# The client copied to $program_folder, with the demo server's settings and a cache folder of the
# test's own. Sets client_pid.
start_client() {
  # Chromium's sandbox cannot run as root (as in CI); only then is it switched off.
  if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
  XDG_CACHE_HOME="$work/cache" "$program_folder/tarvelo" \
    --config "$work/client.ini" >>"$work/client.log" 2>&1 &
  client_pid=$!
  wait_for 60 has_main_window || fail "no main window"
}
client_gone() { ! kill -0 "$client_pid" 2>/dev/null; }

# Clicks navigation tile $1 (1 to 8): the strip's canvas is at (181, 34), tiles 70 pixels apart.
open_tile() {
  local window
  window=$(main_window)
  [[ -n $window ]] || fail "no main window to open tile $1 in"
  xdotool mousemove --window "$window" $((181 + 70 * ($1 - 1) + 32)) 64 click 1
}

# "登录" in the account group box of the main window.
open_login() {
  xdotool mousemove --window "$(main_window)" 68 75 click 1
  wait_for 20 has_window login || fail "\"登录\" opened no login window"
}

# Logs in as the demo member; a fresh start has the focus in the account box.
log_in_as_demo() {
  open_login
  keys_to "$(window_named login)" type --delay 50 demo
  keys_to "$(window_named login)" key Tab
  keys_to "$(window_named login)" type --delay 50 demo
  keys_to "$(window_named login)" key Return
  wait_for 30 has_no_window login || fail "the demo member could not log in"
}
