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

# The icon is a window of its own inside the notification area, named after the program.
tray_icon() {
  local windows window
  windows=$(search_windows --classname '') || return 1
  for window in $windows; do
    [[ $(xdotool getwindowname "$window" 2>/dev/null) == tarvelo ]] && echo "$window" && return
  done
  return 0
}
has_no_main_window() { has_no_window "$main_title"; }
has_tray_icon() {
  local icon
  icon=$(tray_icon) && [[ -n $icon ]]
}
has_no_tray_icon() {
  local icon
  icon=$(tray_icon) && [[ -z $icon ]]
}
has_notification_area() {
  local area
  area=$(search_windows --class trayer) && [[ -n $area ]]
}
# Clicks the tray icon; further options of xdotool's click may follow.
click_tray_icon() {
  wait_for 60 has_tray_icon || fail "no tray icon to click"
  xdotool mousemove --window "$(tray_icon)" 10 15 click "$@" 1 || fail "could not click the tray icon"
}

# Once, on a loaded machine, trayer could not open the display that had just been announced; a
# notification area that exits before showing is started again.
start_notification_area() {
  trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 \
    >>"$work/trayer.log" 2>&1 &
  local trayer_pid=$!
  pids+=("$trayer_pid")
  up_or_gone() { has_notification_area || ! kill -0 "$trayer_pid" 2>/dev/null; }
  wait_for 30 up_or_gone && has_notification_area
}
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
