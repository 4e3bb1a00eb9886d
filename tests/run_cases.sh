#!/bin/sh
# Runs golden cases the way a judge runs a program: each case in a fresh scratch
# folder that holds TASK.in, the program started there with no arguments and no
# standard input, then TASK.out compared byte for byte and the exit status checked.
#
# usage: run_cases.sh PROGRAM TASK SOURCE...
#
# A SOURCE is a folder of cases or a table file.
# - In a folder, case NAME is NAME.out (the expected bytes of TASK.out) with,
#   optionally, NAME.in (absent: the program finds no input file), NAME.status
#   (the expected exit status; 0 when absent) and NAME.err (the exact bytes
#   standard error must hold; it needs a status other than 0).
# - A table holds a case per line, NAME|INPUT|EXPECTED, NAME|INPUT|EXPECTED|STATUS
#   or NAME|INPUT|EXPECTED|STATUS|STDERR, where INPUT, EXPECTED and STDERR are
#   printf %b strings (\n is a newline, \t a tab). STDERR, when given, is the
#   exact bytes standard error must hold, and needs a STATUS other than 0.
#   Blank lines and lines that start with # are skipped. Two INPUT values stand
#   for an input file that is there but cannot be read:
#     <directory>        TASK.in is an empty directory
#     <unreadable>BYTES  TASK.in holds BYTES, but the program may not read it:
#                        the file has mode 000 and, when this runs as root, the
#                        program runs as user and group 65534 through setpriv;
#                        it runs from a copy in the case's folder, since that
#                        user may not enter the folders above the program
#   (an input that truly begins with one of them writes its < as \0074).
# Exit status 0 also requires silence on standard error; any other status is a
# refusal, which requires an empty TASK.out and exactly one line on standard error.
# A malformed row or file (a status that is no number from 0 to 255, a wrong
# number of fields, an .in, .status or .err with no .out, an expected standard
# error with status 0) fails, naming file and line.
# Each run is killed after CASE_TIME_LIMIT seconds (default 10) and fails as a time-out.
#
# CASES_CRLF="out" expects CRLF line ends in TASK.out and on standard error, as a
# program writes its text files on Windows; CASES_CRLF="in out" gives it CRLF
# line ends in TASK.in too.
# CASES_DIRECTORY_ERROR is the system's reason for a <directory> where it is not
# "Is a directory" (Windows does not open a directory: "Permission denied"); it
# then stands in that reason's place at the end of the expected standard error.
# CASES_NO_OTHER_USER, when set, says why no program can run here as a user who
# may not read the file (wine runs only as its prefix's owner): each <unreadable>
# row is then skipped with that reason, and the count of skipped rows is given.
# CASES_PROGRAM_FILES names the files beside the program that it runs (a
# wrapper's program), which go with it where it is copied.
set -u
crlf=" ${CASES_CRLF-} "
[ $# -ge 3 ] || { echo "usage: run_cases.sh PROGRAM TASK SOURCE..." >&2; exit 2; }
prog=$1 task=$2
shift 2
case $prog in /*) ;; *) prog=$(pwd)/$prog ;; esac
[ -x "$prog" ] || { echo "run_cases.sh: no program at $prog" >&2; exit 2; }
for f in ${CASES_PROGRAM_FILES-}; do
  [ -f "$(dirname "$prog")/$f" ] || { echo "run_cases.sh: no $f beside $prog" >&2; exit 2; }
done
limit=${CASE_TIME_LIMIT:-10}
killer=
! command -v timeout >/dev/null 2>&1 || killer="timeout -k 1 $limit"

. "$(dirname "$0")/cases_lib.sh"

root=$(mktemp -d "${TMPDIR:-/tmp}/cases.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
passed=0 failed=0 skipped=0 n=0

# Who runs an <unreadable> case: root reads any file, so it runs the program as
# another user; anyone else cannot read a file of mode 000.
other_user= no_other_user=${CASES_NO_OTHER_USER-}
if [ -z "$no_other_user" ] && [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null 2>&1; then other_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
  else no_other_user="this runs as root, and there is no setpriv (util-linux) to run the program as another user"; fi
fi

# with_crlf in|out FILE NAME: FILE, or a copy $root/NAME with each LF made CRLF when
# CASES_CRLF names that side (sed -z, GNU sed's whole-file mode, keeps a missing last LF missing).
with_crlf() {
  case $crlf in
    *" $1 "*) [ -z "$2" ] || { sed -z 's/\n/\r\n/g' "$2" >"$root/$3" && echo "$root/$3"; } ;;
    *) echo "$2" ;;
  esac
}

# run_case NAME KIND INPUT_FILE EXPECTED_FILE STATUS ORIGIN STDERR_FILE
# KIND is file, missing, directory or unreadable (INPUT_FILE holds the bytes of
# a file or an unreadable one); ORIGIN says where the case is written, its row or
# its files; an empty STDERR_FILE leaves the text of standard error unchecked.
run_case() {
  kind=$2 err=$7
  if [ -n "$err" ] && [ "$kind" = directory ] && [ -n "${CASES_DIRECTORY_ERROR-}" ]; then
    sed "s/: Is a directory\$/: $CASES_DIRECTORY_ERROR/" "$err" >"$root/here.err" && err=$root/here.err
  fi
  set -- "$1" "$(with_crlf in "$3" crlf.in)" "$(with_crlf out "$4" crlf.out)" "$5" "$6" "$(with_crlf out "$err" crlf.err)"
  if [ "$kind" = unreadable ] && [ -n "$no_other_user" ]; then
    skipped=$((skipped + 1))
    printf 'SKIP %s: the program cannot run as a user who may not read %s.in: %s\n' "$1" "$task" "$no_other_user"
    return
  fi
  n=$((n + 1))
  dir=$root/$n
  mkdir "$dir" || exit 2
  as= run=$prog
  case $kind in
    file) cp "$2" "$dir/$task.in" ;;
    directory) mkdir "$dir/$task.in" ;;
    unreadable)
      cp "$2" "$dir/$task.in" && chmod 000 "$dir/$task.in" && chmod 777 "$dir" && as=$other_user
      mkdir "$dir/program" || exit 2
      for f in "$(basename "$prog")" ${CASES_PROGRAM_FILES-}; do
        cp "$(dirname "$prog")/$f" "$dir/program/" || exit 2
      done
      chmod -R a+rX "$dir/program" && run=./program/$(basename "$prog") ;;
  esac
  # shellcheck disable=SC2086
  (cd "$dir" && exec $killer $as "$run" </dev/null >"$root/$n.stdout" 2>"$root/$n.stderr")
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
  elif [ -n "$6" ] && ! cmp -s "$6" "$root/$n.stderr"; then
    why="standard error differs"
  fi
  if [ -z "$why" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s: %s\n  %s\n' "$1" "$why" "$5"  # echo might expand the row's backslashes
    case $kind in
      file) show input "$2" ;;
      missing) echo "  input:          (no $task.in)" ;;
      directory) echo "  input:          ($task.in is a directory)" ;;
      unreadable) show input "$2"; echo "                  (mode 000${as:+, the program run by $as})" ;;
    esac
    show expected "$3"
    show actual "$dir/$task.out"
    echo "  exit status:    $got, expected $4"
    [ -z "$6" ] || show "expected error" "$6"
    [ ! -s "$root/$n.stderr" ] || show "standard error" "$root/$n.stderr"
  fi
  rm -rf "$dir"
}

run_folder() {
  found=0
  for file in "$1"/*.in "$1"/*.status "$1"/*.err; do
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
    kind=missing input= files=$out err=
    [ ! -f "$base.in" ] || kind=file input=$base.in files="$base.in $out"
    [ ! -f "$base.status" ] || files="$files $base.status"
    [ ! -f "$base.err" ] || err=$base.err files="$files $base.err"
    [ -z "$err" ] || [ "$status" -ne 0 ] || { malformed "$base.err" "an expected standard error needs a status other than 0"; continue; }
    run_case "$(basename "$1")/$(basename "$base")" "$kind" "$input" "$out" "$status" "files:          $files" "$err"
  done
  [ $found -eq 1 ] || { echo "run_cases.sh: no cases in $1" >&2; exit 2; }
}

# table_row WHERE ROW NAME INPUT EXPECTED [STATUS [STDERR]]
table_row() {
  is_status "${6:-0}" || { malformed "$1" "status \"$6\" is no number from 0 to 255"; return; }
  [ -z "${7-}" ] || [ "$6" -ne 0 ] || { malformed "$1" "an expected standard error needs a status other than 0"; return; }
  case $4 in
    '<directory>') kind=directory ;;
    '<directory>'?*) malformed "$1" "nothing may follow <directory>"; return ;;
    '<unreadable>'*) kind=unreadable ;;
    *) kind=file ;;
  esac
  printf '%b' "${4#<unreadable>}" >"$root/in"
  printf '%b' "$5" >"$root/expected"
  err=
  [ -z "${7-}" ] || { err=$root/err && printf '%b' "$7" >"$err"; }
  run_case "$(basename "$table"):${1##*:} $3" "$kind" "$root/in" "$root/expected" "${6:-0}" "row:            $2" "$err"
}

for src in "$@"; do
  if [ -d "$src" ]; then
    run_folder "$src"
  elif [ -f "$src" ]; then
    table=$src
    for_rows "$table" 3 5 "NAME|INPUT|EXPECTED[|STATUS[|STDERR]]" table_row
  else
    echo "run_cases.sh: no cases at $src" >&2; exit 2
  fi
done

summary="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || summary="$summary, $skipped skipped"
echo "$summary"
[ "$failed" -eq 0 ]
