# shellcheck shell=bash
# Shared by the end-to-end tests that work in "自助装机": its places, choosing from its combos'
# lists and saving its build list. Sourced after desktop.sh, with the client started.

# The rows stand in 分组框2 at (18, 74); row n at y = 40 + 24 n in it.
row_y() { echo $((74 + 40 + 24 * $1 + 11)); }
click_at() { click_window 自助装机 "$1" "$2"; }

# The client's visible windows, sorted.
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
# Sets popup to the list that a click at ($1, $2) on a combo opens.
open_list() {
  local before
  before=$(client_windows)
  click_at "$1" "$2"
  wait_for 60 window_since "$before" || fail "the combo at $1,$2 opened no list"
  popup=$new_window
}
# A chosen item closes the list; the next click must not meet it.
list_gone() {
  local now
  now=$(client_windows) && ! grep -qx "$popup" <<<"$now"
}
close_list_after() { wait_for 60 list_gone || fail "the list of the combo $1 did not close"; }
# Chooses item N of COUNT from a combo's list with the mouse.
choose_with_mouse() { # X Y N COUNT
  local height
  open_list "$1" "$2"
  height=$(xdotool getwindowgeometry --shell "$popup" | sed -n 's/^HEIGHT=//p')
  xdotool mousemove --window "$popup" 40 $((height * (2 * $3 - 1) / (2 * $4))) click 1
  close_list_after "at $1,$2"
}

# Saves the build list with "保存选择的配置" to the file $1 and sets text to it as UTF-8. The
# file name is selected in the dialog: a typed path replaces it. With a screenshot name as $2,
# the open dialog is shot.
save_build_list() { # FILE [SCREEN]
  local before dialog
  before=$(client_windows)
  click_at 770 433
  wait_for 60 window_since "$before" || fail "\"保存选择的配置\" opened no save dialog"
  dialog=$new_window
  [[ -z ${2:-} ]] || shot "$2"
  keys_to_id "$dialog" type --delay 20 "$1" || fail "could not type into the save dialog"
  keys_to_id "$dialog" key Return || fail "could not confirm the save dialog"
  wait_for 60 test -s "$1" || fail "the build list was not saved"
  text=$(iconv -f GBK -t UTF-8 "$1") || fail "the build list is not code page 936 text"
}
