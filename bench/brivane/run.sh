#!/bin/sh
# Times brivane against a scanf reader and a bare run, on its worked example and
# on large inputs that its reader must stream through or must leave unread.
# usage: run.sh BIN_DIR
set -eu
bin=$(cd "${1:?usage: run.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/brivane-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cp "$here/../../examples/brivane.in" "$dir/example.in"
"$bin/brivane_gen" padded 64 >"$dir/padded.in"
"$bin/brivane_gen" trailing 64 >"$dir/trailing.in"
for input in example padded trailing; do
  echo "== $input ($(wc -c <"$dir/$input.in" | tr -d ' ') bytes)"
  "$bin/timeit" brivane "$dir/$input.in" 15 brivane="$bin/brivane" scanf="$bin/brivane_scanf_reader" floor="$bin/brivane_floor"
done
