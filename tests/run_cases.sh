#!/bin/sh
# Runs golden cases the way a judge runs a program: each case in a fresh scratch
# folder that holds TASK.in, the program started there with no arguments and no
# standard input, then TASK.out compared byte for byte and the exit status checked.
#
# usage: run_cases.sh PROGRAM TASK SOURCE...
#
# A SOURCE is a folder of cases or a table file.
# - In a folder, case NAME is NAME.out (the expected bytes of TASK.out) with,
#   optionally, NAME.in (absent: the program finds no input file) and
#   NAME.status (the expected exit status; 0 when absent).
# - A table holds a case per line, NAME|INPUT|EXPECTED or NAME|INPUT|EXPECTED|STATUS,
#   where INPUT and EXPECTED are printf %b strings (\n is a newline, \t a tab).
#   Blank lines and lines that start with # are skipped.
# Exit status 0 also requires silence on standard error; any other status is a
# refusal, which requires an empty TASK.out and exactly one line on standard error.
# A malformed row or file (a status that is no number from 0 to 255, a wrong
# number of fields, an .in or .status with no .out) fails, naming file and line.
# Each run is killed after CASE_TIME_LIMIT seconds (default 10) and fails as a time-out.
#
# CASES_CRLF="out" expects CRLF line ends in TASK.out, as a program writes its
# text files on Windows; CASES_CRLF="in out" gives it CRLF line ends in TASK.in too.
set -u
crlf=" ${CASES_CRLF-} "
[ $# -ge 3 ] || { echo "usage: run_cases.sh PROGRAM TASK SOURCE..." >&2; exit 2; }
prog=$1 task=$2
shift 2
case $prog in /*) ;; *) prog=$(pwd)/$prog ;; esac
[ -x "$prog" ] || { echo "run_cases.sh: no program at $prog" >&2; exit 2; }
limit=${CASE_TIME_LIMIT:-10}
killer=
! command -v timeout >/dev/null 2>&1 || killer="timeout -k 1 $limit"

. "$(dirname "$0")/cases_lib.sh"

root=$(mktemp -d "${TMPDIR:-/tmp}/cases.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
passed=0 failed=0 n=0

# with_crlf in|out FILE: FILE, or a copy with each LF made CRLF when CASES_CRLF
# names that side (sed -z, GNU sed's whole-file mode, keeps a missing last LF missing).
with_crlf() {
  case $crlf in
    *" $1 "*) [ -z "$2" ] || { sed -z 's/\n/\r\n/g' "$2" >"$root/crlf.$1" && echo "$root/crlf.$1"; } ;;
    *) echo "$2" ;;
  esac
}

# run_case NAME INPUT_FILE_OR_EMPTY EXPECTED_FILE STATUS ORIGIN
# ORIGIN says where the case is written: its row, or its files.
run_case() {
  set -- "$1" "$(with_crlf in "$2")" "$(with_crlf out "$3")" "$4" "$5"
  n=$((n + 1))
  dir=$root/$n
  mkdir "$dir" || exit 2
  [ -z "$2" ] || cp "$2" "$dir/$task.in"
  # shellcheck disable=SC2086
  (cd "$dir" && exec $killer "$prog" </dev/null >"$root/$n.stdout" 2>"$root/$n.stderr")
  got=$?
  why=
  if [ -n "$killer" ] && { [ "$got" -eq 124 ] || [ "$got" -eq 137 ]; }; then
    why="time-out, killed after $limit s"
  elif [ "$got" -ne "$4" ]; then
    why="exit status $got, expected $4"
  elif [ ! -f "$dir/$task.out" ]; then
    why="no $task.out"
  elif ! cmp -s "$3" "$dir/$task.out"; then
    why="$task.out differs"
  elif [ -s "$root/$n.stdout" ]; then
    why="wrote to the original standard output"
  elif [ "$4" -eq 0 ] && [ -s "$root/$n.stderr" ]; then
    why="wrote to standard error on success"
  elif [ "$4" -ne 0 ] && { [ "$(wc -l <"$root/$n.stderr")" -ne 1 ] || [ "$(wc -c <"$root/$n.stderr")" -le 1 ]; }; then
    why="a refusal must say one line on standard error"
  fi
  if [ -z "$why" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s: %s\n  %s\n' "$1" "$why" "$5"  # echo might expand the row's backslashes
    if [ -n "$2" ]; then show input "$2"; else echo "  input:          (no $task.in)"; fi
    show expected "$3"
    show actual "$dir/$task.out"
    echo "  exit status:    $got, expected $4"
    [ ! -s "$root/$n.stderr" ] || show "standard error" "$root/$n.stderr"
  fi
  rm -rf "$dir"
}

run_folder() {
  found=0
  for file in "$1"/*.in "$1"/*.status; do
    [ -f "$file" ] && [ ! -f "${file%.*}.out" ] || continue
    malformed "$file" "no $(basename "${file%.*}").out beside it, so the case never runs"
  done
  for out in "$1"/*.out; do
    [ -f "$out" ] || continue
    found=1
    base=${out%.out}
    status=0
    [ ! -f "$base.status" ] || status=$(cat "$base.status")
    is_status "$status" || { malformed "$base.status:1" "status \"$status\" is no number from 0 to 255"; continue; }
    input= files=$out
    [ ! -f "$base.in" ] || input=$base.in files="$base.in $out"
    [ ! -f "$base.status" ] || files="$files $base.status"
    run_case "$(basename "$1")/$(basename "$base")" "$input" "$out" "$status" "files:          $files"
  done
  [ $found -eq 1 ] || { echo "run_cases.sh: no cases in $1" >&2; exit 2; }
}

# table_row WHERE ROW NAME INPUT EXPECTED [STATUS]
table_row() {
  is_status "${6:-0}" || { malformed "$1" "status \"$6\" is no number from 0 to 255"; return; }
  printf '%b' "$4" >"$root/in"
  printf '%b' "$5" >"$root/expected"
  run_case "$(basename "$table"):${1##*:} $3" "$root/in" "$root/expected" "${6:-0}" "row:            $2"
}

for src in "$@"; do
  if [ -d "$src" ]; then
    run_folder "$src"
  elif [ -f "$src" ]; then
    table=$src
    for_rows "$table" 3 4 "NAME|INPUT|EXPECTED[|STATUS]" table_row
  else
    echo "run_cases.sh: no cases at $src" >&2; exit 2
  fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
