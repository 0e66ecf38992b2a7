# shellcheck shell=bash
# The notification area on the X display, for the tests that hide the client to its tray icon:
# finding and clicking the icon and starting the area (trayer). Sourced after desktop.sh; adds
# the area's process to $pids.
: "${work:?the test sources this after making its folder}"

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
