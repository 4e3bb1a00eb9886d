#!/bin/sh
# The stress tool's cost per case on the smallest inputs, against its floor:
# the two programs of a case (ours twice) simply started once each (starts).
# Rounds alternate the two, so that a slow spell of the machine hits both.
# Prints each round's milliseconds per case and the ratio, then the median and
# the range of the ratios.
# usage: bench/stress/run.sh BIN_DIR
set -eu
bin=$(cd "${1:?usage: run.sh BIN_DIR}" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-stress.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
count=${CASES:-1000} rounds=${RUNS:-5}
"$bin/jumps_gen" 1 n=1 >"$tmp/jumps.in"
echo "stress jumps n=1 against two bare starts of jumps a case, $count cases a round, one job:"
printf '%-8s %12s %12s %8s\n' round "stress ms" "starts ms" ratio
for r in $(seq "$rounds"); do
  t0=$(date +%s%N)
  "$bin/stress" jumps --jobs 1 --seeds "$count" n=1 -- "$bin/jumps" >/dev/null
  t1=$(date +%s%N)
  floor=$("$bin/bench_stress_starts" "$count" "$tmp" "$bin/jumps" "$bin/jumps")
  awk -v r="$r" -v s="$(( (t1 - t0) / count ))" -v f="$floor" \
    'BEGIN { printf "%-8s %12.4f %12.4f %8.3f\n", r, s / 1e6, f, s / 1e6 / f }'
done | tee "$tmp/rounds"
sort -n -k4 "$tmp/rounds" | awk '{ r[NR] = $4 } END { printf "ratio: median %.3f, range %.3f-%.3f\n", r[int((NR + 1) / 2)], r[1], r[NR] }'
