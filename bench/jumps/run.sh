#!/bin/sh
# jumps on 3,000,000 jumpers (about 48 MB of text): the reference (the same
# source built to read every number with the exact reader, as it did before the
# fast path) first, then jumps, its AVX2 path, the same loop reading with scanf,
# and the floor, a program that only read()s the file. Then the peak memory for
# 10 jumpers beside it.
# usage: bench/jumps/run.sh BIN_DIR
set -eu
bin=$(cd "${1:?usage: run.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-jumps.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
"$bin/jumps_bench_gen" 3000000 1 >"$tmp/big.in"
"$bin/jumps_bench_gen" 10 1 >"$tmp/small.in"
sh "$here/../agree.sh" jumps "$tmp/big.in" "$bin/jumps_scalar" "$bin/jumps" "$bin/jumps_avx2" "$bin/jumps_scanf"
echo "jumps, 3000000 jumpers, $(wc -c <"$tmp/big.in" | tr -d ' ') bytes:"
"$bin/timeit" jumps "$tmp/big.in" "${RUNS:-11}" reference="$bin/jumps_scalar" jumps="$bin/jumps" \
  avx2="$bin/jumps_avx2" scanf="$bin/jumps_scanf" floor="$bin/jumps_floor"
echo "jumps, 10 jumpers:"
"$bin/timeit" jumps "$tmp/small.in" "${RUNS:-11}" reference="$bin/jumps_scalar" jumps="$bin/jumps"
