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

root=$(mktemp -d "${TMPDIR:-/tmp}/cases.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
passed=0 failed=0 n=0

show() { # a file's bytes, escapes visible, cut after 12 lines
  if [ -f "$2" ]; then
    echo "  $1 ($(wc -c <"$2" | tr -d ' ') bytes):"
    od -An -c "$2" | sed -n '1,12p'
  else
    echo "  $1: (no file)"
  fi
}

# with_crlf in|out FILE: FILE, or a copy with each LF made CRLF when CASES_CRLF
# names that side (sed -z, GNU sed's whole-file mode, keeps a missing last LF missing).
with_crlf() {
  case $crlf in
    *" $1 "*) [ -z "$2" ] || { sed -z 's/\n/\r\n/g' "$2" >"$root/crlf.$1" && echo "$root/crlf.$1"; } ;;
    *) echo "$2" ;;
  esac
}

# run_case NAME INPUT_FILE_OR_EMPTY EXPECTED_FILE STATUS
run_case() {
  set -- "$1" "$(with_crlf in "$2")" "$(with_crlf out "$3")" "$4"
  n=$((n + 1))
  dir=$root/$n
  mkdir "$dir" || exit 2
  [ -z "$2" ] || cp "$2" "$dir/$task.in"
  (cd "$dir" && exec "$prog" </dev/null >"$root/$n.stdout" 2>"$root/$n.stderr")
  got=$?
  why=
  if [ "$got" -ne "$4" ]; then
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
    echo "FAIL $1: $why"
    if [ -n "$2" ]; then show input "$2"; else echo "  input: (no $task.in)"; fi
    show expected "$3"
    show actual "$dir/$task.out"
    [ ! -s "$root/$n.stderr" ] || { echo "  standard error:"; sed -n '1,5p' "$root/$n.stderr"; }
  fi
  rm -rf "$dir"
}

run_folder() {
  found=0
  for out in "$1"/*.out; do
    [ -f "$out" ] || continue
    found=1
    base=${out%.out}
    status=0
    [ ! -f "$base.status" ] || status=$(cat "$base.status")
    input=
    [ ! -f "$base.in" ] || input=$base.in
    run_case "$(basename "$1")/$(basename "$base")" "$input" "$out" "$status"
  done
  [ $found -eq 1 ] || { echo "run_cases.sh: no cases in $1" >&2; exit 2; }
}

run_table() {
  line=0
  while IFS= read -r row || [ -n "$row" ]; do
    line=$((line + 1))
    case $row in ''|'#'*) continue ;; esac
    old=$IFS
    IFS='|'
    # shellcheck disable=SC2086
    set -f; set -- $row; set +f
    IFS=$old
    if [ $# -lt 3 ] || [ $# -gt 4 ]; then
      echo "run_cases.sh: $table:$line: want NAME|INPUT|EXPECTED[|STATUS]" >&2; exit 2
    fi
    printf '%b' "$2" >"$root/in"
    printf '%b' "$3" >"$root/expected"
    run_case "$(basename "$table"):$1" "$root/in" "$root/expected" "${4:-0}"
  done <"$table"
}

for src in "$@"; do
  if [ -d "$src" ]; then
    run_folder "$src"
  elif [ -f "$src" ]; then
    table=$src
    run_table
  else
    echo "run_cases.sh: no cases at $src" >&2; exit 2
  fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
