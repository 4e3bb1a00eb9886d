#!/bin/sh
# The problem packages' tests, run by CTest (tests/package/CMakeLists.txt).
#
# usage: package_test.sh MODE PACKAGE [BUILD SOURCE]
#
#   same-bytes  the packages of each format written twice, into two folders,
#               are the same bytes, and each zip holds just its folder's
#               files; each format keeps its files where it should
#   judge       a package's input and output validators, built from the files
#               it holds, in the judge's interface: exit status 42 and 43, the
#               reason in the feedback folder, any other status for their own
#               failure
#   promises    package --check fails a package whose submissions sit in the
#               wrong folders, whose data a validator refuses and whose
#               problem.yaml has a key that judges do not know, and names each
#   junk        package --check blames an input validator that takes anything
#               and an output validator that reads the first token only, for
#               the junk each lets through and for nothing else
#   formats     the same submissions judged by each format's folder rules: a
#               time limit that answers wrong elsewhere is kept in legacy and
#               broken in 2025-09, a Python 3 submission runs, a task-file
#               program is told why it fails, a legacy package without a
#               limit gets its judge's, and what 2025-09 does not allow
#               (a legacy folder, a legacy key, an invalid input a validator
#               accepts) is named
#   manifest    a manifest with a malformed or unknown row, a missing one, a
#               verdict a judge does not have or a case outside the canonical
#               layout is refused with its line and why
#   statement   with --pdf, the statement as problem.pdf where DOMjudge
#               imports it in each format, in the zip too, showing the
#               limits and the sample; skipped (77) without pdflatex
#   install     package installed from BUILD (cmake --install) writes and checks
#               packages with the checkout at SOURCE out of sight (a tmpfs over
#               it, in a namespace of its own); skipped (77) where none can be made
set -u
[ $# -ge 2 ] || { echo "usage: package_test.sh MODE PACKAGE [BUILD SOURCE]" >&2; exit 2; }
mode=$1 package=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/package_test.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

case $mode in
same-bytes)
  # jumps' three largest cases are 260 MB: its package is written once a format,
  # for where the files go, and the three others twice, for their bytes.
  for format in legacy 2025-09; do
    for run in a b; do
      "$package" --format $format --out "$root/$format-$run" --zip icebergs dibbles brivane >/dev/null 2>&1 ||
        fail "package --format $format ($run) failed"
    done
    diff -r "$root/$format-a" "$root/$format-b" >"$root/diff" || { fail "two runs of $format differ:"; head -20 "$root/diff"; }
    "$package" --format $format --out "$root/$format-a" jumps >/dev/null 2>&1 || fail "package --format $format jumps failed"
    for task in icebergs dibbles brivane; do
      mkdir "$root/x-$format-$task"
      (cd "$root/x-$format-$task" && cmake -E tar xf "$root/$format-a/$task.zip") || fail "$format $task.zip does not unpack"
      diff -r "$root/$format-a/$task" "$root/x-$format-$task" >"$root/diff" ||
        { fail "$format $task.zip is not its folder:"; head -20 "$root/diff"; }
    done
  done
  # Where each format keeps what: a path in jumps' legacy package and in its 2025-09 one (- for none).
  while read -r legacy current; do
    [ "$legacy" = - ] || [ -f "$root/legacy-a/jumps/$legacy" ] || fail "legacy: jumps has no $legacy"
    [ "$current" = - ] || [ -f "$root/2025-09-a/jumps/$current" ] || fail "2025-09: jumps has no $current"
    [ "$legacy" = - ] || [ "$legacy" = "$current" ] || [ ! -e "$root/2025-09-a/jumps/$legacy" ] || fail "2025-09: jumps has $legacy"
  done <<'EOF'
