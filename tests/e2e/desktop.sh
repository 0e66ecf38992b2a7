# shellcheck shell=bash
# Shared by the end-to-end tests: waiting, failing with the logs, and finding the client's
# windows on the X display. Sourced once the test has made its folder $work.
: "${work:?the test sources this after making its folder}"

# Prints the reason and every log of the test's folder, then stops the test. Inside a command
# substitution only the reason: the test prints the logs as that failure stops it.
fail() {
  echo "${0##*/}: $*" >&2
  [[ $BASHPID == "$$" ]] || exit 1
  local log
  for log in "$work"/*.log; do
    [[ -f $log ]] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  exit 1
}
# A command that fails outside a check says where, with the logs, instead of ending the test
# quietly.
set -E
trap 'fail "the step at ${BASH_SOURCE[0]##*/} line $LINENO failed: $BASH_COMMAND"' ERR

# Polls a condition every tenth of a second until it holds or $1 seconds have passed. The
# deadline is the clock's: on a loaded machine a slow check does not stretch it.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# The ids of the visible windows that xdotool search finds with options $@, one a line; nothing
# when none matches. Its search stops with an X error (BadWindow) when any window goes away while
# it looks, as the client's boxes and closed windows do; such a search is asked again. Fails only
# when the search keeps failing.
search_windows() {
  local found errors="$work/search-errors.txt"
  for _ in $(seq 20); do
    if found=$(xdotool search --onlyvisible "$@" 2>"$errors"); then
      echo "$found"
      return 0
    fi
    # xdotool answers a search without a match with status 1 and says nothing.
    [[ -s $errors ]] || return 0
    sleep 0.05
  done
  echo "${0##*/}: xdotool search $* keeps failing: $(<"$errors")" >&2
  return 1
}
# The first visible window titled $1 (a regular expression matching the whole title).
window_named() {
  local found
  found=$(search_windows --name "^$1\$") || return 1
  echo "${found%%$'\n'*}"
}
has_window() {
  local id
  id=$(window_named "$1") && [[ -n $id ]]
}
has_no_window() {
  local id
  id=$(window_named "$1") && [[ -z $id ]]
}

# The main window's title begins with the program name and two dashes.
main_title='Tarvelo--.*'
main_window() { window_named "$main_title"; }
has_main_window() { has_window "$main_title"; }

# A window being skinned is shown, hidden and shown again as it opens: whether the window titled
# $1 has stayed visible, with the same id, for half a second. Sets settled to its id.
window_settled() {
  local id
  id=$(window_named "$1") && [[ -n $id ]] || return 1
  sleep 0.5
  [[ $(window_named "$1") == "$id" ]] || return 1
  settled=$id
}
# Waits up to a minute for the window titled $1 to settle, else fails saying what it was needed
# for ($2); sets settled to its id.
settled_window() {
  wait_for 60 window_settled "$1" || fail "no \"$1\" window $2"
}
# A length of the window's layout in X pixels: under QT_SCALE_FACTOR (the test's $scale) the
# client draws everything that many times larger.
scaled() { awk -v n="$1" -v s="${scale:-1}" 'BEGIN { printf "%d", n * s + 0.5 }'; }
# Clicks at ($2, $3) of the window's layout in the window titled $1; further options of xdotool's
# click may follow (--repeat 2 for a double click).
click_window() {
  settled_window "$1" "to click at $2,$3 in"
  xdotool mousemove --window "$settled" "$(scaled "$2")" "$(scaled "$3")" click "${@:4}" 1 ||
    fail "could not click at $2,$3 in \"$1\""
}
# Keys go to the window that has the focus; there is no window manager to give it. Focuses the
# window titled $1, then runs xdotool with the rest ("type ...", "key ...").
keys_to() {
  settled_window "$1" "to type into"
  keys_to_id "$settled" "${@:2}" || fail "could not send \"${*:2}\" to \"$1\""
}
# The same for the window of id $1, which the caller has seen settle.
keys_to_id() { xdotool windowfocus --sync "$1" && xdotool "${@:2}"; }

# Closes the program's box titled Tarvelo with Enter, saying which box it was ($1).
close_box() {
  keys_to Tarvelo key Return
  wait_for 30 has_no_window Tarvelo || fail "$1 did not close"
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
# test's own; returns once its main window has settled. Sets client_pid.
start_client() {
  # Chromium's sandbox cannot run as root (as in CI); only then is it switched off.
  if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
  XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" "$program_folder/tarvelo" \
    --config "$work/client.ini" >>"$work/client.log" 2>&1 &
  client_pid=$!
  settled_window "$main_title" "after the start"
}
client_gone() { ! kill -0 "$client_pid" 2>/dev/null; }

# Clicks in the main window at ($2, $3) until the window titled $1 is there: a click can come
# before the control takes it (a catalogue tile waits for the price database). Fails after a
# minute, saying what was clicked ($4). A click is repeated only while no such window shows.
click_until_window() { # TITLE X Y WHAT
  local deadline=$((SECONDS + 60))
  click_window "$main_title" "$2" "$3"
  until wait_for 10 window_settled "$1"; do
    ((SECONDS < deadline)) || fail "$4 opened no \"$1\" window"
    # Once the window shows, a repeated click could land in it.
    has_no_window "$1" || continue
    click_window "$main_title" "$2" "$3"
  done
}
# Clicks navigation tile $1 (1 to 8) until its window, titled $2, is there: the strip's canvas is
# at (181, 34), tiles 70 pixels apart.
open_tile() { # TILE TITLE
  click_until_window "$2" $((181 + 70 * ($1 - 1) + 32)) 64 "tile $1"
}

# "登录" in the account group box of the main window.
open_login() {
  click_until_window login 68 75 "\"登录\""
}

# Logs in as the demo member; a fresh start has the focus in the account box.
log_in_as_demo() {
  open_login
  keys_to login type --delay 50 demo
  keys_to login key Tab
  keys_to login type --delay 50 demo
  keys_to login key Return
  wait_for 60 has_no_window login || fail "the demo member could not log in"
}

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clear_clipboard() { printf '' | xclip -selection clipboard; }

# Prints the first value of one query ($2) on the client's SQLite file $1, read-only; nothing
# while the file is not there.
sqlite_value() { # FILE QUERY
  [[ -f $1 ]] || return 0
  python3 - "$1" "$2" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True, timeout=5)
row = db.execute(sys.argv[2]).fetchone()
print("" if row is None or row[0] is None else row[0])
PY
}

# The price database as the client keeps it in the test's cache folder; its converted copy is
# there once the database has arrived and opened.
database="$work/cache/tarvelo/temp/vemtukolvex.mdb"
database_opened() { compgen -G "$database.*.v1.sqlite" >/dev/null; }
