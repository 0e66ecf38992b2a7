#!/usr/bin/env bash
# The chat room on a real X display against the demo reference server, with a second member of
# the test's own (chat_peer): the program logs in as demo and opens "聊天室"; the peer enters 广场
# and says a line; the program enters 广场 by a double click and says a line, which the peer must
# hear, and the retailer's room notice; then `kick` removes demo, which shows the box and closes
# the chat window. A screenshot of each step goes to SCREENS. Run on an X display (with_x_display.sh).
# Usage: chat_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS CHAT_PEER
set -euo pipefail

client_build=$1
converter=$2
admin=$3
grab=$4
screens=$5
peer=$6
work=$(mktemp -d)
program_folder="$work/program"
server_pid=
trap stop_programs EXIT

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"

mkdir -p "$screens"
install_client "$client_build" "$converter"
shot() { "$grab" "$screens/chat_e2e_$1.png" || fail "no screenshot $1"; }
setting() { sed -n "s/^$1=//p" "$work/client.ini" | head -1; }

start_demo_server "$admin"
start_client
log_in_as_demo

# "聊天室" is the strip's eighth tile.
open_tile 8 主页

# The second member enters 广场 first and hears the program come in by the room's head count.
notice="今日报价已更新"
"$peer" "$(setting Host)" "$(setting ServerLinkPort)" "$(setting ChatLinkPort)" \
  "$(setting CipherKey)" 乙友 secret2 广场 "hi from yiyou" "hello from demo" "$notice" \
  >"$work/peer.log" 2>&1 &
peer_pid=$!
peer_in_room() { grep -q '^members: 乙友$' "$work/peer.log"; }
wait_for 60 peer_in_room || fail "the second member did not enter 广场 alone"

# 广场 is the first row of the room list, under the column heads. The list arrives from the
# server after the window opens: a double click before it finds no row and is repeated.
demo_in_room() { grep -q '^head count: 广场 2$' "$work/peer.log"; }
enter_room() {
  click_window 主页 60 92 --repeat 2 --delay 80
  wait_for 10 demo_in_room
}
wait_for 60 enter_room || fail "the program did not enter 广场 beside the second member"
shot 1_rooms

# The input box of the send area; Enter sends. It takes keys once the room's members arrived,
# which may be after the second member saw the head count: then the line is typed again.
say_line() {
  click_window 主页 400 490
  keys_to 主页 type --delay 30 "hello from demo"
  keys_to 主页 key Return
  wait_for 10 peer_heard
}
peer_heard() { grep -q 'hello from demo' "$work/peer.log"; }
wait_for 60 say_line || fail "the second member did not hear the program's line"
shot 2_in_room
"$admin" room-notice --root "$work/server" 广场 "$notice" >/dev/null 2>>"$work/server.log" ||
  fail "room-notice failed"
peer_done() { ! kill -0 "$peer_pid" 2>/dev/null; }
wait_for 60 peer_done || fail "the second member did not finish"
wait "$peer_pid" || fail "the second member missed a line or the notice"
shot 3_chatted

"$admin" kick --root "$work/server" demo >/dev/null 2>>"$work/server.log" || fail "kick failed"
wait_for 60 has_window Tarvelo || fail "the removal showed no box"
shot 4_removed
close_box "the removal box"
wait_for 60 has_no_window 主页 || fail "the removal did not close the chat window"
echo "chat end to end: 1 passed, 0 failed"
