#!/usr/bin/env bash
# The whole self-update on a real X display: the demo reference server offers an unsigned build,
# which it signs with the key in its root and whose public key it writes into the client settings;
# the installed client asks, is answered "Yes", downloads, checks the signature, swaps itself and
# starts the new build with the same settings file, which asks again (it reaches the same
# server). Run on an X display (with_x_display.sh); needs xdotool. Usage: self_update_test.sh TARVELO TARVELO_ADMIN
set -euo pipefail

client_build=$1
admin=$2
work=$(mktemp -d)
program_folder="$work/program folder"
server_pid=
cleanup() {
  pkill -f "$program_folder/Tarvelo.exe" 2>/dev/null || true
  if [[ -n $server_pid ]]; then kill "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"

# The question box is titled with the program name alone.
has_question_box() { has_window Tarvelo; }
answer_question() { keys_to Tarvelo key "$1"; }

mkdir -p "$program_folder" "$work/server"
cp "$client_build" "$program_folder/Tarvelo.exe"
cp "$client_build" "$work/new build"

"$admin" serve --demo --root "$work/server" --server-port 0 --chat-port 0 --http-port 0 \
  --client-config "$work/client.ini" --offer-update "$work/new build" >"$work/server.log" 2>&1 &
server_pid=$!
server_ready() { grep -q ServerLink "$work/server.log" && [[ -s $work/client.ini ]]; }
wait_for 60 server_ready || fail "the reference server did not start"
grep -q "^UpdatePublicKey=[0-9a-f]\{64\}$" "$work/client.ini" ||
  fail "the client settings do not trust the server's signing key"

# A relative settings path: the new build still finds it from the program folder.
(cd "$work" && "$program_folder/Tarvelo.exe" --config client.ini \
  >"$work/client.log" 2>&1) &
old_client=$!
wait_for 60 has_question_box || fail "the installed client did not offer the update"
answer_question Return

old_client_gone() { ! kill -0 "$old_client" 2>/dev/null; }
wait_for 120 old_client_gone || fail "the old client did not close for the swap"
# The new program file is the offered build with the server's signature after it.
swapped() {
  [[ ! -e $program_folder/updat.bat && ! -e $program_folder/vemtudiy.dat ]] &&
    cmp -s -n "$(stat -c %s "$work/new build")" "$work/new build" "$program_folder/Tarvelo.exe" &&
    "$admin" verify --config "$work/client.ini" "$program_folder/Tarvelo.exe" >/dev/null 2>&1
}
wait_for 60 swapped || fail "the program file was not replaced by the signed build"

# The new build has the same build number, so it reads the manifest and asks again.
wait_for 60 has_question_box || fail "the new build did not start against the same server"
answer_question Escape
wait_for 60 has_main_window || fail "the new build shows no main window after \"No\""
echo "self-update end to end: 1 passed, 0 failed"
