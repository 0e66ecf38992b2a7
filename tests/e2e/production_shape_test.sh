#!/usr/bin/env bash
# The production shape: nginx serves the publication as plain files and the reference server
# runs beside it with no web host of its own. The client logs in against that pair on a real X
# display: the announcement opens and the price database arrives from nginx and is opened. A
# screenshot of each step goes to SCREENS. Run on an X display (with_x_display.sh).
# Usage: production_shape_test.sh TARVELO CONVERTER TARVELO_ADMIN GRAB_SCREEN SCREENS
set -euo pipefail

client_build=$1
converter=$2
admin=$3
grab=$4
screens=$5
here=$(dirname "$0")
work=$(mktemp -d)
program_folder="$work/program"
server_pid=
nginx_pid=
cleanup() {
  if [[ -n $nginx_pid ]]; then kill "$nginx_pid" 2>/dev/null || true; fi
  stop_programs
}
trap cleanup EXIT

# shellcheck source=tests/e2e/desktop.sh
source "$here/desktop.sh"

mkdir -p "$screens"
install_client "$client_build" "$converter"
shot() { "$grab" "$screens/production_e2e_$1.png" || fail "no screenshot $1"; }

# nginx's workers drop to this user when started as root; they read the publication.
user_line=
[[ $(id -u) == 0 ]] && user_line="user root;"
# nginx on a loopback port that nothing listens on; sets url. Another program can take the port
# before nginx binds it: nginx then stops at once, and the caller tries another port.
start_nginx() {
  local port=$((20000 + RANDOM % 40000))
  if (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then return 1; fi
  url="http://127.0.0.1:$port"
  sed -e "s|@WORK@|$work|g" -e "s|@PUBLICATION@|$work/publication|g" -e "s|@PORT@|$port|g" \
    -e "s|@USER@|$user_line|" "$here/nginx_publication.conf" >"$work/nginx.conf"
  nginx -c "$work/nginx.conf" -e "$work/nginx-error.log" >>"$work/nginx.log" 2>&1 &
  nginx_pid=$!
  wait_for 60 nginx_answers_or_stopped
  nginx_running && return 0
  nginx_pid=
  return 1
}
nginx_running() { kill -0 "$nginx_pid" 2>/dev/null; }
nginx_answers_or_stopped() {
  ! nginx_running || [[ $(curl -s -o /dev/null -w '%{http_code}' "$url/") != 000 ]]
}
nginx_started() {
  for _ in $(seq 20); do start_nginx && return 0; done
  return 1
}
nginx_started || fail "nginx did not start on a free port"

"$admin" serve --demo --root "$work/server" --server-port 0 --chat-port 0 \
  --no-web-host --publish-dir "$work/publication" --public-url "$url" \
  --client-config "$work/client.ini" >"$work/server.log" 2>&1 &
server_pid=$!
server_ready() { grep -q ServerLink "$work/server.log" && [[ -s $work/client.ini ]]; }
wait_for 60 server_ready || fail "the reference server did not start"
grep -q "Web host outside, at $url/" "$work/server.log" || fail "the server runs a web host itself"

published() { curl -fsS -o /dev/null "$url/vemtusj.txt"; }
wait_for 60 published || fail "nginx does not serve the publication"
curl -fsS "$url/vemtusj.txt" | grep -q "$url/pcdiy/data/vemtukolvex.mdb" ||
  fail "the manifest does not point at nginx"
[[ $(curl -s --path-as-is -o /dev/null -w '%{http_code}' "$url/../server/accounts.sqlite") != 200 ]] ||
  fail "nginx serves something outside the publication"

start_client
shot 1_started
log_in_as_demo
wait_for 60 has_window 广播新闻 || fail "no announcement after the login"
shot 2_logged_in

wait_for 60 database_opened || fail "the price database did not arrive from nginx and open"
cmp -s "$database" "$work/publication/pcdiy/data/vemtukolvex.mdb" ||
  fail "the database is not the published one"
shot 3_database
echo "production shape end to end: 1 passed, 0 failed"
