#!/usr/bin/env bash
# The client as shipped, on a real X display, against a message server and a web host that
# misbehave on purpose (fake_message_server, fake_web_host). CASE names one row of the table
# below. Every case checks that the client stays alive, that its windows keep answering pings
# (ui_probe; the worst delay is printed), that its memory stays under the case's bound (the peak is
# printed; past the bound the client is killed at once) and, where the peer names a local file,
# that the canary file is never opened; then what the user must see. A screenshot of the end goes
# to SCREENS. BUILD is "sanitized" or "plain": AddressSanitizer's shadow and quarantine need
# wider memory bounds.
# Usage: hostile_test.sh CASE BUILD TARVELO CONVERTER TARVELO_ADMIN FAKE_MESSAGE_SERVER
#                        FAKE_WEB_HOST UI_PROBE CANARY_WATCH GRAB_SCREEN SCREENS
set -Eeuo pipefail

case_name=$1
build=$2
client_build=$3
converter=$4
admin=$5
fake_server=$6
fake_web=$7
probe=$8
canary_watch=$9
grab=${10}
screens=${11}
work=$(mktemp -d)
program_folder="$work/program"
server_pid=
web_pid=
demo_pid=
probe_pid=
canary_pid=
key=HOLMBRIDGEX7315
canary="$work/canary.png"
# Some key is needed for an update to be offered at all; no download here ever completes.
update_key=$(printf '5a%.0s' {1..32})

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/../e2e/desktop.sh"
# shellcheck source=tests/e2e/watch_client.sh
source "$(dirname "$0")/../e2e/watch_client.sh"

# The screen as the case ends, passed or failed.
cleanup() {
  "$grab" "$screens/$case_name.png" 2>/dev/null || true
  local pid
  for pid in "$probe_pid" "$canary_pid" "$web_pid" "$demo_pid"; do
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  done
  stop_programs
}
trap cleanup EXIT
trap 'fail_if_gone "line $LINENO: $BASH_COMMAND"; fail "line $LINENO failed: $BASH_COMMAND"' ERR

# A UI thread busy for longer than this fails the case. The freezes these peers cause last 10 s
# and more; two seconds (four under AddressSanitizer) leave room for a loaded machine and for the
# web engine's first start.
probe_limit_ms=2000
[[ $build == sanitized ]] && probe_limit_ms=4000

# case: message server scenario, web host scenario, memory the client may add to what it holds at
# its start (MB, plain build), steps.
case $case_name in
  # Well-behaved peers: the checks themselves pass on a sound client.
  benign_peers)              row=(plain                 plain           300 chat_answered) ;;
  member_level_markup)       row=(hostile-level         plain           300 login_and_hold) ;;
  nested_table_announcement) row=(nested-tables         plain           300 announcement_shows) ;;
  canary_announcement)       row=(canary-announcement   plain           300 announcement_shows) ;;
  canary_room_notice)        row=(canary-notice         plain           300 chat_answered) ;;
  double_removal)            row=(double-removal        plain           300 removal_closes_chat) ;;
  removal_burst)             row=(removal-burst         plain           300 removal_closes_chat) ;;
  wrong_password_flood)      row=(wrong-password-flood  plain           300 refused_under_flood) ;;
  oversized_unit)            row=(oversized-unit        plain           300 login_takes_effect) ;;
  cut_off_header)            row=(cut-off-header        plain           300 login_takes_effect) ;;
  many_announcements)        row=(many-announcements    plain           300 one_news_window) ;;
  picture_announcements)     row=(picture-announcements big-pictures    800 one_news_window) ;;
  long_chat_line)            row=(long-chat-line        plain           300 chat_answered) ;;
  many_chat_lines)           row=(many-chat-lines       plain           150 chat_streamed) ;;
  endless_price_database)    row=(plain                 endless-db      300 download_stops) ;;
  endless_program)           row=(plain                 endless-program 300 update_download_stops) ;;
  alert_page)                row=(plain                 alert-page      600 main_bar_answers) ;;
  dropped_server_link)       row=(plain                 plain           300 login_fails_quickly) ;;
  absurd_markups)            row=(absurd-markups        plain           400 saved_prices_finite) ;;
  *) echo "hostile_test.sh: no case $case_name" >&2; exit 2 ;;
