#!/bin/sh
# jumps on 3,000,000 jumpers (about 50 MB of text) beside the same loop reading
# every number with scanf, and the peak memory for 10 jumpers beside it.
# usage: bench/jumps/run.sh BIN_DIR
set -eu
bin=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-jumps.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
"$bin/jumps_gen" 3000000 1 >"$tmp/big.in"
"$bin/jumps_gen" 10 1 >"$tmp/small.in"
echo "jumps, 3000000 jumpers, $(wc -c <"$tmp/big.in") bytes:"
"$bin/timeit" jumps "$tmp/big.in" 5 scanf="$bin/jumps_scanf" jumps="$bin/jumps"
echo "jumps, 10 jumpers:"
"$bin/timeit" jumps "$tmp/small.in" 5 scanf="$bin/jumps_scanf" jumps="$bin/jumps"
