#!/usr/bin/env bash
# Price history on a real X display against the demo reference server. The server publishes
# version 1306 of the price list; the demo member logs in (the history records 1306), opens
# "笔记本", selects a notebook and sets a 降价提醒 above the price it will fall to. The running
# server then republishes (tarvelo-admin republish) version 1307, in which that notebook and a
# CPU got cheaper and a phone dearer. The client, started again, finds the newer version at
# login, downloads it and tells the changes beside the status line; Ctrl+J opens 价格变动, whose copied text must list exactly
# the three changed rows at the 金牌会员 prices, the notebook's alert met; the history holds the
# alert as met once. Screenshots of each step go to SCREENS. Needs xdotool, xclip and python3.
# Usage: price_history_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS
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
# shellcheck source=tests/e2e/demo_site.sh
source "$(dirname "$0")/demo_site.sh"

mkdir -p "$screens"
install_client "$client_build" "$converter"
shot() { "$grab" "$screens/history_e2e_$1.png" || fail "no screenshot $1"; }

history_file="$work/data/tarvelo/price_history.sqlite"
history_value() { sqlite_value "$history_file" "$1"; }
versions_recorded() { [[ $(history_value "SELECT count(*) FROM versions") == "$1" ]]; }

# The demo's site with a catalogue of its own, which version 1307 then edits.
copy_demo_site "$(dirname "$0")/../../data"


# Version 1306: recorded at the first login, no changes to tell.
start_demo_server "$admin" --data "$site"
start_client
log_in_as_demo
wait_for 60 database_opened || fail "the price database did not arrive and open"
wait_for 60 versions_recorded 1 || fail "version 1306 was not recorded"

# The first notebook of 联想 (IdeaPad Y480N, 4999 + 200), its 降价提醒 at 5100: the "降价提醒"
# link of the price plot right of the price in the details.
open_tile 3 笔记本
click_window 笔记本 105 149
click_window 笔记本 838 91
click_window 笔记本 200 289
set_alert() {
  has_window 降价提醒 || click_window 笔记本 795 444
  wait_for 10 has_window 降价提醒
}
wait_for 60 set_alert || fail "the 降价提醒 link opened no dialog"
keys_to 降价提醒 key ctrl+a
keys_to 降价提醒 type --delay 50 5100
keys_to 降价提醒 key Return
wait_for 30 has_no_window 降价提醒 || fail "the 降价提醒 dialog did not close"
alert_set() { [[ $(history_value "SELECT target FROM alerts") == 5100.0 ]]; }
wait_for 30 alert_set || fail "the alert was not stored"

kill "$client_pid"
wait_for 30 client_gone || fail "the client did not end"

# Version 1307: two prices fell, one rose.
edit_catalogue 1307 笔记本表 "型号=IdeaPad Y480N-IFI i5-3210M" 价格=4599 \
  CPU表 "型号=Intel 酷睿i3 2120 3.3GHz 盒装" 单价=649 \
  手机表 "品牌=苹果&机型=iPhone 5 16G" 价格=5388
republish_and_log_in "$admin"
wait_for 60 versions_recorded 2 || fail "version 1307 was not recorded"
sleep 1  # the bar repaints with the changes text
shot 1_status

keys_to "$main_title" key ctrl+j
settled_window 价格变动 "after Ctrl+J"
clear_clipboard
copy_changes() {
  click_window 价格变动 699 443
  wait_for 5 eval '[[ -n $(clipboard) ]]'
}
wait_for 60 copy_changes || fail "复制为文本 copied nothing"
shot 2_changes
copied=$(clipboard | sort)
expected=$(printf '%s\n' \
  $'类别\t品牌\t型号\t原价\t现价\t差价\t幅度\t状态' \
  $'CPU\t\tIntel 酷睿i3 2120 3.3GHz 盒装\t759\t709\t-50\t-6.6%\t降价' \
  $'手机\t苹果\tiPhone 5 16G\t5288\t5388\t+100\t+1.9%\t涨价' \
  $'笔记本\t联想\tIdeaPad Y480N-IFI i5-3210M\t5199\t4799\t-400\t-7.7%\t降价 已达提醒价' | sort)
[[ $copied == "$expected" ]] || fail "价格变动 copied another list: $copied"
# Met once, with the version that met it.
[[ $(history_value "SELECT group_concat(met_version) FROM alerts") == 1307 ]] ||
  fail "the alert was not marked met by 1307"

# Without a window manager the window lies over the strip: its caption's close button shuts it.
click_window 价格变动 740 10
wait_for 60 has_no_window 价格变动 || fail "价格变动 did not close"

# The plot of the notebook, now over two versions.
open_tile 3 笔记本
click_window 笔记本 105 149
click_window 笔记本 838 91
click_window 笔记本 200 289
sleep 0.5  # the details repaint for the screenshot
shot 3_plot
