#!/bin/sh
# jumps on 3,000,000 jumpers (about 48 MB of text): the reference (the same
# source built to read every number with the exact reader, as it did before the
# fast path) first, then jumps, its AVX2 path, the same loop reading with scanf,
# and the floor, a program that only read()s the file. Then the same jumpers
# written in the forms that %d reads alike but a fast reader may find unusual,
# each against the reference, so that a fast path slower than the exact reader
# shows as a ratio below 1; and the peak memory for 10 jumpers.
# usage: bench/jumps/run.sh BIN_DIR
set -eu
bin=$(cd "${1:?usage: run.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-jumps.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
"$bin/jumps_gen" 3000000 1 >"$tmp/big.in"
"$bin/jumps_gen" 10 1 >"$tmp/small.in"
builds="$bin/jumps_scalar $bin/jumps $bin/jumps_avx2"
# shellcheck disable=SC2086
sh "$here/../agree.sh" jumps "$tmp/big.in" $builds "$bin/jumps_scanf"
echo "jumps, 3000000 jumpers, $(wc -c <"$tmp/big.in" | tr -d ' ') bytes:"
"$bin/timeit" jumps "$tmp/big.in" "${RUNS:-11}" reference="$bin/jumps_scalar" jumps="$bin/jumps" \
  avx2="$bin/jumps_avx2" scanf="$bin/jumps_scanf" floor="$bin/jumps_floor"
# The forms, made from the same input: plus, a + before every number that has
# no sign; zeros and long, every number padded with leading zeros to 12 and to
# 20 digits; crlf, CR LF line ends; white, tabs and runs of other white space
# between the numbers; mixed, plain lines with one line in 16 in each of the
# others. This filter is temporary: the forms will come from a shared generator.
for form in plus zeros long crlf white mixed; do
  awk -v form="$form" '
    function pad(x, w, s) { s = x ~ /^-/ ? "-" : ""; sub(/^-/, "", x); return s substr("00000000000000000000", 1, w - length(x)) x }
    {
      f = form
      if (f == "mixed") f = NR % 16 == 1 ? "plus" : NR % 16 == 5 ? "zeros" : NR % 16 == 9 ? "long" : \
                            NR % 16 == 13 ? "crlf" : NR % 16 == 15 ? "white" : "plain"
      for (i = 1; i <= NF; i++)
        $i = f == "plus" && $i !~ /^-/ ? "+" $i : f == "zeros" ? pad($i, 12) : f == "long" ? pad($i, 20) : $i
      if (f == "white") { $0 = $1 "\t" $2 " \v\f\t " $3; $0 = $0 "   " }
      print $0 (f == "crlf" ? "\r" : "")
    }' "$tmp/big.in" >"$tmp/$form.in"
  # shellcheck disable=SC2086
  sh "$here/../agree.sh" jumps "$tmp/$form.in" $builds
  echo "jumps, the same jumpers, form $form, $(wc -c <"$tmp/$form.in" | tr -d ' ') bytes:"
  "$bin/timeit" jumps "$tmp/$form.in" "${RUNS:-11}" reference="$bin/jumps_scalar" jumps="$bin/jumps" \
    avx2="$bin/jumps_avx2"
done
echo "jumps, 10 jumpers:"
"$bin/timeit" jumps "$tmp/small.in" "${RUNS:-11}" reference="$bin/jumps_scalar" jumps="$bin/jumps"
