#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and stops the display afterwards. The X server
# picks a free display number itself (-displayfd): xvfb-run -a guesses one from lock files and can
# pick the number of a server that is still going away, whose clients then cannot connect.
# Usage: with_x_display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -euo pipefail

screen=$1
shift
folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT

# The server writes its display number, and a line end, once it accepts clients.
for _ in $(seq 600); do
  [[ $(wc -l <"$folder/display") -ge 1 ]] && break
  kill -0 "$server" 2>/dev/null || { cat "$folder/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
number=$(head -n 1 "$folder/display")
[[ -n $number ]] || { echo "with_x_display.sh: the X server did not start" >&2; exit 1; }
# Everything the command starts draws on this display, whatever platform the caller chose.
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
