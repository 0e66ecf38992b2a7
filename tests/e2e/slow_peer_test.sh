#!/usr/bin/env bash
# Slow peers on a real X display: the web host takes connections and never answers, and the chat
# host never takes one (its connection attempts are dropped). First the program logs in against the
# demo reference server, which publishes the price database; then it starts again with the silent
# web host and a message server whose chat port drops connections (fake_web_host silent,
# fake_message_server --chat-drops), logs in with the remembered login and opens "自助装机", "笔记本"
# and "聊天室". Throughout, every window of the program must answer the window-manager ping within
# the limit (ui_probe); the worst delay is printed. A screenshot of each step goes to SCREENS.
# BUILD is "sanitized" or "plain": AddressSanitizer needs a wider limit.
# Usage: slow_peer_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS FAKE_MESSAGE_SERVER
#                          FAKE_WEB_HOST UI_PROBE BUILD
set -euo pipefail

client_build=$1
converter=$2
admin=$3
grab=$4
screens=$5
fake_server=$6
fake_web=$7
probe=$8
build=$9
work=$(mktemp -d)
program_folder="$work/program"
server_pid=
web_pid=
probe_pid=

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source=tests/e2e/watch_client.sh
source "$(dirname "$0")/watch_client.sh"

# The screen as the test ends, passed or failed.
cleanup() {
  "$grab" "$screens/slow_peer_e2e_end.png" 2>/dev/null || true
  local pid
  for pid in "$probe_pid" "$web_pid"; do
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  done
  stop_programs
}
trap cleanup EXIT

# The slow peers make the program wait 10 to 15 s wherever it waits for them on its UI thread; two
# seconds (four under AddressSanitizer) leave room for a loaded machine.
probe_limit_ms=2000
[[ $build == sanitized ]] && probe_limit_ms=4000

mkdir -p "$screens"
install_client "$client_build" "$converter"
shot() { "$grab" "$screens/slow_peer_e2e_$1.png" || fail "no screenshot $1"; }
setting() { sed -n "s/^$1=//p" "$work/client.ini" | head -1; }
says() { grep -q "$2" "$work/$1.log" 2>/dev/null; }

# The price database, from the demo server, and the remembered login.
start_demo_server "$admin"
start_client
log_in_as_demo
wait_for 60 database_opened || fail "the price database did not arrive and open"
kill "$client_pid"
wait_for 20 client_gone || fail "the client did not stop"

# The slow peers take the demo server's place.
key=$(setting CipherKey)
kill "$server_pid"
"$fake_web" silent >"$work/web.log" 2>&1 &
web_pid=$!
wait_for 30 says web '^port' || fail "the silent web host did not start"
web_port=$(sed -n 's/^port //p' "$work/web.log")
"$fake_server" plain "$key" --chat-drops >"$work/server.log" 2>&1 &
server_pid=$!
wait_for 30 says server '^ports' || fail "the fake message server did not start"
read -r _ server_port chat_port < <(grep '^ports' "$work/server.log")
sed -i -e "s|^ServerLinkPort=.*|ServerLinkPort=$server_port|" \
  -e "s|^ChatLinkPort=.*|ChatLinkPort=$chat_port|" \
  -e "s|^WebHost=.*|WebHost=http://127.0.0.1:$web_port|" \
  -e "s|^PicturePort=.*|PicturePort=$web_port|" "$work/client.ini"

started=$EPOCHREALTIME
start_client
echo "main window after $(bc <<<"$EPOCHREALTIME - $started") s"
start_probe "$probe" "$probe_limit_ms"
probe_started=$EPOCHREALTIME
# Each step with the probe's clock, to place a freeze that the probe reports.
step() { echo "$(bc <<<"$EPOCHREALTIME - $probe_started" | xargs printf '%.1f') s: $*"; }
shot 1_started

step logging in
open_login
press_enter_in login
wait_for 30 has_no_window login || fail "the remembered login did not log in"
shot 2_logged_in

# Each window is opened, given time to ask its slow peer, and put away by its caption's close
# button (windows open over the strip: there is no window manager).
close_window() {
  click_window "$1" 862 10
  wait_for 10 has_no_window "$1" || fail "\"$1\" did not close"
}
open_and_wait() { # TILE TITLE SECONDS SCREEN
  # A catalogue tile clicked before the price database check is done (it waits for the manifest)
  # says so in a box: the box is closed and the tile clicked again, for a minute on the clock.
  local deadline=$((SECONDS + 60)) box
  until click_tile "$1" && wait_for 3 has_window "$2"; do
    ((SECONDS < deadline)) || fail "\"$2\" opened no window in a minute of clicks"
    for box in 信息： Tarvelo; do
      if has_window "$box"; then press_enter_in "$box"; fi
    done
  done
  # Long enough for the window's own fetches and connection attempts to start and to time out.
  sleep "$3"
  shot "$4"
}

step opening 自助装机
open_and_wait 2 自助装机 5 3_diy
close_window 自助装机
step opening 笔记本
open_and_wait 3 笔记本 3 4_notebook
# The first row of the list: its picture is fetched.
xdotool mousemove --window "$(window_named 笔记本)" 200 289 click 1
sleep 3
close_window 笔记本
# The chat host drops every attempt: the window stays, reconnecting, and keeps answering.
step opening 聊天室
open_and_wait 8 主页 12 5_chat
kill -0 "$client_pid" 2>/dev/null || fail "the client died"
stop_probe
echo "slow peer end to end: 1 passed, 0 failed"
