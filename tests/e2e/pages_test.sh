#!/usr/bin/env bash
# The information pages on a real X display against the demo reference server: log in, open
# "系统主页", "联系方式", "同行活动" and "物流中心" from the strip; each web page must be asked of
# the reference server's web host and show in the browser area; in 物流中心 "快递信息" then
# "物流信息" put the panel away and switch the page. A screenshot of each step goes to SCREENS.
# Run on an X display (with_x_display.sh); needs xdotool.
# Usage: pages_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS
set -Eeuo pipefail

client_build=$1
converter=$2
admin=$3
grab=$4
screens=$5
work=$(mktemp -d)
program_folder="$work/program"
server_pid=
trap stop_programs EXIT

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"

mkdir -p "$screens"
install_client "$client_build" "$converter"
web_log="$work/web-requests.txt"

# Saves the screen and prints the number of colours in the browser area of the window titled $1
# (the area's place in the window is $2 $3, its size $4 $5); 0 while there is no such window.
browser_colours() {
  local id X=0 Y=0
  id=$(window_named "$1")
  [[ -n $id ]] || { echo 0; return; }
  eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y)=')"
  "$grab" "$work/screen.png" $((X + $2)) $((Y + $3)) "$4" "$5" || fail "no screenshot"
}
shot() { "$grab" "$screens/pages_e2e_$1.png" || fail "no screenshot $1"; }
served() { grep -q "^GET $1 200\$" "$web_log"; }
# A page has many colours; an empty browser area has one.
shows_a_page() { (($(browser_colours "$@") > 20)); }
# The browser of 主页 and 同行活动 lies at (17, 44) in the window, 848 x 488.
open_web_page() { # TILE TITLE PATH SCREEN
  open_tile "$1" "$2"
  wait_for 60 served "$3" || fail "$2 did not ask the web host for $3"
  wait_for 60 shows_a_page "$2" 17 44 848 488 || fail "$2 shows no page in its browser"
  shot "$4"
  close_window "$2"
}
# Every window opens at the top left over the strip; its caption's close button puts it away.
close_window() {
  click_window "$1" 862 10
  wait_for 60 has_no_window "$1" || fail "\"$1\" did not close"
}

start_demo_server "$admin" --web-log "$web_log"
start_client
log_in_as_demo
shot 1_logged_in

open_web_page 1 主页 /pcdiy/index/index.php 2_home
open_web_page 6 同行活动 /pcdiy/youhui/youhui.php 3_activities

open_tile 5 联系我们
sleep 0.5  # its pictures paint
shot 4_contact
close_window 联系我们

# 物流中心: the panel first; its browser lies at (24, 88), 835 x 448, and the buttons at
# (77, 64) and (232, 64).
open_tile 7 物流中心
# The panel has painted once two looks half a second apart agree on more than one colour.
panel_painted() {
  local first
  first=$(browser_colours 物流中心 24 88 835 448)
  sleep 0.5
  panel_colours=$(browser_colours 物流中心 24 88 835 448)
  ((first > 1 && first == panel_colours))
}
wait_for 60 panel_painted || fail "the 物流中心 panel did not paint"
shot 5_logistics_panel
click_window 物流中心 232 64
# The parcel-tracking page is outside; whatever the browser shows for it replaces the panel.
changed() { (($(browser_colours 物流中心 24 88 835 448) != panel_colours)); }
wait_for 60 changed || fail "\"快递信息\" did not put the panel away"
shot 6_logistics_courier
click_window 物流中心 77 64
wait_for 60 served /pcdiy/wuliu/wuliu.php || fail "\"物流信息\" did not ask for the freight page"
wait_for 60 shows_a_page 物流中心 24 88 835 448 || fail "the freight page does not show"
shot 7_logistics_freight
echo "pages end to end: passed"
