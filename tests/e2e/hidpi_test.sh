#!/usr/bin/env bash
# Every window of the client at QT_SCALE_FACTOR 2 and 1.5 on a real X display against the demo
# reference server: the main bar, a message box, register and login, the announcement, 自助装机,
# the finders, the chat room and an information page. Each window must be its layout's size times
# the scale, and drawn over all of it: its bottom right quarter shows the skin's many colours,
# not one. A screenshot of each goes to SCREENS/hidpi_SCALE_*.png. Run on an X display
# (with_x_display.sh); needs xdotool.
# Usage: hidpi_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS
set -euo pipefail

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

# Saves the screen as hidpi_SCALE_$1.png.
shot() { "$grab" "$screens/hidpi_${scale}_$1.png" || fail "no screenshot $1 at $scale"; }

# The window titled $1 is $2 x $3 layout pixels times the scale, and drawn to its bottom right.
check_size() { # TITLE WIDTH HEIGHT
  local X=0 Y=0 WIDTH=0 HEIGHT=0 colours
  settled_window "$1" "to measure"
  eval "$(xdotool getwindowgeometry --shell "$settled" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  [[ $WIDTH == "$(scaled "$2")" && $HEIGHT == "$(scaled "$3")" ]] ||
    fail "\"$1\" is ${WIDTH}x$HEIGHT at scale $scale, not $(scaled "$2")x$(scaled "$3")"
  colours=$("$grab" "$work/screen.png" $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) \
    $((WIDTH / 2)) $((HEIGHT / 2))) || fail "no screenshot of \"$1\""
  ((colours > 1)) || fail "the bottom right quarter of \"$1\" is empty at scale $scale"
}

# Opens a catalogue or information tile, checks its window's size, saves it and closes it with
# the caption's close button.
visit_tile() { # TILE TITLE WIDTH HEIGHT SCREEN
  open_tile "$1" "$2"
  check_size "$2" "$3" "$4"
  sleep 1  # the lists and pages fill in after the window shows
  shot "$5"
  click_window "$2" $(($3 - 20)) 10
  wait_for 60 has_no_window "$2" || fail "\"$2\" did not close at scale $scale"
}

start_demo_server "$admin"
if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
for scale in 2 1.5; do
  # Each scale starts as a first run: no cache, no remembered login.
  rm -rf "$work/cache" "$program_folder/vemtudat.dat"
  XDG_CACHE_HOME="$work/cache" QT_SCALE_FACTOR=$scale "$program_folder/tarvelo" \
    --config "$work/client.ini" >>"$work/client.log" 2>&1 &
  client_pid=$!
  settled_window "$main_title" "after the start at scale $scale"
  check_size "$main_title" 753 141
  shot 1_main

  # A tile before the login: the program's box.
  click_window "$main_title" 283 64
  wait_for 60 has_window Tarvelo || fail "no box for a tile before the login at scale $scale"
  shot 2_box
  close_box "the not-logged-in box"

  click_until_window 注册帐号 115 75 "\"注册\""
  check_size 注册帐号 442 287
  shot 3_register
  keys_to 注册帐号 key Escape
  wait_for 60 has_no_window 注册帐号 || fail "the register window did not close"

  open_login
  check_size login 227 182
  shot 4_login
  keys_to login type --delay 50 demo
  keys_to login key Tab
  keys_to login type --delay 50 demo
  keys_to login key Return
  wait_for 60 has_no_window login || fail "the demo member could not log in at scale $scale"
  wait_for 60 has_window 广播新闻 || fail "no announcement after the login at scale $scale"
  check_size 广播新闻 239 178
  sleep 1  # the announcement's picture arrives after the window
  shot 5_news

  visit_tile 2 自助装机 882 614 6_diy
  visit_tile 3 笔记本 882 551 7_notebook
  visit_tile 4 手机价格 882 551 8_phone
  visit_tile 8 主页 882 551 9_chat
  visit_tile 5 联系我们 882 551 10_contact

  kill "$client_pid"
  wait_for 60 client_gone || fail "the client did not stop at scale $scale"
done
echo "hidpi end to end: 1 passed, 0 failed"
