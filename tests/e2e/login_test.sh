#!/usr/bin/env bash
# Logging in on a real X display against the demo reference server: "登录" opens the login window;
# a wrong password is refused with a box, the right one (typed, then Enter) logs in; the price
# database arrives in the user's private folder and is opened, the login is remembered for the
# owner only, and the next start offers it: Enter alone logs in again. A screenshot of each step
# goes to SCREENS. Run on an X display (with_x_display.sh); needs xdotool.
# Usage: login_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS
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
shot() { "$grab" "$screens/login_e2e_$1.png" || fail "no screenshot $1"; }

start_demo_server "$admin"
start_client
shot 1_started
open_login
shot 2_login_window
# A fresh start has the focus in the account box; Tab leads to the password box.
keys_to login type --delay 50 demo
keys_to login key Tab
keys_to login type --delay 50 wrong
keys_to login key Return
wait_for 60 has_window Tarvelo || fail "a wrong password showed no box"
shot 3_refused
close_box "the refusal box"

# The password box was emptied and keeps the focus.
keys_to login type --delay 50 demo
keys_to login key Return
wait_for 60 has_no_window login || fail "the right password did not log in"
wait_for 60 has_window 广播新闻 || fail "no announcement after the login"
shot 4_logged_in

wait_for 60 database_opened || fail "the price database did not arrive in the private folder and open"
[[ $(stat -c %a "$work/cache/tarvelo/temp") == 700 ]] || fail "the database folder is not private"
remembered="$program_folder/vemtudat.dat"
[[ -f $remembered ]] || fail "the login was not remembered"
[[ $(stat -c %a "$remembered") == 600 ]] || fail "the remembered login is readable by others"
shot 5_database

# The next start fills the login window in, with the focus in the password box.
kill "$client_pid"
wait_for 60 client_gone || fail "the client did not stop"
before=$(stat -c %Y "$remembered")
sleep 1.1
start_client
open_login
shot 6_prefilled
keys_to login key Return
wait_for 60 has_no_window login || fail "the remembered login did not log in again"
rewritten() { [[ $(stat -c %Y "$remembered") != "$before" ]]; }
wait_for 60 rewritten || fail "the accepted login did not write the remembered login again"
shot 7_logged_in_again
echo "login end to end: 1 passed, 0 failed"
