#!/usr/bin/env bash
# One client per user on a real X display with a notification area (trayer): the first client is
# minimised to its tray icon; a second start brings it back and removes the icon, ends with status
# 0 and leaves one client running. A third start while the window shows ends the same way. Run on
# an X display (with_x_display.sh); needs xdotool and trayer.
# Usage: single_instance_test.sh TARVELO
set -euo pipefail

client=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source=tests/e2e/tray.sh
source "$(dirname "$0")/tray.sh"

# No server answers here: the client starts all the same and shows its main window.
printf '[server]\nHost=127.0.0.1\nServerLinkPort=9\nChatLinkPort=9\nWebHost=http://127.0.0.1:9\n' \
  >"$work/client.ini"
start_notification_area || start_notification_area || start_notification_area ||
  fail "the notification area did not start"
"$client" --config "$work/client.ini" >"$work/client.log" 2>&1 &
client_pid=$!
pids+=("$client_pid")
settled_window "$main_title" "after the start"

# The caption's minimise button, near the top right of the 753-pixel-wide window.
click_window "$main_title" 700 6
wait_for 60 has_no_main_window || fail "minimising did not hide the main window"
wait_for 60 has_tray_icon || fail "minimising showed no tray icon"

# Starts the client again and waits for it to end; fails unless it ends with status 0 ($1 says
# when). Its own output goes to a log of its own.
start_again() {
  "$client" --config "$work/client.ini" >>"$work/second-start.log" 2>&1 &
  local again=$!
  pids+=("$again")
  ended() { ! kill -0 "$again" 2>/dev/null; }
  wait_for 60 ended || fail "a second start $1 kept running"
  wait "$again" || fail "a second start $1 ended with status $?"
}
one_client() { [[ $(pgrep -c -f -- "--config $work/client.ini") == 1 ]]; }

start_again "with the window in the tray"
wait_for 60 has_main_window || fail "a second start did not bring the window back from the tray"
wait_for 60 has_no_tray_icon || fail "the tray icon stayed after the second start"
kill -0 "$client_pid" 2>/dev/null || fail "the first client ended"
one_client || fail "more than one client runs"

start_again "with the window shown"
settled_window "$main_title" "after a start with the window shown"
one_client || fail "more than one client runs after the third start"
echo "single instance end to end: 1 passed, 0 failed"