problem_statement/problem.en.tex statement/problem.en.tex
output_validators/jumps_check.cpp output_validator/jumps_check.cpp
data/secret/01-no-jumpers.desc data/secret/01-no-jumpers.yaml
.timelimit data/invalid_input/01-difference-one-beyond.in
domjudge-problem.ini -
EOF
  [ "$(cat "$root/legacy-a/jumps/.timelimit")" = 2 ] || fail "legacy .timelimit: $(cat "$root/legacy-a/jumps/.timelimit")"
  grep -q '^  time_limit: 2$' "$root/2025-09-a/jumps/problem.yaml" || fail "2025-09 problem.yaml has no limits.time_limit of 2"
  ! grep -q 'time_limit' "$root/legacy-a/jumps/problem.yaml" || fail "legacy problem.yaml has a time_limit, which its verifier refuses"
  # jumps' multiplier, from its manifest, is where each format's verifier reads it.
  grep -q '^  time_multiplier: 2$' "$root/legacy-a/jumps/problem.yaml" || fail "legacy problem.yaml has no time_multiplier of 2"
  grep -q '^    ac_to_time_limit: 2$' "$root/2025-09-a/jumps/problem.yaml" || fail "2025-09 problem.yaml has no ac_to_time_limit of 2"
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
  for ext in in ans; do cp "$root/brivane/data/secret/02-no-transpose.$ext" "$root/brivane/data/secret/99-again.$ext"; done
  cp "$p/accepted/right_search.cpp" "$p/wrong_answer/mine.cc"
  "$package" --check --jobs 4 "$root/brivane" >"$root/out" 2>&1; s=$?
  [ $s -eq 1 ] || fail "package --check: status $s, not 1"
  for want in 'accepted/wrong_bound.cpp .*BROKEN PROMISE: not accepted on every case' \
              'wrong_answer/right_windows.cpp .*BROKEN PROMISE: never rejected with W' \
              'time_limit_exceeded/wrong_table.cpp .*BROKEN PROMISE: first rejected with R, not T' \
              'fault: data/secret/01-one-cell.in: input_validators/brivane_validate.cpp gives exit status 43' \
              'fault: problem.yaml: no such key timelimit' \
              'accepted/brivane.cpp .*slowest' \
              'fault: data/secret/99-again.in: the same input as data/secret/02-no-transpose.in' \
              'fault: submissions/wrong_answer/mine.cc: no language this check runs' \
              '3 broken promises, 4 faults$'; do
    grep -q "$want" "$root/out" || fail "package --check does not say: $want"
  done
  [ $failed -eq 0 ] || cat "$root/out"
  ;;
