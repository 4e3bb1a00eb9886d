#!/bin/sh
# Times brivane beside the reference, the same five reads with scanf, and the
# floor, a bare run that reads nothing; on its worked example and on large
# inputs that its reader must stream through or must leave unread.
# usage: run.sh BIN_DIR
set -eu
bin=$(cd "${1:?usage: run.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/brivane-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cp "$here/../../examples/brivane.in" "$dir/example.in"
"$bin/brivane_gen" 1 shape=padded mib=64 >"$dir/padded.in"
"$bin/brivane_gen" 1 shape=trailing contract=0 mib=64 >"$dir/trailing.in"
for input in example padded trailing; do
  echo "== $input ($(wc -c <"$dir/$input.in" | tr -d ' ') bytes)"
  "$bin/timeit" brivane "$dir/$input.in" "${RUNS:-15}" --floors reference,floor reference="$bin/brivane_scanf_reader" brivane="$bin/brivane" \
    floor="$bin/brivane_floor"
done
