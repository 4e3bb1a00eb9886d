#!/bin/sh
# The stress tool's cost per case on the smallest inputs, against its floor:
# the two programs of a case (ours twice) simply started once each (starts),
# and in the fallback that makes no box (KIT_CONTAINMENT=group). Rounds
# alternate the three, so that a slow spell of the machine hits all. Prints
# each round's milliseconds per case and the ratios to the starts, then the
# median and the range of each ratio.
# usage: bench/stress/run.sh BIN_DIR
set -eu
bin=$(cd "${1:?usage: run.sh BIN_DIR}" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-stress.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
count=${CASES:-1000} rounds=${RUNS:-5}
"$bin/jumps_gen" 1 n=1 >"$tmp/jumps.in"
echo "stress jumps n=1 against two bare starts of jumps a case, $count cases a round, one job:"
printf '%-8s %12s %12s %12s %8s %8s\n' round "stress ms" "fallback ms" "starts ms" ratio fallback
per_case() {  # milliseconds a case of stress, with the environment given
  t0=$(date +%s%N)
  env "$@" "$bin/stress" jumps --jobs 1 --seeds "$count" n=1 -- "$bin/jumps" >/dev/null
  echo $(( ($(date +%s%N) - t0) / count ))
}
for r in $(seq "$rounds"); do
  boxed=$(per_case KIT_CONTAINMENT=)
  fallback=$(per_case KIT_CONTAINMENT=group)
  floor=$("$bin/bench_stress_starts" "$count" "$tmp" "$bin/jumps" "$bin/jumps")
  awk -v r="$r" -v s="$boxed" -v g="$fallback" -v f="$floor" \
    'BEGIN { printf "%-8s %12.4f %12.4f %12.4f %8.3f %8.3f\n", r, s / 1e6, g / 1e6, f, s / 1e6 / f, g / 1e6 / f }'
done | tee "$tmp/rounds"
for k in 5 6; do
  sort -n -k"$k" "$tmp/rounds" | awk -v k="$k" '{ r[NR] = $k } END {
    printf "%s: median %.3f, range %.3f-%.3f\n", k == 5 ? "ratio" : "fallback ratio", r[int((NR + 1) / 2)], r[1], r[NR] }'
done