esac
server_scenario=${row[0]}
web_scenario=${row[1]}
allowance=${row[2]}
[[ $build == sanitized ]] && allowance=$((allowance * 2 + 600))

mkdir -p "$screens"
install_client "$client_build" "$converter"
says() { grep -q "$2" "$work/$1.log" 2>/dev/null; }  # LOG PATTERN: what a peer printed
# A client that is gone fails the case with the reason: its memory bound, or its own death.
fail_if_gone() { # EXPECTED
  client_alive && return 0
  grep -q killed "$work/memory.peak" 2>/dev/null &&
    fail "the client passed its memory bound ($(tr '\n' ' ' <"$work/memory.peak")) (expected: $1)"
  fail "the client died (expected: $1)"
}
# Waits for the condition; fails with the better reason: a client that died (or went over its
# bound) says so at once, before a missing window does.
# The deadline is the clock's: a condition that itself waits does not stretch it.
expect() { # SECONDS REASON CONDITION...
  local deadline=$((SECONDS + $1)) reason=$2 held=0
  shift 2
  while true; do
    if "$@"; then
      held=1
      break
    fi
    client_alive && ((SECONDS < deadline)) || break
    sleep 0.1
  done
  fail_if_gone "$reason"
  ((held)) || fail "$reason"
}

# The fake peers on ports of their choice and the client's settings for them. Further arguments
# go to the message server (--server-drops, --chat-drops).
start_fake_peers() {
  "$fake_web" "$web_scenario" >"$work/web.log" 2>&1 &
  web_pid=$!
  wait_for 30 says web '^port' || fail "the fake web host did not start"
  web_port=$(sed -n 's/^port //p' "$work/web.log")
  "$fake_server" "$server_scenario" "$key" "$canary" "$@" >"$work/server.log" 2>&1 &
  server_pid=$!
  wait_for 30 says server '^ports' || fail "the fake message server did not start"
  read -r _ server_port chat_port < <(grep '^ports' "$work/server.log")
  umask 077
  cat >"$work/client.ini" <<EOF
[server]
Host=127.0.0.1
ServerLinkPort=$server_port
ChatLinkPort=$chat_port
WebHost=http://127.0.0.1:$web_port
PicturePort=$web_port

[security]
CipherKey=$key
UpdatePublicKey=$update_key
EOF
  umask 022
}

# The client, and everything that watches it from its first window on: the main bar, or the update
# question that may come before it.
start_watched_client() {
  if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
  local started=$EPOCHREALTIME
  XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" "$program_folder/tarvelo" \
    --config "$work/client.ini" >>"$work/client.log" 2>&1 &
  client_pid=$!
  first_window() { has_main_window || has_window Tarvelo; }
  expect 60 "no main window" first_window
  first_window_s=$(bc <<<"$EPOCHREALTIME - $started")
  echo "first window after $first_window_s s"
  local baseline
  baseline=$(client_memory VmRSS)
  memory_bound=$((baseline + allowance))
  start_memory_watch "$memory_bound"
  start_probe "$probe" "$probe_limit_ms"
}

# The login window filled in with demo and the password $1, sent with Enter.
submit_login() {
  open_login
  local login
  login=$(window_named login)
  keys_to_window "$login" type --delay 50 demo
  keys_to_window "$login" key Tab
  keys_to_window "$login" type --delay 50 "$1"
  keys_to_window "$login" key Return
}
logged_in() { says server 'logged in'; }
log_in() {
  log_in_as_demo
  expect 20 "the fake server saw no login" logged_in
}
# The chat window (titled 主页), once the fake server has answered its room list request.
open_chat() {
  click_tile 8
  wait_for 3 has_window 主页
}
enter_chat() {
  expect 30 "\"聊天室\" opened no chat window" open_chat
  expect 30 "the chat window asked for no room list" says server 'chat answered'
}
# Time for a peer's data to take effect: a client that would fall over does so within it.
hold() {
  sleep "$1"
  fail_if_gone "alive $1 s later"
}

