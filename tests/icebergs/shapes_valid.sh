#!/bin/sh
# Every shape that the generator draws by default makes inputs that the
# validator finds valid: SEEDS seeds of each, at sizes from 3 to the largest.
# The shapes are those that GEN --help marks with a *.
# usage: shapes_valid.sh GEN VALIDATE SEEDS
set -eu
[ $# -eq 3 ] || { echo "usage: shapes_valid.sh GEN VALIDATE SEEDS" >&2; exit 2; }
gen=$1 validate=$2 seeds=$3
dir=$(mktemp -d "${TMPDIR:-/tmp}/shapes.XXXXXX")
trap 'rm -rf "$dir"' EXIT
shapes=$("$gen" --help | sed -n 's/^  \([a-z_]*\)\*.*/\1/p')
[ -n "$shapes" ] || { echo "$gen --help marks no shape as drawn by default"; exit 1; }
passed=0 failed=0
for shape in $shapes; do
  seed=1
  while [ "$seed" -le "$seeds" ]; do
    case $((seed % 5)) in 0) max=131072 ;; 1) max=3 ;; 2) max=10 ;; 3) max=100 ;; *) max=1000 ;; esac
    "$gen" "$seed" shape="$shape" max="$max" >"$dir/case.in"
    if "$validate" "$dir/case.in" >"$dir/verdict" 2>&1; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "FAIL: $gen $seed shape=$shape max=$max is not valid:"
      head -n 3 "$dir/verdict"
    fi
    seed=$((seed + 1))
  done
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
