#!/bin/sh
# The packages target builds all that package runs: package alone in a
# folder fails on the first program it cannot start, with one line naming it
# and its documented status (no abort); with the programs the target depends
# on beside it, it writes all four packages.
#
# usage: packages_target.sh PACKAGE PROGRAM...   (the target's dependencies)
set -u
[ $# -ge 1 ] || { echo "usage: packages_target.sh PACKAGE PROGRAM..." >&2; exit 2; }
package=$1
shift
root=$(mktemp -d "${TMPDIR:-/tmp}/packages.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
cp "$package" "$root/package"
(cd "$root" && ./package --out out) >"$root/alone.log" 2>&1
status=$?
fail() {
  echo "FAIL $1"
  sed 's/^/  /' "$2"
  exit 1
}
case $status in 1 | 2) ;; *) fail "package alone: exit status $status, not 1 or 2" "$root/alone.log" ;; esac
grep -q "^package: cannot start $root/" "$root/alone.log" || fail "package alone: no line naming what it cannot start" "$root/alone.log"
echo "ok package alone: exit status $status, $(grep -m1 'cannot start' "$root/alone.log")"
for p in "$@"; do cp "$p" "$root/"; done
(cd "$root" && ./package --out out --zip) >"$root/with.log" 2>&1 || fail "package with the target's dependencies: exit status $?" "$root/with.log"
for task in icebergs dibbles brivane jumps; do
  [ -s "$root/out/$task.zip" ] || fail "package with the target's dependencies: no $task.zip" "$root/with.log"
done
echo "ok package with the $# programs the target depends on: four packages"
