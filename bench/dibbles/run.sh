#!/bin/sh
# Times dibbles on the largest row, 2009 values, in each shape of dibbles_gen.
# usage: run.sh BIN_DIR [LABEL=PROGRAM...]   (RUNS runs each, 11 by default)
# Extra programs are timed side by side with dibbles, as ratios to it.
set -eu
[ $# -ge 1 ] || { echo "usage: run.sh BIN_DIR [LABEL=PROGRAM...]" >&2; exit 2; }
bin=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/dibbles-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
for shape in decreasing nondecreasing equal random; do
  "$bin/dibbles_gen" $shape >"$dir/$shape.in"
  echo "== $shape row of 2009"
  "$bin/timeit" dibbles "$dir/$shape.in" "${RUNS:-11}" dibbles="$bin/dibbles" "$@"
done
