#!/usr/bin/env bash
# The libraries the client takes in, on a real X display against the demo reference server. Its
# program file needs none that the start can do without: not libcurl with the TLS and HTTP
# libraries that come with it, not the Access reader of the converter process. The HTTP transfers
# come as the program's own module once the first request is made: the demo member logs in, the
# price database arrives through the module and opens, and the Access reader has still not been
# loaded by the client.
# Usage: start_libraries_test.sh TARVELO CONVERTER TARVELO_ADMIN
set -euo pipefail

client_build=$1
converter=$2
admin=$3
work=$(mktemp -d)
program_folder="$work/program"
server_pid=
trap stop_programs EXIT

# shellcheck source=tests/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"

# The files of the libraries that only the HTTP module brings (libcurl and its TLS, HTTP and
# directory libraries), and of the Access reader.
http_libraries='/lib(curl|nghttp2|rtmp|ssh2|psl|ssl|crypto|gnutls|ldap|lber|sasl2)[.-]'
access_reader='/libmdb[.-]'

install_client "$client_build" "$converter"
start_libraries=$(ldd "$program_folder/tarvelo")
if grep -E "$http_libraries|$access_reader" <<<"$start_libraries"; then
  fail "the program file needs the libraries above at its start"
fi

start_demo_server "$admin"
start_client
log_in_as_demo
wait_for 60 database_opened || fail "the price database did not arrive and open"

maps=$(<"/proc/$client_pid/maps")
grep -q 'tarvelo-http\.so' <<<"$maps" || fail "the download ran without the HTTP module"
grep -Eq '/libcurl[.-]' <<<"$maps" || fail "the HTTP module runs without libcurl"
if grep -E "$access_reader" <<<"$maps"; then
  fail "the client loaded the Access reader, which only the converter process needs"
fi