junk)
  # A lax pair of validators in dibbles' package: an input validator that takes
  # anything, and an output validator that compares the first token only.
  "$package" --out "$root" dibbles >/dev/null 2>&1 || fail "package failed"
  p=$root/dibbles
  rm "$p"/input_validators/* "$p"/output_validators/*
  printf 'int main() { return 42; }\n' >"$p/input_validators/anything.cpp"
  cat >"$p/output_validators/first_token.cpp" <<'EOF'
#include <fstream>
#include <iostream>
#include <string>
int main(int, char** argv) {
  std::ifstream answer(argv[2]);
  std::string want, got;
  answer >> want;
  return std::cin >> got && got == want ? 42 : 43;
}
EOF
  "$package" --check --jobs 4 "$p" >"$root/out" 2>&1; s=$?
  [ $s -eq 1 ] || fail "package --check: status $s, not 1"
  for want in 'fault: data/sample/01-example.in with a doubled space: no input validator refuses it' \
              'fault: data/sample/01-example.in with an empty input: no input validator refuses it' \
              'fault: data/sample/01-example.in with binary bytes: no input validator refuses it' \
              'fault: data/sample/01-example with too many tokens: the output validator accepts it'; do
    grep -q "$want" "$root/out" || fail "package --check does not say: $want"
  done
  # The junk the first-token comparison does reject is not blamed on it.
  for clean in 'with an empty output' 'with a huge one' 'with binary bytes: the output'; do
    ! grep -q "$clean" "$root/out" || fail "package --check blames the output validator for what it rejects: $clean"
  done
  [ $failed -eq 0 ] || cat "$root/out"
  ;;
formats)
  # A time-limit submission in Python that spins on the sample and answers
  # wrong elsewhere; our program as it is, reading brivane.in and writing
  # brivane.out.
  for format in legacy 2025-09; do
    "$package" --format $format --out "$root/$format" brivane >/dev/null 2>&1 || fail "package --format $format failed"
    p=$root/$format/brivane/submissions
    printf 'import sys\nif sys.stdin.read().split()[:2] == ["5", "5"]:\n    while True:\n        pass\nprint(0)\n' \
      >"$p/time_limit_exceeded/spin.py"
    cp "$(dirname "$0")/../../brivane/brivane.cpp" "$p/accepted/task_files.cpp"
  done
  # Without a limit of its own, a legacy package gets its judge's: the slowest accepted times the multiplier.
  rm "$root/legacy/brivane/.timelimit" "$root/legacy/brivane/domjudge-problem.ini"
  p=$root/2025-09/brivane
  cp "$p/data/secret/01-one-cell.in" "$p/data/invalid_input/99-valid.in"
  mkdir "$p/problem_statement" && cp "$p/statement/problem.en.tex" "$p/problem_statement/"
  printf 'validation: custom\n' >>"$p/problem.yaml"
  for format in legacy 2025-09; do
    "$package" --check --jobs 4 "$root/$format/brivane" >"$root/$format.out" 2>&1
  done
  # FORMAT|WANT: package --check of that format's package says WANT.
  while IFS='|' read -r format want; do
    grep -q -- "$want" "$root/$format.out" || { fail "$format: package --check does not say: $want"; cat "$root/$format.out"; }
  done <<'EOF'
legacy|time_limit_exceeded/spin.py  *TA[AW]*  first rejected by 01-example: killed at the time limit$
2025-09|time_limit_exceeded/spin.py  *TA[AW]*  BROKEN PROMISE: a case rejected with W, which time_limit_exceeded never is
legacy|accepted/task_files.cpp .*BROKEN PROMISE: not accepted on every case; first rejected by 01-example: no standard output; it wrote brivane.out instead
2025-09|fault: data/invalid_input/99-valid.in: input_validators/brivane_validate.cpp accepts it
2025-09|fault: problem_statement/problem.en.tex: problem_statement/ is no folder of the 2025-09 format
2025-09|fault: problem.yaml: no such key validation
legacy|time limit 1.00 s of CPU (none given: the slowest accepted, [0-9.]* s, times 5, rounded up)
legacy|the limit a verifier would set here: the slowest accepted, [0-9.]* s, times 5, rounded up: [0-9.]* s
2025-09|the limit a verifier would set here: the slowest accepted, [0-9.]* s, times 5, rounded up: [0-9.]* s
2025-09|time limit 1.00 s of CPU, memory 1024 MiB
legacy|1 broken promise, 0 faults$
2025-09|2 broken promises, 3 faults$
EOF
  ;;
manifest)
  # A copy of what package reads for brivane, its manifest changed one row at a time.
  source=$4
  mkdir -p "$root/src/tests/brivane" "$root/src/examples"
  cp -r "$source/kit" "$source/brivane" "$root/src/" && cp "$source/examples/brivane.in" "$root/src/examples/" &&
    cp "$source/tests/brivane/validate.txt" "$root/src/tests/brivane/" || exit 2
  cp "$root/src/brivane/package.txt" "$root/manifest"
  "$package" --source "$root/src" --out "$root/out" brivane >"$root/log" 2>&1 || { fail "the copy does not package"; cat "$root/log"; }
  # ROW|WHAT PACKAGE SAYS: the manifest with ROW added (-TITLE: without its title row) is refused, status 2.
  while IFS='|' read -r row want; do
    if [ "$row" = -title ]; then grep -v '^title ' "$root/manifest"; else cat "$root/manifest" && printf '%s\n' "$row" | tr '!' '|'; fi \
      >"$root/src/brivane/package.txt"
    "$package" --source "$root/src" --out "$root/out" brivane >"$root/log" 2>&1; s=$?
    [ $s -eq 2 ] && grep -q -- "$want" "$root/log" || fail "manifest row \"$row\": status $s, not 2 with \"$want\": $(cat "$root/log")"
  done <<'EOF'
solution right_search files maybe|a verdict is accepted or a kind of failure, not maybe
solution right_search tabs accepted|a solution's style is stdio or files, not tabs
solution right_search files accepted ! nightly x|after a solution's row, want | sanitized
solution wrong_table files output-limit|wrong_table: a judge has no verdict for output-limit; leave it out
leave-out nobody ! why|no solution row for nobody above
time-limit fast|package.txt:[0-9]*: want a number
time-multiplier 0.5|want a number from 1
memory|want memory NUMBER
-title|no title row
shaky ! gen 1 n=5 nokey=1 ! why|unknown key nokey
shaky ! fetch it ! why|SOURCE is gen SEED KEY=VALUE..., file PATH or text BYTES
Shaky ! text 1 1 1 1 1\n ! why|a case's name is lower-case letters, digits and -
spaced ! text 1  1 1 1 1\n ! why|case [0-9]*-spaced (text 1  1 1 1 1\\n) is not in the canonical form
EOF
  ;;
statement)
  command -v pdflatex >/dev/null && command -v pdftotext >/dev/null ||
    { echo "package_test.sh statement: no pdflatex or pdftotext here; skipped"; exit 77; }
  for format in legacy 2025-09; do
    "$package" --format $format --out "$root/$format" --zip --pdf dibbles >"$root/log" 2>&1 || { fail "package --pdf $format failed"; cat "$root/log"; }
  done
  # Where DOMjudge imports the statement: problem.pdf in the statement folder, in the zip too.
  for at in legacy/dibbles/problem_statement 2025-09/dibbles/statement; do
    cmp -s "$root/$at/problem.pdf" "$root/${at%%/*}/dibbles.pdf" || fail "$at/problem.pdf is not the statement's PDF"
    mkdir "$root/x" && (cd "$root/x" && cmake -E tar xf "$root/${at%%/*}/dibbles.zip") || fail "${at%%/*}: dibbles.zip does not unpack"
    cmp -s "$root/x/${at#*/dibbles/}/problem.pdf" "$root/$at/problem.pdf" || fail "${at%%/*}: dibbles.zip has no ${at#*/dibbles/}/problem.pdf"
    rm -rf "$root/x"
  done
  # The PDF shows the manifest's limits and the sample's input beside its answer.
  pdftotext -layout "$root/legacy/dibbles.pdf" "$root/text" || fail "pdftotext failed"
  for want in 'Time limit: 1 second' 'Memory limit: 1024 MiB' 'Sample Input 1  *Sample Output 1' '^ *7 5  *4$' '^ *4 2 6 1 3 1 5$'; do
    grep -q -- "$want" "$root/text" || fail "the statement does not show: $want"
  done
  ;;
