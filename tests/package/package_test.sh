#!/bin/sh
# The problem packages' tests, run by CTest (tests/package/CMakeLists.txt).
#
# usage: package_test.sh MODE PACKAGE
#
#   same-bytes  the four packages written twice, into two folders, are the same
#               bytes, and each zip holds just its folder's files
#   judge       a package's input and output validators, built from the files
#               it holds, in the judge's interface: exit status 42 and 43, the
#               reason in the feedback folder, any other status for their own
#               failure
#   promises    package --check fails a package whose submissions sit in the
#               wrong folders, whose data a validator refuses and whose
#               problem.yaml has a key that judges do not know, and names each
set -u
[ $# -eq 2 ] || { echo "usage: package_test.sh MODE PACKAGE" >&2; exit 2; }
mode=$1 package=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/package_test.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

case $mode in
same-bytes)
  "$package" --out "$root/a" --zip >/dev/null 2>&1 || fail "package --out a failed"
  "$package" --out "$root/b" --zip >/dev/null 2>&1 || fail "package --out b failed"
  diff -r "$root/a" "$root/b" >"$root/diff" || { fail "two runs differ:"; head -20 "$root/diff"; }
  for task in icebergs dibbles brivane jumps; do
    [ -f "$root/a/$task/problem.yaml" ] || fail "$task: no problem.yaml"
    mkdir "$root/x-$task"
    (cd "$root/x-$task" && cmake -E tar xf "$root/a/$task.zip") || fail "$task.zip does not unpack"
    diff -r "$root/a/$task" "$root/x-$task" >"$root/diff" || { fail "$task.zip is not its folder:"; head -20 "$root/diff"; }
  done
  ;;
judge)
  "$package" --out "$root" icebergs dibbles >/dev/null 2>&1 || fail "package failed"
  cxx=${CXX:-c++}
  for task in icebergs dibbles; do
    $cxx -O2 -std=gnu++17 -o "$root/$task-validate" "$root/$task/input_validators/${task}_validate.cpp" || fail "$task: the input validator does not build"
    $cxx -O2 -std=gnu++17 -o "$root/$task-check" "$root/$task/output_validators/${task}_check.cpp" || fail "$task: the output validator does not build"
    for case in "$root/$task"/data/*/*.in; do
      "$root/$task-validate" <"$case" >/dev/null; s=$?
      [ $s -eq 42 ] || fail "$task: ${case#$root/} gives $s, not 42"
    done
  done
  # validate INPUT STATUS: the icebergs validator on INPUT (printf %b) exits with STATUS.
  validate() {
    printf '%b' "$1" | "$root/icebergs-validate" >"$root/out"; s=$?
    [ $s -eq "$2" ] || { fail "icebergs validator on \"$1\": status $s, not $2"; cat "$root/out"; }
  }
  validate '2\n0 0\n3 4\n' 42
  validate '2\n0 0\n3 4 \n' 43
  validate '2\n0 0\n3 4' 43
  validate '2\n0 0\n3\n' 43
  validate '' 43
  grep -q '^stdin:1:1: expected n, found end of file' "$root/out" || fail "the empty input's violation is not said: $(cat "$root/out")"
  # check TASK OUTPUT ANSWER STATUS [MESSAGE]: the output validator on OUTPUT against ANSWER
  # (printf %b both; the input is the sample's) exits with STATUS and says MESSAGE.
  check() {
    printf '%b' "$2" >"$root/output"
    printf '%b' "$3" >"$root/answer"
    rm -rf "$root/feedback" && mkdir "$root/feedback"
    "$root/$1-check" "$root/$1/data/sample/01-example.in" "$root/answer" "$root/feedback" <"$root/output" 2>"$root/err"; s=$?
    [ $s -eq "$4" ] || fail "$1 output validator on \"$2\" against \"$3\": status $s, not $4 ($(cat "$root/err"))"
    if [ -n "${5-}" ]; then
      [ "$(cat "$root/feedback/judgemessage.txt" 2>/dev/null)" = "$5" ] ||
        fail "$1 output validator on \"$2\": says \"$(cat "$root/feedback/judgemessage.txt" 2>/dev/null)\", not \"$5\""
    fi
  }
  check icebergs '5.0000000000\n' '5.0000000000\n' 42 'ok 5.0000000000'
  check icebergs '5.0000004\n' '5.0000000000\n' 42
  check icebergs '5.00001\n' '5.0000000000\n' 43
  check icebergs '5 5\n' '5.0000000000\n' 43 'expected one number, found 2 tokens: 5 5'
  check icebergs '' '5.0000000000\n' 43 'expected 5.0000000000, found no number'
  check dibbles '4' '4\n' 42
  check dibbles '+4\n' '4\n' 42
  check dibbles '3\n' '4\n' 43 'expected 4, found 3'
  check dibbles '4\n' 'x\n' 1
  # No feedback folder to write to: the validator's own failure, never a verdict.
  "$root/dibbles-check" "$root/dibbles/data/sample/01-example.in" "$root/dibbles/data/sample/01-example.ans" "$root/nosuch" \
    <"$root/dibbles/data/sample/01-example.ans" 2>/dev/null; s=$?
  [ $s -ne 42 ] && [ $s -ne 43 ] || fail "dibbles output validator without a feedback folder: status $s"
  "$root/dibbles-check" "$root/dibbles/data/sample/01-example.in" "$root/dibbles/data/sample/01-example.ans" </dev/null 2>/dev/null; s=$?
  [ $s -ne 42 ] && [ $s -ne 43 ] || fail "dibbles output validator with two arguments: status $s"
  ;;
promises)
  "$package" --out "$root" brivane >/dev/null 2>&1 || fail "package failed"
  p=$root/brivane/submissions
  mv "$p/wrong_answer/wrong_bound.cpp" "$p/accepted/" && mv "$p/accepted/right_windows.cpp" "$p/wrong_answer/" &&
    mv "$p/run_time_error/wrong_table.cpp" "$p/time_limit_exceeded/" || exit 2
  printf '1  1 1 1 1\n' >"$root/brivane/data/secret/01-one-cell.in"
  printf 'timelimit: 1\n' >>"$root/brivane/problem.yaml"
  "$package" --check --jobs 4 "$root/brivane" >"$root/out" 2>&1; s=$?
  [ $s -eq 1 ] || fail "package --check: status $s, not 1"
  for want in 'accepted/wrong_bound .*BROKEN PROMISE: not accepted on every case' \
              'wrong_answer/right_windows .*BROKEN PROMISE: never rejected with W' \
              'time_limit_exceeded/wrong_table .*BROKEN PROMISE: never rejected with T' \
              'fault: data/secret/01-one-cell.in: input_validators/brivane_validate.cpp gives exit status 43' \
              'fault: problem.yaml: no such key timelimit' \
              'accepted/brivane .*slowest' \
              '3 broken promises, 2 faults$'; do
    grep -q "$want" "$root/out" || fail "package --check does not say: $want"
  done
  [ $failed -eq 0 ] || cat "$root/out"
  ;;
*) echo "package_test.sh: no mode $mode" >&2; exit 2 ;;
esac
[ $failed -eq 0 ] && echo "package_test.sh $mode: passed"
exit $failed
