#!/bin/sh
# A shape, a form or a contract that is none is a usage error wherever one is
# named: the generator's command line, the stress tool's KEY=VALUE and a case
# row of a problem package. Each row: the exit status wanted (! for any
# failure), a part of standard error wanted, and the command (BIN is the
# folder of the built tools). A name refused must list the names there are.
#
# usage: names.sh BIN
set -u
[ $# -eq 1 ] || { echo "usage: names.sh BIN" >&2; exit 2; }
bin=$1
root=$(mktemp -d "${TMPDIR:-/tmp}/names.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
mkdir "$root/jumps"
printf '%s\n' 'one | gen 1 shape=Small | a case of a shape that is none' 'title Jumps' \
  'uuid 00000000-0000-0000-0000-000000000000' 'license cc0' 'rights-owner nobody' 'time-limit 1' 'memory 1024' \
  'output 8' 'sample one | text 0 0\\n | a case of no jumpers' >"$root/jumps/package.txt"
failed=0
while IFS='|' read -r status want command; do
  case $status in '#'* | '') continue ;; esac
  command=$(echo "$command" | sed "s|BIN|$bin|g; s|ROOT|$root|g")
  # shellcheck disable=SC2086
  eval "$command" >"$root/out" 2>"$root/err"
  got=$?
  ok=1
  if [ "$status" = '!' ]; then [ "$got" -ne 0 ] || ok=0; else [ "$got" -eq "$status" ] || ok=0; fi
  [ -z "$want" ] || grep -qF -- "$want" "$root/err" || ok=0
  if [ $ok = 1 ]; then
    echo "ok $command"
  else
    failed=$((failed + 1))
    echo "FAIL $command: exit $got (want $status), standard error:"
    sed 's/^/  /' "$root/err"
  fi
done <<'ROWS'
2|shape=bogus: want one of small, far, wide, dense, heavy, ends, digits, bench, reader, buffer|BIN/jumps_gen 1 shape=bogus
2|shape=Few: want one of few, runs, near, any, edges, widest, halfway, neighbours, falling, rising, sawtooth, reader, buffer, bench|BIN/icebergs_gen 1 shape=Few
2|shape=: want one of every, random|BIN/brivane_gen 1 shape=
2|form=tabs: want one of plain, mixed|BIN/dibbles_gen 1 form=tabs
2|contract=2: want an integer from 0 to 1|BIN/jumps_gen 1 contract=2
# every shape of the table is made, the ones not drawn by default too
0||BIN/jumps_gen 1 shape=buffer
0||BIN/brivane_gen 1 shape=trailing contract=0 mib=1
# before any program runs: the command need not exist
2|shape=ruler_: want one of ties, small|BIN/stress dibbles shape=ruler_ --seeds 1 -- ROOT/none
2|form=plane: want one of plain|BIN/stress jumps form=plane --seeds 1 -- ROOT/none
2|package.txt: case 01-one: shape=Small: want one of small, far|BIN/package --source ROOT --out ROOT/out jumps
ROWS
[ $failed -eq 0 ] || { echo "$failed rows failed"; exit 1; }