# --- Steps of the cases ----------------------------------------------------------------------

login_and_hold() {
  log_in
  hold 5
}

announcement_shows() {
  start_canary_watch "$canary_watch" "$canary"
  log_in
  expect 30 "no announcement window" has_window 广播新闻
  hold 3
  check_canary
}

chat_answered() {
  start_canary_watch "$canary_watch" "$canary"
  log_in
  enter_chat
  hold 6
  check_canary
}

chat_streamed() {
  log_in
  enter_chat
  expect 120 "the fake server could not hand over its lines" says server 'sent chat lines'
  hold 3
}

# The removal box comes once and closes the chat window, however many removals arrived at once.
removal_closes_chat() {
  log_in
  enter_chat
  expect 20 "the removal showed no box" has_window Tarvelo
  hold 2
  local boxes=0
  while has_window Tarvelo && ((boxes < 25)); do
    press_enter_in Tarvelo
    boxes=$((boxes + 1))
    sleep 0.5
  done
  echo "removal boxes answered: $boxes"
  expect 20 "the removal did not close the chat window" has_no_window 主页
}

# A refused login, then the server streams noise for as long as the client reads.
refused_under_flood() {
  submit_login wrong
  expect 20 "a wrong password showed no box" has_window Tarvelo
  # A client that stops reading keeps the flood from ending: the memory check comes either way.
  wait_for 30 says server 'sent flood\|hung up' || true
  grep 'flood' "$work/server.log" || true
  hold 1
  press_enter_in Tarvelo
  expect 10 "the refusal box did not close" has_no_window Tarvelo
}

# The acceptance arrives behind a broken unit and must still log in.
login_takes_effect() {
  submit_login demo
  expect 60 "the acceptance behind the broken unit did not log in" has_no_window login
}

one_news_window() {
  log_in
  expect 30 "no announcement window" has_window 广播新闻
  [[ $web_scenario != big-pictures ]] ||
    expect 60 "no announcement picture was asked for" says web 'served picture'
  hold 8
  local count
  count=$({ xdotool search --onlyvisible --name '^广播新闻$' 2>/dev/null || true; } | wc -l)
  echo "announcement windows: $count"
  ((count == 1)) || fail "$count announcement windows are open, not one"
}

# The download of an endless file stops by itself; nothing big is left behind.
download_stops() {
  mkdir -p "$work/cache"
  local before
  before=$(du -sm "$work/cache" | cut -f1)
  log_in
  endless_download_stopped "price database" "$work/cache" "$before"
}
update_download_stops() {
  local before
  before=$(du -sm "$program_folder" | cut -f1)
  expect 30 "no update was offered" has_window Tarvelo
  press_enter_in Tarvelo  # "是", the default button
  endless_download_stopped program "$program_folder" "$before"
}
endless_download_stopped() { # WHAT FOLDER MB_BEFORE
  local before=$3
  expect 120 "the $1 download did not end" says web "during $1\|of $1"
  ! says web "sent all of $1" || fail "the client took the whole safety cap of the $1"
  grep "$1" "$work/web.log"
  settled_small() { (($(du -sm "$2" | cut -f1) < before + 64)); }
  expect 30 "the partial $1 stays on disk in $2" settled_small "$@"
  echo "left on disk: $(($(du -sm "$2" | cut -f1) - before)) MB more than before"
}

# A page whose alerts never end must leave the main bar usable: 联系方式 opens beside it.
main_bar_answers() {
  log_in
  # The web engine's first start is no peer's doing and may hold the UI thread on a loaded
  # machine: the probe pauses over it and watches again once the page runs.
  stop_probe
  click_tile 1
  expect 30 "\"系统主页\" opened no window" window_settled 主页
  start_probe "$probe" "$probe_limit_ms"
  hold 3
  # Windows open over the strip, and without a window manager nothing raises the main bar.
  xdotool windowraise "$(main_window)"
  click_tile 5
  expect 30 "the main bar took no click while the page's alerts ran" window_settled 联系我们
}

