#!/bin/sh
# The four statements through tools/statement-pdf: each builds to a PDF and a
# PNG of its first page, twice with the same bytes, and the PDF's text holds
# the problem's name and its Input and Output sections. Then the script's own
# promises: a picture beside a statement is found, and each failure (usage, a
# statement pdflatex refuses, an output it cannot write, a missing pdflatex or
# pdftoppm) is its status and one line on standard error, with no PDF left
# behind.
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
tasks="icebergs dibbles brivane jumps"
for run in 1 2; do
  epoch=
  [ $run -eq 1 ] || { sleep 1; epoch=86400; }
  for task in $tasks; do
    SOURCE_DATE_EPOCH=$epoch sh "$tool" "$root/$task/statement/problem.en.tex" "$work/$task.$run.pdf" "$work/$task.$run.png" 2>"$work/err" ||
      fail "$task" "run $run: $(cat "$work/err")"
  done
done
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
    if [ -n "$missing" ]; then fail "$task" "the PDF's text has no line$missing"; else pass; fi
  fi
done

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
  elif [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -qF "$words" "$work/err"; then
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
expect_failure usage 2 "usage: statement-pdf TEXFILE OUT.pdf [OUT.png]" "$PATH"
expect_failure unreadable 2 "cannot read $work/nosuch.tex" "$PATH" "$work/nosuch.tex" "$work/out.pdf"
expect_failure refused 1 "line 2: ! Undefined control sequence" "$PATH" "$work/broken.tex" "$work/out.pdf"
expect_failure unwritable 1 "cannot write $work/none/out.pdf: No such file or directory" "$PATH" "$jumps" \
  "$work/none/out.pdf"
expect_failure no_pdflatex 3 "pdflatex is not installed" "$work/none" "$jumps" "$work/out.pdf"
expect_failure no_pdftoppm 3 "pdftoppm is not installed" "$work/only-pdflatex" "$jumps" "$work/out.pdf" \
  "$work/out.png"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
