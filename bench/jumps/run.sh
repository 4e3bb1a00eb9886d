#!/bin/sh
# jumps on 3,000,000 jumpers (about 48 MB of text): the reference (the same
# source built to read every number with the exact reader, as it did before the
# fast path) first, then jumps, its AVX2 path, the same loop reading with scanf,
# and the floor, a program that only read()s the file. Then the same jumpers
# written in the forms that %d reads alike but a fast reader may find unusual,
# each against the reference, so that a fast path slower than the exact reader
# shows as a ratio below 1; and the peak memory for 10 jumpers. The inputs come
# from the task's generator: its bench shape, in each of its forms.
# usage: bench/jumps/run.sh BIN_DIR
set -eu
bin=$(cd "${1:?usage: run.sh BIN_DIR}" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-jumps.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
"$bin/jumps_gen" 1 n=3000000 shape=bench form=plain >"$tmp/big.in"
"$bin/jumps_gen" 1 n=10 shape=bench form=plain >"$tmp/small.in"
echo "jumps, 3000000 jumpers, $(wc -c <"$tmp/big.in" | tr -d ' ') bytes:"
"$bin/timeit" jumps "$tmp/big.in" "${RUNS:-11}" --floors floor reference="$bin/jumps_scalar" jumps="$bin/jumps" \
  avx2="$bin/jumps_avx2" scanf="$bin/jumps_scanf" floor="$bin/jumps_floor"
# plus, a + before every number that has no sign; zeros and long, every number
# padded with leading zeros to 12 and to 20 digits; crlf, CR LF line ends;
# white, tabs and runs of other white space between the numbers; mixed, plain
# with now and then each of these.
for form in plus zeros long crlf white mixed; do
  "$bin/jumps_gen" 1 n=3000000 shape=bench form="$form" >"$tmp/$form.in"
  echo "jumps, the same jumpers, form $form, $(wc -c <"$tmp/$form.in" | tr -d ' ') bytes:"
  "$bin/timeit" jumps "$tmp/$form.in" "${RUNS:-11}" reference="$bin/jumps_scalar" jumps="$bin/jumps" \
    avx2="$bin/jumps_avx2"
done
echo "jumps, 10 jumpers:"
"$bin/timeit" jumps "$tmp/small.in" "${RUNS:-11}" reference="$bin/jumps_scalar" jumps="$bin/jumps"
