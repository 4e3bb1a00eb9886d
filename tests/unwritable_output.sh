#!/bin/sh
# An answer that cannot be written must not pass for a success: with TASK.out
# leading to a full device, the program has to exit with status 1 and say so
# on one line of standard error.
#
# usage: unwritable_output.sh PROGRAM TASK INPUT
set -u
prog=$1 task=$2 input=$3
[ -c /dev/full ] || { echo "no /dev/full here: skipped"; exit 77; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/full.XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
cp "$input" "$dir/$task.in" && ln -s /dev/full "$dir/$task.out" || exit 2
(cd "$dir" && exec "$prog" </dev/null >/dev/null 2>"$dir/stderr")
status=$?
if [ "$status" -ne 1 ] || [ "$(wc -l <"$dir/stderr")" -ne 1 ]; then
  echo "FAIL: exit status $status, standard error:"
  cat "$dir/stderr"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
