#!/bin/sh
# The four statements through tools/statement-pdf, each with its limits and
# its worked example as the sample: each builds to a PDF and a PNG of its
# first page, twice with the same bytes, and the PDF's text holds the
# problem's name, the limits under it, its Input and Output sections, and the
# sample's input and answer side by side, line for line as the files are.
# Then the script's own promises: samples from a folder numbered on in the
# byte order of their names, a picture beside a statement found, and each
# failure (usage, a bad limit, a sample that cannot be read or shown as it
# is, a statement pdflatex refuses, an output it cannot write, a missing
# pdflatex or pdftoppm) is its status and one line on standard error, with no
# PDF left behind.
#
# usage: run.sh ROOT    (the checkout's root)
# Skipped (status 77) where pdflatex, pdftoppm or pdftotext is not installed.
set -u
[ $# -eq 1 ] || { echo "usage: run.sh ROOT" >&2; exit 2; }
root=$(cd "$1" && pwd) || exit 2
tool=$root/tools/statement-pdf
for t in pdflatex pdftoppm pdftotext; do
  command -v $t >/dev/null 2>&1 || { echo "$t is not installed: skipped"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/statement.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL $1: $2"; }

# Two rounds a second apart, the second with another SOURCE_DATE_EPOCH, so that
# a date taken from the clock or from the caller's environment would show.
# task, time limit, memory limit, and the limits' line as the PDF shows it:
# one second is singular, a half second a decimal.
limits="icebergs 1 1024 Time limit: 1 second Memory limit: 1024 MiB
dibbles 0.5 256 Time limit: 0.5 seconds Memory limit: 256 MiB
brivane 1 1024 Time limit: 1 second Memory limit: 1024 MiB
jumps 2 1024 Time limit: 2 seconds Memory limit: 1024 MiB"
tasks="icebergs dibbles brivane jumps"
for run in 1 2; do
  epoch=
  [ $run -eq 1 ] || { sleep 1; epoch=86400; }
  echo "$limits" | while read -r task time memory shown; do
    SOURCE_DATE_EPOCH=$epoch sh "$tool" --time-limit "$time" --memory "$memory" \
      --sample "$root/examples/$task.in" "$root/examples/$task.ans" \
      "$root/$task/statement/problem.en.tex" "$work/$task.$run.pdf" "$work/$task.$run.png" 2>"$work/err" ||
      echo "FAIL $task: run $run: $(cat "$work/err")"
  done >>"$work/failures"
done
[ ! -s "$work/failures" ] || { cat "$work/failures"; failed=$((failed + $(wc -l <"$work/failures"))); }

# joined FILE: FILE's lines that are not blank, each ended by |, on one line.
joined() { grep -v '^[[:space:]]*$' "$1" | tr '\n' '|'; }

# has_samples TASK PDF K IN ANS...: the PDF's text holds, for each sample K, K+1...,
# "Sample Input K" and "Sample Output K" on one line (side by side) and then
# the input's lines and the answer's lines, each as the file has it.
has_samples() {
  what=$1 pdf=$2 k=$3
  shift 3
  pdftotext "$pdf" "$work/plain.txt" && pdftotext -layout "$pdf" "$work/layout.txt" || {
    fail "$what" "pdftotext failed"
    return 1
  }
  while [ $# -ge 2 ]; do
    if ! grep -q "^ *Sample Input $k  *Sample Output $k\$" "$work/layout.txt"; then
      fail "$what" "no line with Sample Input $k and Sample Output $k side by side"
      return 1
    fi
    printf 'Sample Input %d\nSample Output %d\n' $k $k >"$work/expected"
    cat "$1" "$2" >>"$work/expected"
    case "|$(joined "$work/plain.txt")" in
    *"|$(joined "$work/expected")"*) ;;
    *) fail "$what" "sample $k is not there as $1 and $2 have it"; return 1 ;;
    esac
    k=$((k + 1))
    shift 2
  done
}

echo "$limits" | while read -r task time memory shown; do echo "$task $shown"; done >"$work/shown"
for task in $tasks; do
  tex=$root/$task/statement/problem.en.tex
  name=$(sed -n 's/^\\problemname{\(.*\)}$/\1/p' "$tex")
  if [ ! -f "$work/$task.1.pdf" ] || [ ! -f "$work/$task.2.pdf" ]; then
    continue
  elif [ -z "$name" ]; then
    fail "$task" "no \\problemname{...} line in $tex"
  elif ! cmp -s "$work/$task.1.pdf" "$work/$task.2.pdf"; then
    fail "$task" "two builds of the PDF differ"
  elif ! cmp -s "$work/$task.1.png" "$work/$task.2.png"; then
    fail "$task" "two builds of the PNG differ"
  elif [ "$(od -An -tx1 -N8 "$work/$task.1.png" | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    fail "$task" "the picture is no PNG"
  elif ! pdftotext "$work/$task.1.pdf" "$work/$task.txt" 2>"$work/err"; then
    fail "$task" "pdftotext: $(cat "$work/err")"
  else
    missing=
    for line in "$name" Input Output; do
      grep -qx "$line" "$work/$task.txt" || missing="$missing \"$line\""
    done
    shown=$(sed -n "s/^$task //p" "$work/shown")
    pdftotext -layout "$work/$task.1.pdf" - | grep -v '^[[:space:]]*$' | sed -n 2p | tr -s ' ' >"$work/top"
    if [ -n "$missing" ]; then
      fail "$task" "the PDF's text has no line$missing"
    elif [ "$(sed 's/^ //' "$work/top")" != "$shown" ]; then
      fail "$task" "the line under the title is \"$(cat "$work/top")\", not \"$shown\""
    elif has_samples "$task" "$work/$task.1.pdf" 1 "$root/examples/$task.in" "$root/examples/$task.ans"; then
      pass
    fi
  fi
done

# Samples from a folder follow those given one by one, numbered on, in the
# byte order of their names (B before a), each input with its answer.
mkdir "$work/samples" && printf '1 5\n5 2 7\n' >"$work/samples/a.in" && printf '7\n' >"$work/samples/a.ans" &&
  printf '0 3\n' >"$work/samples/B.in" && printf '0\n' >"$work/samples/B.ans" && printf 'x\n' >"$work/samples/c.ans"
if sh "$tool" --sample "$root/examples/jumps.in" "$root/examples/jumps.ans" --samples "$work/samples" \
  "$root/jumps/statement/problem.en.tex" "$work/folder.pdf" 2>"$work/err"; then
  has_samples folder "$work/folder.pdf" 1 "$root/examples/jumps.in" "$root/examples/jumps.ans" \
    "$work/samples/B.in" "$work/samples/B.ans" "$work/samples/a.in" "$work/samples/a.ans" && pass
  grep -q "Sample Input 4" "$work/plain.txt" && fail folder "an answer without its input became a sample"
else
  fail folder "$(cat "$work/err")"
fi

# A picture beside the statement, as a package's problem_statement/ may hold one.
mkdir "$work/pic" && cp "$work/jumps.1.png" "$work/pic/page.png" &&
  printf '\\problemname{Picture}\n\\includegraphics[width=3cm]{page.png}\n' >"$work/pic/problem.en.tex"
if sh "$tool" "$work/pic/problem.en.tex" "$work/pic.pdf" 2>"$work/err"; then pass; else
  fail picture "$(cat "$work/err")"
fi

# expect_failure NAME STATUS WORDS PATH ARG...: the script, with PATH for its
# search path and the ARGs, exits with STATUS, says one line holding WORDS on
# standard error, and writes no PDF to $work/out.pdf.
expect_failure() {
  name=$1 status=$2 words=$3 path=$4
  shift 4
  rm -f "$work/out.pdf"
  PATH=$path /bin/sh "$tool" "$@" 2>"$work/err"
  got=$?
  if [ $got -ne "$status" ]; then
    fail "$name" "exit status $got, expected $status; standard error: $(cat "$work/err")"
  elif [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -qF -- "$words" "$work/err"; then
    fail "$name" "standard error is not one line holding \"$words\": $(cat "$work/err")"
  elif [ -e "$work/out.pdf" ]; then
    fail "$name" "a PDF was written"
  else
    pass
  fi
}
jumps=$root/jumps/statement/problem.en.tex
printf '\\problemname{Broken}\n\\nosuchcommand\n' >"$work/broken.tex"
mkdir "$work/only-pdflatex" && ln -s "$(command -v pdflatex)" "$work/only-pdflatex/pdflatex"
expect_failure usage 2 "usage: statement-pdf [--time-limit SECONDS] [--memory MIB] [--sample IN ANS]..." "$PATH"
expect_failure no_such_option 2 "no option --size; usage:" "$PATH" --size 3 "$jumps" "$work/out.pdf"
expect_failure sample_without_answer 2 "usage:" "$PATH" "$jumps" "$work/out.pdf" --sample "$work/samples/a.in"
for bad in 0 0.0 00.5 1. .5 -1 1s; do
  expect_failure "time_limit_$bad" 2 "--time-limit wants seconds, a number above 0 such as 1 or 2.5, not '$bad'" "$PATH" \
    --time-limit "$bad" "$jumps" "$work/out.pdf"
done
for bad in 0 01 1.5 -1 1G; do
  expect_failure "memory_$bad" 2 "--memory wants mebibytes, a whole number above 0 without leading zeros, not '$bad'" \
    "$PATH" --memory "$bad" "$jumps" "$work/out.pdf"
done
printf '1 5\r\n5 2 7\r\n' >"$work/crlf.in"
printf '1\t5\n' >"$work/tab.in"
expect_failure sample_unreadable 2 "cannot read $work/nosuch.in" "$PATH" --sample "$work/nosuch.in" "$work/samples/a.ans" \
  "$jumps" "$work/out.pdf"
expect_failure sample_crlf 2 "$work/crlf.in holds bytes other than printable ASCII and line ends" "$PATH" \
  --sample "$work/crlf.in" "$work/samples/a.ans" "$jumps" "$work/out.pdf"
expect_failure sample_tab 2 "$work/tab.in holds bytes other than printable ASCII and line ends" "$PATH" \
  --sample "$work/samples/a.in" "$work/tab.in" "$jumps" "$work/out.pdf"
mkdir "$work/lonely" "$work/empty" && cp "$work/samples/a.in" "$work/lonely/"
expect_failure folder_without_answer 2 "$work/lonely/a.in has no answer $work/lonely/a.ans beside it" "$PATH" \
  --samples "$work/lonely" "$jumps" "$work/out.pdf"
expect_failure folder_empty 2 "no sample (NAME.in with NAME.ans) in $work/empty" "$PATH" --samples "$work/empty" \
  "$jumps" "$work/out.pdf"
expect_failure folder_missing 2 "cannot read the folder $work/nosuch" "$PATH" --samples "$work/nosuch" "$jumps" \
  "$work/out.pdf"
expect_failure unreadable 2 "cannot read $work/nosuch.tex" "$PATH" "$work/nosuch.tex" "$work/out.pdf"
expect_failure refused 1 "line 2: ! Undefined control sequence" "$PATH" "$work/broken.tex" "$work/out.pdf"
expect_failure unwritable 1 "cannot write $work/none/out.pdf: No such file or directory" "$PATH" "$jumps" \
  "$work/none/out.pdf"
expect_failure no_pdflatex 3 "pdflatex is not installed" "$work/none" "$jumps" "$work/out.pdf"
expect_failure no_pdftoppm 3 "pdftoppm is not installed" "$work/only-pdflatex" "$jumps" "$work/out.pdf" \
  "$work/out.png"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
