#!/bin/sh
# A task file that fails must not pass for a success: the program has to exit
# with status 1, leave TASK.out empty and say so on one line of standard error,
# with the system's reason.
#
# usage: failed_io.sh PROGRAM TASK INPUT output|input
#   output: TASK.out a directory, then a link to the full device /dev/full.
#   input:  a read of TASK.in fails in the middle of the file. strace's fault
#           injection fails the second read(2) of the file with EIO; the first
#           has brought 64 KiB of white space, and the numbers of INPUT lie
#           behind it. With no strace that can trace here, exit status 77: skipped.
set -u
[ $# -eq 4 ] || { echo "usage: failed_io.sh PROGRAM TASK INPUT output|input" >&2; exit 2; }
prog=$1 task=$2 input=$3 mode=$4
case $prog in /*) ;; *) prog=$(pwd)/$prog ;; esac
root=$(mktemp -d "${TMPDIR:-/tmp}/failed_io.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
passed=0 failed=0

# check NAME EXPECTED_LINE [COMMAND...]: runs the program (behind COMMAND, if
# any) in $root/NAME, set up by the caller.
check() {
  name=$1 line=$2
  shift 2
  dir=$root/$name
  (cd "$dir" && exec "$@" "$prog" </dev/null >/dev/null 2>"$root/$name.stderr")
  status=$?
  if [ "$status" -eq 1 ] && [ "$(cat "$root/$name.stderr")" = "$line" ] && [ "$(wc -l <"$root/$name.stderr")" -eq 1 ] &&
    { [ "$mode" = output ] || { [ -f "$dir/$task.out" ] && [ ! -s "$dir/$task.out" ]; }; }; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s:\n  expected: exit status 1, an empty %s.out and the line: %s\n' "$name" "$task" "$line"
    printf '  got:      exit status %s, %s and standard error (%s lines):\n' "$status" \
      "$(if [ ! -f "$dir/$task.out" ]; then echo "no $task.out"; else echo "$(wc -c <"$dir/$task.out" | tr -d ' ') bytes in $task.out"; fi)" \
      "$(wc -l <"$root/$name.stderr" | tr -d ' ')"
    sed 's/^/    /' "$root/$name.stderr"
  fi
}

case $mode in
  output)
    mkdir "$root/directory" && cp "$input" "$root/directory/$task.in" && mkdir "$root/directory/$task.out" || exit 2
    check directory "$task: cannot create $task.out: Is a directory"
    if [ -c /dev/full ]; then
      mkdir "$root/full" && cp "$input" "$root/full/$task.in" && ln -s /dev/full "$root/full/$task.out" || exit 2
      check full "$task: cannot write $task.out: No space left on device"
    else
      echo "no /dev/full here: the full device is not tried"
    fi ;;
  input)
    if ! strace -o /dev/null true 2>"$root/strace.log"; then
      echo "skipped: no strace that can trace here ($(head -n 1 "$root/strace.log"))"
      exit 77
    fi
    mkdir "$root/mid-file" || exit 2
    { head -c 65536 /dev/zero | tr '\0' ' ' && cat "$input"; } >"$root/mid-file/$task.in" || exit 2
    # -P counts only the reads of TASK.in, none of the loader's or a sanitizer's;
    # LeakSanitizer cannot work under a tracer.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    check mid-file "$task: cannot read $task.in: Input/output error" \
      strace -o /dev/null -P "$root/mid-file/$task.in" -e trace=read -e inject=read:error=EIO:when=2 ;;
  *) echo "failed_io.sh: no mode $mode" >&2; exit 2 ;;
esac

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
