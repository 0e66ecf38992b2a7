#!/usr/bin/env bash
# The tray on a real X display with a notification area (trayer): the caption's minimise button
# hides the main window to a tray icon, a single click on the icon does nothing, a double click
# brings the window back and removes the icon. Run on an X display (with_x_display.sh); needs xdotool and trayer.
# Usage: tray_test.sh TARVELO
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
# The client asks for a notification area when it is minimised; have one running long before.
start_notification_area || start_notification_area || start_notification_area ||
  fail "the notification area did not start"
"$client" --config "$work/client.ini" >"$work/client.log" 2>&1 &
pids+=($!)
settled_window "$main_title" "after the start"
has_no_tray_icon || fail "a tray icon before minimising"

# The caption's minimise button, near the top right of the 753-pixel-wide window.
click_window "$main_title" 700 6
wait_for 60 has_no_main_window || fail "minimising did not hide the main window"
wait_for 60 has_tray_icon || fail "minimising showed no tray icon"

click_tray_icon
sleep 1  # time for a wrong restore to show; nothing is to happen
has_no_main_window || fail "a single click on the tray icon restored the window"

# A double click that a loaded machine stretched into two single clicks restores nothing: it is
# repeated while the window stays hidden.
restore() {
  has_main_window || click_tray_icon --repeat 2 --delay 80
  wait_for 10 has_main_window
}
wait_for 60 restore || fail "a double click on the tray icon did not restore the window"
wait_for 60 has_no_tray_icon || fail "the tray icon stayed after restoring"
echo "tray end to end: 1 passed, 0 failed"
