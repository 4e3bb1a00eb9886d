#!/bin/sh
# Runs a validator on a table of cases: each case in a fresh scratch folder that
# holds TASK.in, the validator started there with no standard input, then its
# output and exit status compared with the row.
#
# usage: run_validate.sh VALIDATOR TASK TABLE...
#
# A row is NAME|INPUT|EXPECTED|STATUS or NAME|INPUT|EXPECTED|STATUS|ARGS. INPUT
# becomes TASK.in and EXPECTED is the whole output, both printf %b strings (a |
# is \0174). ARGS, split at blanks, are the validator's arguments; without them
# it reads TASK.in. A verdict (status 0 or 1) and --help's text go to standard
# output, a usage error (status 2) and a file that cannot be read (status 3) to
# standard error; the other stream must stay empty. CRs are dropped from the
# output, which holds none of its own (a CR is white space, never part of a
# token shown), so that the CRLF line ends of a Windows build compare equal.
# Blank lines and lines that start with # are skipped; a malformed row (a wrong
# number of fields, a status that is no number) fails.
set -u
[ $# -ge 3 ] || { echo "usage: run_validate.sh VALIDATOR TASK TABLE..." >&2; exit 2; }
prog=$1 task=$2
shift 2
case $prog in /*) ;; *) prog=$(pwd)/$prog ;; esac
[ -x "$prog" ] || { echo "run_validate.sh: no validator at $prog" >&2; exit 2; }

. "$(dirname "$0")/cases_lib.sh"

root=$(mktemp -d "${TMPDIR:-/tmp}/validate.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
passed=0 failed=0

# validate_row WHERE ROW NAME INPUT EXPECTED STATUS [ARGS]
validate_row() {
  is_status "$6" || { malformed "$1" "status \"$6\" is no number from 0 to 255"; return; }
  status=$6 args=${7:-}
  rm -rf "$root/dir" && mkdir "$root/dir" || exit 2
  printf '%b' "$4" >"$root/dir/$task.in"
  printf '%b' "$5" >"$root/expected"
  # shellcheck disable=SC2086
  (cd "$root/dir" && exec "$prog" $args </dev/null >"$root/stdout" 2>"$root/stderr")
  got=$?
  for f in stdout stderr; do tr -d '\r' <"$root/$f" >"$root/$f.lf" && mv "$root/$f.lf" "$root/$f"; done
  said=$root/stdout quiet=$root/stderr
  [ "$status" -lt 2 ] || said=$root/stderr quiet=$root/stdout
  why=
  if [ "$got" -ne "$status" ]; then
    why="exit status $got, expected $status"
  elif ! cmp -s "$root/expected" "$said"; then
    why="output differs"
  elif [ -s "$quiet" ]; then
    why="wrote to the wrong stream"
  fi
  if [ -z "$why" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s %s: %s\n  row:            %s\n' "$1" "$3" "$why" "$2"  # echo might expand the row's backslashes
    show input "$root/dir/$task.in"
    show expected "$root/expected"
    show "standard output" "$root/stdout"
    show "standard error" "$root/stderr"
  fi
}

for table in "$@"; do
  [ -f "$table" ] || { echo "run_validate.sh: no table at $table" >&2; exit 2; }
  for_rows "$table" 4 5 "NAME|INPUT|EXPECTED|STATUS[|ARGS]" validate_row
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