install)
  build=$3 source=$4
  unshare -Urm true 2>/dev/null || { echo "package_test.sh install: no namespace of its own can be made here; skipped"; exit 77; }
  cmake --install "$build" --prefix "$root/prefix" >"$root/install.log" 2>&1 || { fail "cmake --install failed"; cat "$root/install.log"; }
  # The checkout, and the build inside it, out of sight: only the install is left.
  unshare -Urm sh -c '
    mount -t tmpfs none "$1" && [ ! -e "$1/CMakeLists.txt" ] || exit 3
    "$2/bin/package" --format 2025-09 --out "$3/out" brivane dibbles && "$2/bin/package" --check --jobs 4 "$3/out/brivane"
  ' sh "$source" "$root/prefix" "$root" >"$root/log" 2>&1; s=$?
  [ $s -eq 0 ] || { fail "the installed package with the checkout hidden: status $s"; cat "$root/log"; }
  grep -q 'package --check brivane: every promise kept' "$root/log" || fail "the installed package --check broke a promise"
  [ -f "$root/out/dibbles/data/sample/01-example.in" ] || fail "the installed package wrote no sample of dibbles"
  ;;
*) echo "package_test.sh: no mode $mode" >&2; exit 2 ;;
esac
[ $failed -eq 0 ] && echo "package_test.sh $mode: passed"
exit $failed
