#!/bin/sh
# The stress tool's peak memory against its largest input, on a fault that
# shows only on a large one: jumps_wrong_double_total, whose total goes wrong
# past 2^53, with more than 2^22 landing jumpers (an input of about 10^7
# jumpers, 180 MB, is drawn and shrunk). The bound is three times the input
# plus 100 MB. Prints each round's input, peak, ratio and the records the
# shrunk input keeps, then the median and the range of the ratios.
# usage: bench/stress/memory.sh BIN_DIR
set -eu
bin=$(cd "${1:?usage: memory.sh BIN_DIR}" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-memory.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
rounds=${RUNS:-3}
echo "stress jumps --stdio -- jumps_wrong_double_total, peak resident memory against the input found:"
printf '%-6s %12s %10s %10s %7s %9s\n' round "input MB" "peak MB" "bound MB" ratio records
for r in $(seq "$rounds"); do
  (cd "$tmp" && "$bin/bench_stress_peak" "$tmp/peak" "$bin/stress" jumps --stdio -- "$bin/jumps_wrong_double_total" \
    >"$tmp/report" 2>&1) || [ $? -eq 1 ] || { cat "$tmp/report"; exit 1; }
  # "  input: B bytes, ...; shrunk in R runs (S) to B' bytes, N numbers, K records:"
  sed -n 's/^  input: \([0-9]*\) bytes.* \([0-9]*\) records:$/\1 \2/p' "$tmp/report" | head -1 >"$tmp/sizes"
  [ -s "$tmp/sizes" ] || { cat "$tmp/report"; exit 1; }
  awk -v r="$r" -v peak="$(cat "$tmp/peak")" '{
    input = $1 / 1e6; kib = peak * 1024 / 1e6
    printf "%-6s %12.1f %10.1f %10.1f %7.2f %9d\n", r, input, kib, 3 * input + 100, kib / input, $2 }' "$tmp/sizes"
done | tee "$tmp/rounds"
sort -n -k5 "$tmp/rounds" | awk '{ r[NR] = $5 } END { printf "ratio: median %.2f, range %.2f-%.2f\n", r[int((NR + 1) / 2)], r[1], r[NR] }'
