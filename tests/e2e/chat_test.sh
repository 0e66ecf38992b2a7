#!/usr/bin/env bash
# The chat room on a real X display against the demo reference server, with a second member of
# the test's own (chat_peer): the program logs in as demo, opens "聊天室", enters 广场 by a double
# click and says a line; the peer enters 广场, says a line and must hear the program's line and
# the retailer's room notice; then `kick` removes demo, which shows the box and closes the chat
# window. A screenshot of each step goes to SCREENS. Run on an X display (with_x_display.sh).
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
open_chat() {
  open_tile 8
  wait_for 3 has_window 主页
}
wait_for 30 open_chat || fail "\"聊天室\" opened no chat window"
chat=$(window_named 主页)
sleep 2  # the room list arrives
shot 1_rooms

# 广场 is the first row of the room list, under the column heads.
xdotool mousemove --window "$chat" 60 92 click --repeat 2 --delay 80 1
sleep 1
notice="今日报价已更新"
"$peer" "$(setting Host)" "$(setting ServerLinkPort)" "$(setting ChatLinkPort)" \
  "$(setting CipherKey)" 乙友 secret2 广场 "hi from yiyou" "hello from demo" "$notice" \
  >"$work/peer.log" 2>&1 &
peer_pid=$!
peer_in_room() { grep -q '^members:' "$work/peer.log"; }
wait_for 30 peer_in_room || fail "the second member did not enter 广场"
grep -q '^members:.*demo' "$work/peer.log" || fail "the second member does not see demo in 广场"
sleep 1
shot 2_in_room

# The input box of the send area; Enter sends.
xdotool mousemove --window "$chat" 400 490 click 1
keys_to "$chat" type --delay 30 "hello from demo"
keys_to "$chat" key Return
peer_heard() { grep -q 'hello from demo' "$work/peer.log"; }
wait_for 20 peer_heard || fail "the second member did not hear the program's line"
"$admin" room-notice --root "$work/server" 广场 "$notice" >/dev/null 2>>"$work/server.log" ||
  fail "room-notice failed"
peer_done() { ! kill -0 "$peer_pid" 2>/dev/null; }
wait_for 20 peer_done || fail "the second member did not finish"
wait "$peer_pid" || fail "the second member missed a line or the notice"
sleep 1
shot 3_chatted

"$admin" kick --root "$work/server" demo >/dev/null 2>>"$work/server.log" || fail "kick failed"
wait_for 20 has_window Tarvelo || fail "the removal showed no box"
shot 4_removed
keys_to "$(window_named Tarvelo)" key Return
wait_for 20 has_no_window 主页 || fail "the removal did not close the chat window"
echo "chat end to end: 1 passed, 0 failed"
