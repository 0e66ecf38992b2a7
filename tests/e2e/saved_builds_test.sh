#!/usr/bin/env bash
# Saved builds on a real X display against the demo reference server. The demo member opens
# "自助装机", chooses the second platform and two of its first CPU, and keeps the build with
# "保存方案" under a name typed into the name dialog. The server then republishes (tarvelo-admin
# republish) the price list with that CPU 100 dearer. The client, started again, downloads the new
# version; "打开方案" lists the build with its total then and today, whose copied text must show
# the difference of the two CPUs; "恢复方案" chooses the build again, and the build list saved
# from the window must hold the CPUs at today's price and today's total. Screenshots of each step
# go to SCREENS. Needs xdotool, xclip, iconv and python3.
# Usage: saved_builds_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS DEMO_DATA
set -euo pipefail

client_build=$1
converter=$2
admin=$3
grab=$4
screens=$5
demo=$6
work=$(mktemp -d)
program_folder="$work/program"
server_pid=
trap stop_programs EXIT

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source=tests/e2e/configurator.sh
source "$(dirname "$0")/configurator.sh"
# shellcheck source=tests/e2e/demo_site.sh
source "$(dirname "$0")/demo_site.sh"

mkdir -p "$screens"
install_client "$client_build" "$converter"
shot() { "$grab" "$screens/saved_builds_e2e_$1.png" || fail "no screenshot $1"; }

# The demo's site with a catalogue of its own, which the next version edits.
copy_demo_site "$demo"

# The second platform and its first CPU, which choosing the platform selects.
platform=$(sed -n 3p "$catalogue/平台表.csv")
platform_count=$(($(grep -c . "$catalogue/平台表.csv") - 1))
cpu_model=$(awk -F, -v p="$platform" 'NR > 1 && $1 == p { print $2; exit }' "$catalogue/CPU表.csv")
cpu_price=$(awk -F, -v m="$cpu_model" 'NR > 1 && $2 == m { print $4; exit }' "$catalogue/CPU表.csv")
[[ $cpu_price =~ ^[0-9]+$ ]] || fail "not a whole price in the demo catalogue: '$cpu_price'"
markups=$(grep -o '"金牌会员", "markups": \[[0-9, ]*' "$site/server.json" | sed 's/.*\[//')
cpu_markup=$(cut -d, -f2 <<<"$markups" | tr -d ' ')

# Each version recorded in the price history: the sign that the client opened it.
history_file="$work/data/tarvelo/price_history.sqlite"
builds_file="$work/data/tarvelo/saved_builds.sqlite"
versions_recorded() { [[ $(sqlite_value "$history_file" "SELECT count(*) FROM versions") == "$1" ]]; }

# Version 1306: the build kept under a name.
start_demo_server "$admin" --data "$site"
start_client
log_in_as_demo
wait_for 60 versions_recorded 1 || fail "version 1306 was not opened"
open_tile 2 自助装机
choose_with_mouse 208 46 2 "$platform_count"
click_at 728 "$(row_y 1)"
keys_to 自助装机 key ctrl+a
keys_to 自助装机 type 2
shot 1_chosen

click_at 738 46  # "保存方案"
settled_window 保存方案 "after 保存方案"
keys_to 保存方案 key ctrl+a
keys_to 保存方案 type --delay 50 办公机
shot 2_name
keys_to 保存方案 key Return
wait_for 30 has_no_window 保存方案 || fail "the name dialog did not close"
build_saved() { [[ $(sqlite_value "$builds_file" "SELECT name FROM builds") == 办公机 ]]; }
wait_for 30 build_saved || fail "the build was not saved"
then_total=$(sqlite_value "$builds_file" "SELECT total FROM builds")
shot 3_saved

kill "$client_pid"
wait_for 30 client_gone || fail "the client did not end"

# Version 1307: the chosen CPU 100 dearer.
edit_catalogue 1307 CPU表 "型号=$cpu_model" "单价=$((cpu_price + 100))"
republish_and_log_in "$admin"
wait_for 60 versions_recorded 2 || fail "version 1307 was not opened"

# The list: the build's total then, today's with two CPUs 100 dearer, and the difference.
open_tile 2 自助装机
click_at 828 46  # "打开方案"
settled_window 装机方案 "after 打开方案"
clear_clipboard
copy_list() {
  click_window 装机方案 582 303  # "复制为文本"
  wait_for 5 eval '[[ -n $(clipboard) ]]'
}
wait_for 60 copy_list || fail "复制为文本 copied nothing"
shot 4_list
now_total=$((then_total + 200))
line=$(clipboard | sed -n 2p)
IFS=$'\t' read -r name saved_at listed_then listed_now difference gone <<<"$line"
[[ $name == 办公机 && $listed_then == "$then_total" && $listed_now == "$now_total" &&
  $difference == +200 && -z ${gone:-} && $saved_at =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}$ ]] ||
  fail "装机方案 lists another line: $(clipboard)"

click_window 装机方案 366 303  # "恢复方案"
wait_for 30 has_no_window 装机方案 || fail "恢复方案 did not close the list"
shot 5_restored

# The restored window's build list: the CPUs at today's price, today's total.
save_build_list "$work/restored build.txt"
grep -qxF "C  P  U:${cpu_model}   总  计:$(((cpu_price + 100 + cpu_markup) * 2))"$'\r' <<<"$text" ||
  fail "the restored CPU row is not at today's price:"$'\n'"$text"
[[ $text == *"总计:${now_total}元，购买时请传本文件到客服" ]] ||
  fail "the restored total is not $now_total:"$'\n'"$text"
shot 6_exported
echo "saved builds end to end: 1 passed, 0 failed"
