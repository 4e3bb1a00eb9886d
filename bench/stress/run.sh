#!/bin/sh
# The stress tool's cost per case on the smallest inputs, against its floor:
# the two programs of a case (ours twice) simply started once each (starts),
# and in the fallback that makes no box (KIT_CONTAINMENT=group). Rounds
# alternate them, so that a slow spell of the machine hits all. Prints
# each round's milliseconds per case and the ratios to the starts, then the
# median and the range of each ratio. With BEFORE (another build's stress,
# our programs beside it), that build is timed in the same rounds too, so
# that a change's cost is seen side by side.
# usage: [BEFORE=OTHER_STRESS] bench/stress/run.sh BIN_DIR
set -eu
bin=$(cd "${1:?usage: run.sh BIN_DIR}" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-stress.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
count=${CASES:-1000} rounds=${RUNS:-5}
"$bin/jumps_gen" 1 n=1 >"$tmp/jumps.in"
echo "stress jumps n=1 against two bare starts of jumps a case, $count cases a round, one job:"
before=${BEFORE:+$(cd "$(dirname "$BEFORE")" && pwd)/$(basename "$BEFORE")}
printf '%-8s %12s %12s %12s %8s %8s' round "stress ms" "fallback ms" "starts ms" ratio fallback
[ -z "$before" ] || printf ' %12s %8s' "before ms" before
echo
per_case() {  # milliseconds a case of STRESS, with the environment given
  stress=$1
  shift
  t0=$(date +%s%N)
  env "$@" "$stress" jumps --jobs 1 --seeds "$count" n=1 -- "$bin/jumps" >/dev/null
  echo $(( ($(date +%s%N) - t0) / count ))
}
for r in $(seq "$rounds"); do
  boxed=$(per_case "$bin/stress" KIT_CONTAINMENT=)
  fallback=$(per_case "$bin/stress" KIT_CONTAINMENT=group)
  old=0
  [ -z "$before" ] || old=$(per_case "$before" KIT_CONTAINMENT=)
  floor=$("$bin/bench_stress_starts" "$count" "$tmp" "$bin/jumps" "$bin/jumps")
  awk -v r="$r" -v s="$boxed" -v g="$fallback" -v f="$floor" -v o="$old" -v b="${before:+1}" 'BEGIN {
    printf "%-8s %12.4f %12.4f %12.4f %8.3f %8.3f", r, s / 1e6, g / 1e6, f, s / 1e6 / f, g / 1e6 / f
    if (b) printf " %12.4f %8.3f", o / 1e6, o / 1e6 / f
    printf "\n" }'
done | tee "$tmp/rounds"
for k in 5 6 ${before:+8}; do
  sort -n -k"$k" "$tmp/rounds" | awk -v k="$k" '{ r[NR] = $k } END {
    printf "%s: median %.3f, range %.3f-%.3f\n", k == 5 ? "ratio" : k == 6 ? "fallback ratio" : "before ratio",
      r[int((NR + 1) / 2)], r[1], r[NR] }'
done
