#!/usr/bin/env bash
# Sorting the notebook finder's list on a real X display against the demo reference server: log
# in, open "笔记本", search "3317U" (four notebooks), click the price header and copy the first two
# rows (cheapest first, at the 金牌会员 price); click it again and check with the list's own copy
# key that the notebook selected before is still the selected one, now in third place; then
# restart the client: the list comes in the order last chosen. A screenshot of each step goes to
# SCREENS. Run on an X display (with_x_display.sh); needs xdotool and xclip.
# Usage: finder_sort_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS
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
shot() { "$grab" "$screens/finder_sort_e2e_$1.png" || fail "no screenshot $1"; }

# Places in the notebook window: the search box and "搜索", the price column's header, the list's
# rows (15 pixels apart, the first centred at 284) at the brand column.
header_y=268
row_y() { echo $((269 + 15 * $1)); }

# Copies list row $1 with a double click and closes the box that confirms it. A double click that
# a loaded machine stretched into two single clicks copies nothing: it is repeated while no box
# shows.
copy_row() { # ROW SCREEN
  clear_clipboard
  wait_for 60 copy_once "$(row_y "$1")" || fail "copying row $1 showed no box"
  shot "$2"
  copied=$(clipboard | od -An -c | tr -s ' \n' ' ')
  close_box "the copy box"
}
copy_once() { # Y
  has_window Tarvelo || click_window 笔记本 200 "$1" --repeat 2 --delay 80
  wait_for 20 has_window Tarvelo
}
# The bytes of a copied notebook summary as od shows them, CR LF included.
expected() { printf '品牌：%s\r\n型号：%s\r\n价格：%s\r\n\r\n·本信息来自[Tarvelo]·' "$@" | od -An -c | tr -s ' \n' ' '; }

# Opens "笔记本" and searches "3317U".
open_and_search() {
  open_tile 3 笔记本
  click_window 笔记本 292 222
  keys_to 笔记本 type --delay 50 3317U
  click_window 笔记本 498 222
}

start_demo_server "$admin"
start_client
# The demo account is a 金牌会员: notebooks cost 200 more.
log_in_as_demo
wait_for 60 database_opened || fail "the price database did not arrive and open"

open_and_search
# As the query gives them, the ENVY first.
copy_row 1 1_query_order
[[ $copied == "$(expected 惠普 'ENVY 4-1028TX i5-3317U' 5899)" ]] ||
  fail "before any sort the first row differs: $copied"

click_window 笔记本 732 $header_y
copy_row 1 2_price_ascending
[[ $copied == "$(expected 海尔 'X3P 凌睿 i5-3317U' 4899)" ]] ||
  fail "sorted by price the cheapest is not first: $copied"
copy_row 2 3_second_selected
[[ $copied == "$(expected 惠普 'ENVY 4-1028TX i5-3317U' 5899)" ]] ||
  fail "sorted by price the second row differs: $copied"

# Descending: the selected ENVY stays selected, now third. The list's copy key copies the
# selected row's clicked cell, its brand.
click_window 笔记本 732 $header_y
clear_clipboard
keys_to 笔记本 key ctrl+c
copied_brand() { [[ $(clipboard) == 惠普 ]]; }
wait_for 10 copied_brand || fail "after the second sort the selected row is $(clipboard)"
shot 4_price_descending
copy_row 3 5_selected_moved
[[ $copied == "$(expected 惠普 'ENVY 4-1028TX i5-3317U' 5899)" ]] ||
  fail "sorted by price descending the third row differs: $copied"
copy_row 1 6_dearest_first
[[ $copied == "$(expected 索尼 'VAIO SVT13116SCS i5-3317U' 6199)" ]] ||
  fail "sorted by price descending the dearest is not first: $copied"

# The next start lists in the order last chosen.
kill "$client_pid"
wait_for 60 client_gone || fail "the client did not stop"
# A fresh login: the remembered one would be typed over.
rm -f "$program_folder/vemtudat.dat"
start_client
log_in_as_demo
open_and_search
copy_row 1 7_remembered
[[ $copied == "$(expected 索尼 'VAIO SVT13116SCS i5-3317U' 6199)" ]] ||
  fail "after a restart the list is not sorted by price descending: $copied"
echo "finder sort end to end: 1 passed, 0 failed"
