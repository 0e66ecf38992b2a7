# shellcheck shell=bash
# Shared by the end-to-end tests whose server publishes a second price list: the demo's site with
# a catalogue of its own, edited and republished while the client is stopped. Sourced after
# desktop.sh.

# Copies the demo's site and catalogue (from the data folder $1) to $work/site; sets site and
# catalogue.
copy_demo_site() { # DEMO_DATA
  site="$work/site"
  catalogue="$site/catalogue"
  mkdir -p "$site"
  cp -r "$1/demo-server/." "$site/"
  cp -r "$1/demo-catalogue" "$catalogue"
}

# Sets the catalogue's version to $1, then edits it by triples of TABLE MATCH COLUMN=VALUE: in
# every row of the table that MATCH selects ("COLUMN=VALUE", several joined with "&") the column
# takes the value. Fails when a MATCH selects no row.
edit_catalogue() { # VERSION [TABLE MATCH SET]...
  python3 - "$catalogue" "$@" <<'PY'
import csv, pathlib, sys
folder, version, edits = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
def edit(table, match, setting):
    path = folder / f"{table}.csv"
    rows = list(csv.reader(path.open(encoding="utf-8", newline="")))
    header = rows[0]
    column, value = setting.split("=", 1)
    wanted = [part.split("=", 1) for part in match.split("&")] if match != "-" else []
    edited = 0
    for row in rows[1:]:
        if all(row[header.index(key)] == want for key, want in wanted):
            row[header.index(column)] = value
            edited += 1
    if not edited:
        sys.exit(f"no row of {table} with {match}")
    with path.open("w", encoding="utf-8", newline="") as out:
        csv.writer(out, lineterminator="\n").writerows(rows)
edit("vemtudat", "-", f"数据库={version}")
for at in range(0, len(edits), 3):
    edit(*edits[at:at + 3])
PY
}

# Republishes the edited catalogue with tarvelo-admin $1 and starts the client again with a fresh
# login (a remembered one would be typed over).
republish_and_log_in() { # TARVELO_ADMIN
  "$1" republish --root "$work/server" "$catalogue" >"$work/republish.log" 2>&1 ||
    fail "the server did not republish the catalogue"
  rm -f "$program_folder/vemtudat.dat"
  start_client
  log_in_as_demo
}
