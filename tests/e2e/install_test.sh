#!/usr/bin/env bash
# The per-user install as a customer makes it, in a home folder of the test's own: scripts/install
# from the build tree, then the program started as the desktop entry's Exec line starts it, with
# ~/.local/bin on the PATH and no settings file, so the built-in defaults lead it to the demo
# server on its default ports. The demo member logs in; scripts/uninstall then leaves none of the
# installed files and all of the user's data. Screenshots go to SCREENS.
# The default ports are the point of the test: when another program holds one, it is skipped
# (status 77) rather than run against something else.
# Usage: install_test.sh TARVELO_ADMIN GRAB_SCREEN SCREENS SOURCE_DIR BUILD_DIR
set -euo pipefail

admin=$1
grab=$2
screens=$3
source_dir=$4
build_dir=$5
work=$(mktemp -d)
home="$work/home"
prefix="$home/.local"
server_pid=
client_pid=
stop() {
  if [[ -n $client_pid ]]; then kill "$client_pid" 2>/dev/null || true; fi
  if [[ -n $server_pid ]]; then kill "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop EXIT

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"

for port in 19750 19730 8080; do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "install_test.sh: port $port is taken by another program; skipped" >&2
    exit 77
  fi
done

mkdir -p "$screens" "$home"
shot() { "$grab" "$screens/install_$1.png" || fail "no screenshot $1"; }
# The user's own environment, as a fresh login has it: every folder under the new home. A command
# run with it in the background is itself the process $! names.
as_user=(env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u TARVELO_PROGRAM_FOLDER
  HOME="$home" PATH="$prefix/bin:$PATH")

"${as_user[@]}" TARVELO_BUILD_DIR="$build_dir" "$source_dir/scripts/install" --no-build \
  >"$work/install.log" 2>&1 || fail "scripts/install failed"
manifest="$prefix/lib/tarvelo/installed-files"
[[ -x $prefix/lib/tarvelo/Tarvelo.exe && -x $prefix/lib/tarvelo/tarvelo-pricedb-convert &&
  -x $prefix/bin/tarvelo && -f $manifest ]] ||
  fail "the install layout is incomplete"
installed=$(sed -n 's/^file //p' "$manifest")

desktop_file="$prefix/share/applications/tarvelo.desktop"
[[ -f $desktop_file ]] || fail "no desktop entry"
# The Exec line without its field codes (%f, %U, ...).
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file" | sed 's/ %[a-zA-Z]//g')
read -ra command <<<"$exec_line"
[[ ${#command[@]} -gt 0 ]] || fail "the desktop entry has no Exec line"

"${as_user[@]}" "$admin" serve --demo --root "$work/server" >"$work/server.log" 2>&1 &
server_pid=$!
server_ready() { grep -q ServerLink "$work/server.log"; }
wait_for 60 server_ready || fail "the reference server did not start on its default ports"

# Chromium's sandbox cannot run as root (as in CI); only then is it switched off.
if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
cd "$home"
"${as_user[@]}" "${command[@]}" >>"$work/client.log" 2>&1 &
client_pid=$!
settled_window "$main_title" "after the start from the desktop entry"
shot 1_started
log_in_as_demo
wait_for 60 has_window 广播新闻 || fail "no announcement after the login"
shot 2_logged_in
database="$home/.cache/tarvelo/temp/vemtukolvex.mdb"
wait_for 60 database_opened || fail "the price database did not arrive and open"
remembered="$prefix/lib/tarvelo/vemtudat.dat"
[[ -f $remembered ]] || fail "the login was not remembered in the program folder"

kill "$client_pid"
client_gone() { ! kill -0 "$client_pid" 2>/dev/null; }
wait_for 60 client_gone || fail "the client did not stop"
client_pid=
settings="$home/.config/tarvelo/tarvelo.ini"
mkdir -p "$(dirname "$settings")"
printf '[server]\nHost=localhost\n' >"$settings"

"${as_user[@]}" "$source_dir/scripts/uninstall" >"$work/uninstall.log" 2>&1 || fail "scripts/uninstall failed"
while IFS= read -r file; do
  [[ ! -e $file && ! -L $file ]] || fail "uninstall left $file"
done <<<"$installed"
[[ ! -e $manifest ]] || fail "uninstall left its list"
for folder in bin share/applications share/icons share/metainfo; do
  [[ ! -e $prefix/$folder ]] || fail "uninstall left the folder $folder it was made for"
done
for data in "$remembered" "$database" "$settings"; do
  [[ -f $data ]] || fail "uninstall removed the user's $data"
done
echo "install end to end: 1 passed, 0 failed"
