#!/bin/sh
# Times dibbles on the largest row, 2009 values, in four shapes drawn by the
# task's generator dibbles_gen (strictly decreasing, non-decreasing with ties,
# all equal, and random values from -10^9 to 10^9 in no order), after the
# reference: the same source with the split loop over every left quota
# (dibbles_full_split). Beside them the build on small pages
# (dibbles_no_hugepages) shows what the huge pages bring; the kernel's
# transparent huge page setting is printed first, since it decides that.
#
# On the strictly decreasing row the reference takes some 13 s a run, so that
# shape gets two tables: the reference once (FULL_RUNS, 1 by default), and the
# two builds of dibbles with RUNS runs (11 by default), as every other shape.
# usage: run.sh BIN_DIR
set -eu
[ $# -eq 1 ] || { echo "usage: run.sh BIN_DIR" >&2; exit 2; }
bin=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/dibbles-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
thp=/sys/kernel/mm/transparent_hugepage/enabled
echo "transparent huge pages: $(cat "$thp" 2>/dev/null || echo "not offered ($thp is missing)")"
full="full_split=$bin/dibbles_full_split"
small="no_hugepages=$bin/dibbles_no_hugepages"
huge="dibbles=$bin/dibbles"
for shape in decreasing nondecreasing equal random; do
  case $shape in
    nondecreasing) keys="shape=chain" ;;
    random) keys="shape=random order=drawn" ;;
    *) keys="shape=$shape" ;;
  esac
  "$bin/dibbles_gen" 1 n=2009 form=plain $keys >"$dir/$shape.in"
  if [ $shape = decreasing ]; then
    echo "== $shape row of 2009, against the full split loop, ${FULL_RUNS:-1} run(s)"
    "$bin/timeit" dibbles "$dir/$shape.in" "${FULL_RUNS:-1}" "$full" "$huge"
    echo "== $shape row of 2009, ${RUNS:-11} runs"
    "$bin/timeit" dibbles "$dir/$shape.in" "${RUNS:-11}" "$small" "$huge"
  else
    echo "== $shape row of 2009, ${RUNS:-11} runs"
    "$bin/timeit" dibbles "$dir/$shape.in" "${RUNS:-11}" "$full" "$small" "$huge"
  fi
done
