#!/usr/bin/env bash
# The notebook and phone finders on a real X display against the demo reference server: log in,
# open "笔记本", tick 联想, filter, double-click a row and compare the clipboard with the catalogue
# row at the 金牌会员 price; search "i5" with the box still ticked and copy a row of another brand;
# then open "手机价格", tick 苹果 and 5000以上, filter and copy the first phone. A screenshot of
# each step goes to SCREENS. Run on an X display (with_x_display.sh); needs xdotool and xclip.
# Usage: finder_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS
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
shot() { "$grab" "$screens/finder_e2e_$1.png" || fail "no screenshot $1"; }

clipboard() { xclip -o -selection clipboard 2>/dev/null; }

start_demo_server "$admin"
start_client
# The demo account is a 金牌会员: notebooks cost 200 more.
log_in_as_demo
wait_for 60 database_opened || fail "the price database did not arrive and open"

# Copies the list row at (x, y) of the window and closes the box that confirms it. A double
# click that a loaded machine stretched into two single clicks copies nothing: it is repeated
# while no box shows.
copy_row() { # WINDOW X Y SCREEN
  printf '' | xclip -selection clipboard
  wait_for 60 copy_once "$1" "$2" "$3" || fail "copying a $1 row showed no box"
  shot "$4"
  copied=$(clipboard | od -An -c | tr -s ' \n' ' ')
  close_box "the copy box"
}
copy_once() { # WINDOW X Y
  has_window Tarvelo || click_window "$1" "$2" "$3" --repeat 2 --delay 80
  wait_for 20 has_window Tarvelo
}
# The bytes of a copied summary as od shows them, CR LF included.
expected() { printf '%s\r\n%s\r\n%s\r\n\r\n·本信息来自[Tarvelo]·' "$@" | od -An -c | tr -s ' \n' ' '; }

# Notebooks. Places in the window: the 联想 box of the brand group, "筛 选", the list's first and
# second rows, the search box and "搜索".
# The strip enables the catalogue tiles a little after the database is in place: open_tile
# clicks until the window shows.
open_tile 3 笔记本
shot 1_notebook
click_window 笔记本 105 149
click_window 笔记本 838 91
sleep 0.5  # the list repaints for the screenshot
shot 2_notebook_lenovo
copy_row 笔记本 200 289 3_notebook_copied
[[ $copied == "$(expected 品牌：联想 '型号：IdeaPad Y480N-IFI i5-3210M' 价格：5199)" ]] ||
  fail "the notebook summary on the clipboard differs: $copied"

click_window 笔记本 292 222
keys_to 笔记本 type --delay 50 i5
click_window 笔记本 498 222
sleep 0.5  # the list repaints for the screenshot
shot 4_notebook_search
# The search ignores the ticked brand: the second row is a ThinkPad.
copy_row 笔记本 200 299 5_notebook_search_copied
[[ $copied == "$(expected 品牌：联想ThinkPad '型号：E430 3254-A18 i5-3210M' 价格：4699)" ]] ||
  fail "the searched notebook on the clipboard differs: $copied"

# Without a window manager the finder lies over the strip: its caption's close button shuts it.
click_window 笔记本 862 10
wait_for 60 has_no_window 笔记本 || fail "the notebook finder did not close"

# Phones: the 苹果 box, the 5000以上 box, "筛选" and the list's first row.
open_tile 4 手机价格
shot 6_phone
click_window 手机价格 249 61
click_window 手机价格 595 105
click_window 手机价格 828 98
sleep 0.5  # the list repaints for the screenshot
shot 7_phone_apple
copy_row 手机价格 200 216 8_phone_copied
[[ $copied == "$(expected '型号：iPhone 5 16G' '系统：iOS 6' 价格：5288)" ]] ||
  fail "the phone summary on the clipboard differs: $copied"
echo "finder end to end: 1 passed, 0 failed"