# ServerLink drops connection attempts: the main bar shows without waiting for the connection
# (which gives up after 10 s), the login fails with its box, and nothing freezes.
login_fails_quickly() {
  local start_limit=6
  [[ $build == sanitized ]] && start_limit=8
  (($(bc <<<"$first_window_s < $start_limit"))) ||
    fail "the main bar took $first_window_s s to show, over $start_limit s"
  submit_login demo
  expect 60 "the failed connection showed no box" has_window Tarvelo
  press_enter_in Tarvelo
}

# Absurd markups (the mainboard's is 1e308, the CPU's inf, the hard disk's 1e308) never reach the
# saved build list as "inf", "nan" or a total clamped to 2147483647; a client may also refuse
# the save, but then it says so in a box.
saved_prices_finite() {
  log_in
  local database="$work/cache/tarvelo/temp/vemtukolvex.mdb"
  opened() { compgen -G "$database.*.v1.sqlite" >/dev/null; }
  expect 60 "the price database did not arrive and open" opened
  open_diy() {
    click_tile 2
    wait_for 3 has_window 自助装机
  }
  expect 60 "\"自助装机\" opened no window" open_diy
  local diy before saved="$work/build.txt"
  diy=$(window_named 自助装机)
  client_windows() { xdotool search --onlyvisible --pid "$client_pid" 2>/dev/null | sort; }
  # A combo's list opens as a window of its own; a key picks from it.
  choose() { # X Y
    local before
    before=$(client_windows)
    xdotool mousemove --window "$diy" "$1" "$2" click 1
    list_open() { [[ -n $(comm -13 <(echo "$before") <(client_windows)) ]]; }
    expect 10 "the list at $1,$2 did not open" list_open
    xdotool key Down Return
    sleep 0.5
  }
  choose 208 46  # a platform: every row takes its first brand and model, priced
  before=$(client_windows)
  xdotool mousemove --window "$diy" 770 433 click 1  # "保存选择的配置"
  dialog_open() {
    dialog=$(comm -13 <(echo "$before") <(client_windows) | head -1)
    [[ -n $dialog ]]
  }
  expect 20 "\"保存选择的配置\" opened no save dialog" dialog_open
  keys_to_window "$dialog" type --delay 20 "$saved"
  keys_to_window "$dialog" key Return
  saved_or_told() { [[ -s $saved ]] || has_window Tarvelo; }
  expect 20 "the build list was neither saved nor refused with a box" saved_or_told
  if [[ ! -s $saved ]]; then
    echo "the save was refused with a box"
    return
  fi
  local text
  text=$(iconv -f GBK -t UTF-8 "$saved") || fail "the build list is not code page 936 text"
  grep '主  板\|C  P  U\|总计' <<<"$text"
  ! grep -qiE 'inf|nan|2147483647' <<<"$text" || fail "the build list shows an absurd price:"$'\n'"$text"
}

# --- The case ----------------------------------------------------------------------------------

printf 'not a picture\n' >"$canary"
server_options=()
[[ $case_name == dropped_server_link ]] && server_options=(--server-drops)
if [[ $case_name == absurd_markups ]]; then
  # The demo server publishes a real price database; the fake server answers the login with the
  # absurd markups, under the demo's cipher key.
  start_demo_server "$admin"
  demo_pid=$server_pid
  key=$(sed -n 's/^CipherKey=//p' "$work/client.ini")
  cp "$work/client.ini" "$work/demo.ini"
  start_fake_peers
  demo_web=$(sed -n 's/^WebHost=//p' "$work/demo.ini")
  sed -i "s|^WebHost=.*|WebHost=$demo_web|" "$work/client.ini"
  grep '^PriceDbPassword=' "$work/demo.ini" >>"$work/client.ini"
else
  start_fake_peers "${server_options[@]}"
fi
start_watched_client

"${row[3]}"

fail_if_gone "alive at the end"
stop_probe
check_memory "$memory_bound"
echo "hostile $case_name: passed"
