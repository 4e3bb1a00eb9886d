#!/bin/sh
# The leg's wrappers must never turn a failed run into a pass: wine.sh tries a
# run again only after a failure in wine's own start-up, at most twice, and
# text_files.sh fails an output file that has a LF without its CR. And a
# wrapper from wrap.sh, in a folder that other users may not enter, must still
# run a case that runs as another user.
# usage: wrappers_test.sh PROGRAM TASK CASES
#   PROGRAM is a native build of TASK, and CASES its table of golden cases
#   (no wine needed: a stand-in plays it)
set -u
[ $# -eq 3 ] || { echo "usage: wrappers_test.sh PROGRAM TASK CASES" >&2; exit 2; }
program=$(realpath "$1") task=$2 cases=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/wrappers.XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

# The stand-in fails its first $FAILS runs as $HOW says, then answers in t.out.
cat >wine <<'END'
#!/bin/sh
n=$(cat tries 2>/dev/null || echo 0)
echo $((n + 1)) >tries
[ "$n" -lt "$FAILS" ] || { echo 5 >t.out; exit 0; }
case $HOW in
  quiet-*) exit "${HOW#quiet-}" ;;
  assertion) echo "wine: ../loader/preloader.c:9: map_so_lib: Assertion \`x' failed." >&2; exit 134 ;;
  refusal) : >t.out; echo "t: refused" >&2; exit 1 ;;
  crash) exit 5 ;;
esac
END
chmod +x wine

# FAILS HOW | status wine.sh must pass on | runs it must make
while read -r fails how status runs; do
  rm -f tries t.out && : >log
  FAILS=$fails HOW=$how WINE=./wine WINE_RETRY_LOG=log sh "$here/wine.sh" t.exe 2>/dev/null
  got=$?
  if ! { [ "$got" -eq "$status" ] && [ "$(cat tries)" -eq "$runs" ] && [ "$(wc -l <log)" -eq $((runs - 1)) ]; }; then
    fail "wine.sh, $fails $how: status $got after $(cat tries) runs, $(wc -l <log) noted; want $status after $runs"
  fi
done <<'END'
1 quiet-1   0 2
2 quiet-127 0 3
3 quiet-1   1 3
1 assertion 0 2
3 assertion 134 3
1 refusal   1 1
1 crash     5 1
END

# text_files.sh: the input gets CRLF; a CRLF answer passes as LF, a bare LF fails.
rm -f t.out && printf '1 2\n3' >t.in && printf '1 2\r\n3' >crlf.want && printf '5\n' >lf.want
if ! sh "$here/text_files.sh" sh -c 'cmp -s t.in crlf.want && printf "5\r\n" >t.out' || ! cmp -s t.out lf.want; then
  fail "text_files.sh: CRLF input, CRLF answer"
fi
sh "$here/text_files.sh" sh -c 'printf "5\\n" >t.out' 2>/dev/null
[ $? -eq 3 ] || fail "text_files.sh: an answer with a bare LF passed"

# The unreadable rows of the table, run through a wrapper in a folder of mode
# 0700, as a checkout in a private folder is: as root, run_cases.sh runs them
# as another user, who reaches nothing there.
mkdir -m 700 closed && cp "$program" closed/ && sh "$here/wrap.sh" "$dir/closed" "$task" "$(basename "$program")" 10 || exit 2
grep '^[^#|]*|<unreadable>' "$cases" >unreadable.txt || fail "no <unreadable> row in $cases"
if [ -s unreadable.txt ]; then
  CASES_PROGRAM_FILES=$(basename "$program") sh "$here/../run_cases.sh" closed/"$task".run "$task" unreadable.txt >cases.log 2>&1
  got=$?
  if [ "$got" -ne 0 ] || ! grep -q '^[1-9][0-9]* passed, 0 failed$' cases.log; then
    fail "an unreadable input, through a wrapper in a closed folder: status $got"
    sed 's/^/  /' cases.log
  fi
fi

[ "$failed" -eq 0 ] && echo "wrappers: all passed"
