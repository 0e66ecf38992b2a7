#!/usr/bin/env bash
# The build configurator on a real X display against the demo reference server: log in, open
# "自助装机" from the strip, choose a platform and a CPU with the mouse and a mainboard brand with
# the keyboard, double the CPU, open and close a picture preview, and save the build list through
# the save dialog. The saved file must hold the demo catalogue's prices plus the demo member's
# markups, as code page 936 text with CR LF and no final line break. A screenshot of each step
# goes to SCREENS. Run on an X display (with_x_display.sh); needs xdotool and iconv.
# Usage: diy_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS DEMO_DATA
set -euo pipefail

client_build=$1
converter=$2
admin=$3
grab=$4
screens=$5
catalogue=$6/demo-catalogue
work=$(mktemp -d)
program_folder="$work/program"
server_pid=
trap stop_programs EXIT

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source=tests/e2e/configurator.sh
source "$(dirname "$0")/configurator.sh"

mkdir -p "$screens"
install_client "$client_build" "$converter"
shot() { "$grab" "$screens/diy_e2e_$1.png" || fail "no screenshot $1"; }

# What the demo catalogue holds: the nth distinct non-empty value of a column over the rows whose
# first column is the platform (tables without quoted fields).
nth_distinct() { # TABLE COLUMN N PLATFORM
  awk -F, -v c="$2" -v p="$4" 'NR > 1 && $1 == p && $c != "" && !seen[$c]++ { print $c }' \
    "$catalogue/$1.csv" | sed -n "$3p"
}
# The first row's value of column RESULT where column KEY equals VALUE (and column KEY2 VALUE2).
first_match() { # TABLE RESULT KEY VALUE [KEY2 VALUE2]
  awk -F, -v r="$2" -v k="$3" -v v="$4" -v k2="${5:-0}" -v v2="${6:-}" \
    'NR > 1 && $k == v && (k2 == 0 || $k2 == v2) { print $r; exit }' "$catalogue/$1.csv"
}
whole_number() { [[ $1 =~ ^[0-9]+$ ]] || fail "not a whole price in the demo catalogue: '$1'"; }

platform=$(sed -n 3p "$catalogue/平台表.csv")  # the second platform of the list
platform_count=$(($(grep -c . "$catalogue/平台表.csv") - 1))
mainboard_brand=$(nth_distinct 数据库表 2 2 "$platform")
mainboard_model=$(awk -F, -v p="$platform" -v b="$mainboard_brand" \
  'NR > 1 && $1 == p && $2 == b { print $3; exit }' "$catalogue/数据库表.csv")
mainboard_price=$(first_match 数据库表 5 2 "$mainboard_brand" 3 "$mainboard_model")
cpu_model=$(nth_distinct CPU表 2 2 "$platform")
cpu_count=$(awk -F, -v p="$platform" 'NR > 1 && $1 == p && !seen[$2]++' "$catalogue/CPU表.csv" | wc -l)
cpu_price=$(first_match CPU表 4 2 "$cpu_model")
graphics_brand=$(awk -F, 'NR > 1 { print $1; exit }' "$catalogue/显卡表.csv")
graphics_model=$(first_match 显卡表 2 1 "$graphics_brand")
graphics_price=$(first_match 显卡表 4 1 "$graphics_brand" 2 "$graphics_model")
for price in "$mainboard_price" "$cpu_price" "$graphics_price"; do whole_number "$price"; done
# The demo member is a 金牌会员: the first two markups are the mainboard's and the CPU's.
markups=$(grep -o '"金牌会员", "markups": \[[0-9, ]*' "$6/demo-server/server.json" | sed 's/.*\[//')
mainboard_markup=$(cut -d, -f1 <<<"$markups" | tr -d ' ')
cpu_markup=$(cut -d, -f2 <<<"$markups" | tr -d ' ')

start_demo_server "$admin"
start_client
log_in_as_demo
wait_for 60 database_opened || fail "the price database did not arrive and open"

# "自助装机" is the strip's second tile; the catalogue tiles take clicks once the check is done.
open_tile 2 自助装机
shot 1_opened

choose_with_mouse 208 46 2 "$platform_count"
shot 2_platform
# The mainboard's brand with the keyboard: the open list starts on the first brand.
open_list 140 "$(row_y 0)"
keys_to_id "$popup" key Down Return || fail "could not choose in the mainboard brand list"
close_list_after "of mainboard brands"
choose_with_mouse 346 "$(row_y 1)" 2 "$cpu_count"
shot 3_chosen
# The CPU twice: select the quantity and type over it.
click_at 728 "$(row_y 1)"
keys_to 自助装机 key ctrl+a
keys_to 自助装机 type 2
shot 4_quantity

click_at 462 "$(row_y 0)"  # the mainboard's "预览"
sleep 1
shot 5_preview
click_at 814 379  # "关闭" on the picture
shot 6_preview_closed

saved="$work/saved build.txt"
save_build_list "$saved" 7_save_dialog
shot 8_saved

# The file: code page 936, CR LF line ends, no line break after the footer.
[[ $(tail -c 2 "$saved" | od -An -tx1 | tr -d ' ') != 0d0a ]] || fail "the file ends with a line break"
[[ $(grep -c $'\r$' "$saved") == $(wc -l <"$saved") ]] || fail "a line does not end in CR LF"
expect_line() {
  grep -qxF "$1"$'\r' <<<"$text" || fail "the build list has no line '$1':"$'\n'"$text"
}
expect_line "主  板:${mainboard_brand}   型  号:${mainboard_model}   总  计:$((mainboard_price + mainboard_markup))"
expect_line "C  P  U:${cpu_model}   总  计:$(((cpu_price + cpu_markup) * 2))"
expect_line "显  卡:${graphics_brand}   型  号:${graphics_model}   总  计:${graphics_price}"
# The footer's total is the whole part of the sum of the twelve subtotals.
sum=$(grep -o '   总  计:[-0-9.]*' <<<"$text" | sed 's/.*://' | awk '{ s += $1 } END { printf "%d", s }')
[[ $text == *$'\r\n\r\n\r\n    总计:'"$sum"'元，购买时请传本文件到客服' ]] || fail "the footer is not the total $sum"
echo "diy end to end: 1 passed, 0 failed"
