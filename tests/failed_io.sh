#!/bin/sh
# An answer that cannot be written must not pass for a success: with TASK.out
# a directory, or leading to a full device, the program has to exit with status
# 1 and say so on one line of standard error, with the system's reason.
#
# usage: unwritable_output.sh PROGRAM TASK INPUT
set -u
[ $# -eq 3 ] || { echo "usage: unwritable_output.sh PROGRAM TASK INPUT" >&2; exit 2; }
prog=$1 task=$2 input=$3
case $prog in /*) ;; *) prog=$(pwd)/$prog ;; esac
root=$(mktemp -d "${TMPDIR:-/tmp}/unwritable.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
passed=0 failed=0

# check NAME EXPECTED_LINE: runs the program in $root/NAME, set up by the caller.
check() {
  dir=$root/$1
  (cd "$dir" && exec "$prog" </dev/null >/dev/null 2>"$root/$1.stderr")
  status=$?
  if [ "$status" -eq 1 ] && [ "$(cat "$root/$1.stderr")" = "$2" ] && [ "$(wc -l <"$root/$1.stderr")" -eq 1 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s:\n  expected: exit status 1 and the line: %s\n' "$1" "$2"
    printf '  got:      exit status %s and standard error (%s lines):\n' "$status" "$(wc -l <"$root/$1.stderr" | tr -d ' ')"
    sed 's/^/    /' "$root/$1.stderr"
  fi
}

mkdir "$root/directory" && cp "$input" "$root/directory/$task.in" && mkdir "$root/directory/$task.out" || exit 2
check directory "$task: cannot create $task.out: Is a directory"

if [ -c /dev/full ]; then
  mkdir "$root/full" && cp "$input" "$root/full/$task.in" && ln -s /dev/full "$root/full/$task.out" || exit 2
  check full "$task: cannot write $task.out: No space left on device"
else
  echo "no /dev/full here: the full device is not tried"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
