#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and stops the display afterwards. The X server
# picks a free display number itself (-displayfd): xvfb-run -a guesses one from lock files and can
# pick the number of a server that is still going away, whose clients then cannot connect.
# -noreset: by default the server resets whenever its last client leaves (the readiness probe
# below, every xdotool call), and a client that connects during that reset is refused.
# Usage: with_x_display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -euo pipefail

screen=$1
shift
folder=$(mktemp -d)
# The file exists before the server writes to it: the wait below reads it from the start.
: >"$folder/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT

say() { echo "with_x_display.sh: $*" >&2; }
# Polls a condition every tenth of a second for at most $1 seconds of the clock.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# The server writes its display number, and a line end, once it accepts clients.
announced() {
  [[ $(wc -l <"$folder/display") -ge 1 ]] && return 0
  kill -0 "$server" 2>/dev/null || { say "the X server stopped:"; cat "$folder/xvfb.log" >&2; exit 1; }
  return 1
}
wait_for 60 announced || { say "the X server announced no display within a minute"; exit 1; }
number=$(head -n 1 "$folder/display")
[[ $number =~ ^[0-9]+$ ]] || { say "the X server announced no display number: '$number'"; exit 1; }
# A client must get through before the test starts any.
answers() { DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; }
wait_for 60 answers || { say "display :$number does not answer"; exit 1; }
# Everything the command starts draws on this display, whatever platform the caller chose. A
# runtime folder of its own keeps its clients apart from any other client of the same user: one
# client per user runs.
runtime="$folder/runtime"
mkdir -m 700 "$runtime"
status=0
DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" "$@" || status=$?
# A failure that may be the display's own shows what the server said.
if ((status != 0)); then
  say "display :$number, the X server's log:"
  cat "$folder/xvfb.log" >&2
fi
exit "$status"
