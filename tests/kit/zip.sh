#!/bin/sh
# kit::zip's archives as a standard unzip reads them: written twice with the
# same bytes, every entry's CRC right (unzip -t), every file unpacked as it
# was written, text of numbers deflated to less than half its size, and an
# entry that deflate would make larger (noise, a single byte) stored.
#
# usage: zip.sh ZIP_TEST
set -u
[ $# -eq 1 ] || { echo "usage: zip.sh ZIP_TEST" >&2; exit 2; }
command -v unzip >/dev/null 2>&1 || { echo "unzip is not installed"; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zip.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$1" "$work/a" || fail "zip_test failed"
"$1" "$work/b" >/dev/null || fail "zip_test failed the second time"
cmp -s "$work/a/archive.zip" "$work/b/archive.zip" || fail "two archives of the same files differ"
unzip -t "$work/a/archive.zip" >"$work/t" 2>&1 || { fail "unzip -t:"; cat "$work/t"; }
unzip -q "$work/a/archive.zip" -d "$work/x" >"$work/t" 2>&1 || { fail "unzip:"; cat "$work/t"; }
diff -r "$work/a/files" "$work/x" >"$work/t" 2>&1 || { fail "unpacked files differ from those written:"; head -20 "$work/t"; }

# unzip -v: Length Method Size Cmpr Date Time CRC-32 Name, one line an entry.
unzip -v "$work/a/archive.zip" >"$work/v" || fail "unzip -v"
# expect NAME METHOD: the entry NAME has the method METHOD (Defl:N or Stored).
expect() {
  got=$(awk -v n="$1" '$8 == n { print $2 }' "$work/v")
  [ "$got" = "$2" ] || fail "$1: method ${got:-missing}, expected $2"
}
expect data/secret/01-numbers.in Defl:N
expect every-byte.bin Defl:N
expect problem.yaml Defl:N
expect noise.bin Stored
expect one Stored
expect data/secret/01-numbers.ans Stored
awk '$8 == "data/secret/01-numbers.in" && 2 * $3 >= $1 { exit 1 }' "$work/v" ||
  fail "the text of numbers is not deflated to less than half its size"

[ $failed -eq 0 ] && echo "zip: all passed"
exit $failed
