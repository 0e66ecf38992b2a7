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

mkdir -p "$screens"
install_client "$client_build" "$converter"
shot() { "$grab" "$screens/saved_builds_e2e_$1.png" || fail "no screenshot $1"; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# The demo's site with a catalogue of its own, which the next version edits.
site="$work/site"
mkdir -p "$site"
cp -r "$demo/demo-server/." "$site/"
cp -r "$demo/demo-catalogue" "$site/catalogue"
catalogue="$site/catalogue"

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
# Runs one query on a SQLite file of the client and prints its first value.
sqlite_value() { # FILE QUERY
  [[ -f $1 ]] || return 0
  python3 - "$1" "$2" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True, timeout=5)
row = db.execute(sys.argv[2]).fetchone()
print("" if row is None or row[0] is None else row[0])
PY
}
versions_recorded() { [[ $(sqlite_value "$history_file" "SELECT count(*) FROM versions") == "$1" ]]; }

# Places in the configurator: the rows stand in 分组框2 at (18, 74); row n at y = 40 + 24 n in it.
row_y() { echo $((74 + 40 + 24 * $1 + 11)); }
click_at() { click_window 自助装机 "$1" "$2"; }
client_windows() {
  local found
  found=$(search_windows --pid "$client_pid") || return 1
  sort <<<"$found"
}
# Sets new_window to the first window of the client that is not among $1 (a list of
# client_windows before); false while there is none.
window_since() {
  local now
  now=$(client_windows) || return 1
  new_window=$(comm -13 <(echo "$1") <(echo "$now") | head -1)
  [[ -n $new_window ]]
}
list_gone() {
  local now
  now=$(client_windows) && ! grep -qx "$popup" <<<"$now"
}
# Chooses item N of COUNT from the list of the combo at (X, Y) with the mouse.
choose_with_mouse() { # X Y N COUNT
  local before height
  before=$(client_windows)
  click_at "$1" "$2"
  wait_for 60 window_since "$before" || fail "the combo at $1,$2 opened no list"
  popup=$new_window
  height=$(xdotool getwindowgeometry --shell "$popup" | sed -n 's/^HEIGHT=//p')
  xdotool mousemove --window "$popup" 40 $((height * (2 * $3 - 1) / (2 * $4))) click 1
  wait_for 60 list_gone || fail "the list of the combo at $1,$2 did not close"
}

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
python3 - "$catalogue" "$cpu_model" "$((cpu_price + 100))" <<'PY'
import csv, pathlib, sys
folder, model, price = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
def edit(table, match, column, value):
    path = folder / f"{table}.csv"
    rows = list(csv.reader(path.open(encoding="utf-8", newline="")))
    header = rows[0]
    for row in rows[1:]:
        if all(row[header.index(k)] == v for k, v in match.items()):
            row[header.index(column)] = value
    with path.open("w", encoding="utf-8", newline="") as out:
        csv.writer(out, lineterminator="\n").writerows(rows)
edit("vemtudat", {}, "数据库", "1307")
edit("CPU表", {"型号": model}, "单价", price)
PY
"$admin" republish --root "$work/server" "$catalogue" >"$work/republish.log" 2>&1 ||
  fail "the server did not republish the catalogue"
# A fresh login: the remembered one would be typed over.
rm -f "$program_folder/vemtudat.dat"
start_client
log_in_as_demo
wait_for 60 versions_recorded 2 || fail "version 1307 was not opened"

# The list: the build's total then, today's with two CPUs 100 dearer, and the difference.
open_tile 2 自助装机
click_at 828 46  # "打开方案"
settled_window 装机方案 "after 打开方案"
printf '' | xclip -selection clipboard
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
saved="$work/restored build.txt"
before=$(client_windows)
click_at 770 433  # "保存选择的配置"
wait_for 60 window_since "$before" || fail "\"保存选择的配置\" opened no save dialog"
keys_to_id "$new_window" type --delay 20 "$saved" || fail "could not type into the save dialog"
keys_to_id "$new_window" key Return || fail "could not confirm the save dialog"
saved_file() { [[ -s $saved ]]; }
wait_for 60 saved_file || fail "the build list was not saved"
text=$(iconv -f GBK -t UTF-8 "$saved") || fail "the build list is not code page 936 text"
grep -qxF "C  P  U:${cpu_model}   总  计:$(((cpu_price + 100 + cpu_markup) * 2))"$'\r' <<<"$text" ||
  fail "the restored CPU row is not at today's price:"$'\n'"$text"
[[ $text == *"总计:${now_total}元，购买时请传本文件到客服" ]] ||
  fail "the restored total is not $now_total:"$'\n'"$text"
shot 6_exported
echo "saved builds end to end: 1 passed, 0 failed"
