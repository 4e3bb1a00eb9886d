#!/bin/sh
# The docs test's own cases: check.sh on one-page folders of
# checker_cases.txt, each with the exit status and a part of the message
# the row expects.
#
# usage: checker_test.sh BIN_DIR
set -u
[ $# -eq 1 ] || { echo "usage: checker_test.sh BIN_DIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/docs-cases.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
failed=0 count=0
while IFS='|' read -r name page status part; do
  case $name in ''|'#'*) continue ;; esac
  count=$((count + 1))
  rm -rf "$work/root" && mkdir "$work/root"
  printf '%b' "$page" >"$work/root/page.md"
  sh "$here/check.sh" "$1" "$work/root" page.md >"$work/out" 2>&1
  got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$part" "$work/out"; then
    failed=1
    echo "$name: expected status $status and \"$part\", got status $got:"
    sed 's/^/  /' "$work/out"
  fi
done <"$here/checker_cases.txt"
[ "$failed" -eq 0 ] && echo "$count cases of the docs test pass"
exit "$failed"
