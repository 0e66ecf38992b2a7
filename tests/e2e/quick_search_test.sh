#!/usr/bin/env bash
# The quick search on a real X display against the demo reference server: log in, press Ctrl+F
# on the main bar, type part of a CPU's model and see it listed (the window's current row copied
# to the clipboard with Ctrl+C), press Enter, and find "自助装机" opened with that CPU chosen on
# its platform: the saved build list names it at the demo member's price. Ctrl+F from the
# configurator brings the search back. A screenshot of each step goes to SCREENS. Run on an X
# display (with_x_display.sh); needs xdotool, xclip and iconv.
# Usage: quick_search_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS DEMO_DATA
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

mkdir -p "$screens"
install_client "$client_build" "$converter"
shot() { "$grab" "$screens/quick_search_e2e_$1.png" || fail "no screenshot $1"; }

# An AMD CPU: its platform is not the list's first, so opening it chooses the platform.
cpu_model="AMD FX-8350 八核 4.0GHz 盒装"
typed="fx 8350"
cpu_price=$(awk -F, -v m="$cpu_model" 'NR > 1 && $2 == m { print $4; exit }' \
  "$demo/demo-catalogue/CPU表.csv")
[[ $cpu_price =~ ^[0-9]+$ ]] || fail "no whole price of $cpu_model in the demo catalogue"
# The demo member is a 金牌会员: the second markup is the CPU's.
cpu_markup=$(grep -o '"金牌会员", "markups": \[[0-9, ]*' "$demo/demo-server/server.json" |
  sed 's/.*\[//' | cut -d, -f2 | tr -d ' ')
shown_price=$((cpu_price + cpu_markup))

start_demo_server "$admin"
start_client
log_in_as_demo
indexed() { compgen -G "$database.*.v1.sqlite.search1" >/dev/null; }
wait_for 60 indexed || fail "the price database was not opened and indexed"
shot 1_bar

keys_to "$main_title" key ctrl+f
settled_window 快速搜索 "after Ctrl+F"
keys_to 快速搜索 type --delay 80 "$typed"
# The answer follows the typing; Ctrl+C in the box copies the current (first) row.
clear_clipboard
copy_found() {
  keys_to 快速搜索 key ctrl+c
  [[ $(clipboard) == *"$cpu_model"* ]]
}
wait_for 60 copy_found || fail "\"$typed\" did not list $cpu_model: $(clipboard)"
shot 2_found
[[ $(clipboard) == "CPU"$'\t\t'"$cpu_model"$'\t'"3年"$'\t'"$shown_price" ]] ||
  fail "the copied row is not the CPU at the member's price: $(clipboard)"

keys_to 快速搜索 key Return
settled_window 自助装机 "after Enter on the CPU"
sleep 0.5  # the chosen rows repaint for the screenshot
shot 3_configurator

# The build list as the configurator saves it names the CPU at the member's price.
save_build_list "$work/quick search build.txt"
grep -qxF "C  P  U:${cpu_model}   总  计:${shown_price}"$'\r' <<<"$text" ||
  fail "自助装机 did not choose $cpu_model:"$'\n'"$text"

# From the configurator, Ctrl+F brings the search back with its text.
keys_to 自助装机 key ctrl+f
search_in_front() {
  local active
  active=$(xdotool getwindowfocus 2>/dev/null) && [[ $active == "$(window_named 快速搜索)" ]]
}
wait_for 30 search_in_front || fail "Ctrl+F in 自助装机 did not bring 快速搜索 back"
shot 4_back
echo "quick search end to end: 1 passed, 0 failed"
