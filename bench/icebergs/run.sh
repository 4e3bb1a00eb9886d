#!/bin/sh
# The largest icebergs input, 131072 icebergs across the 32-bit range: the
# reference (the program with the byte-at-a-time reader it had before) first,
# then the x87 and the integer build, and the floor, the program's reader alone
# on the same input.
#
# usage: run.sh BIN_DIR (the build's bin/ folder)
set -eu
[ $# -eq 1 ] || { echo "usage: run.sh BIN_DIR" >&2; exit 2; }
bin=$(cd "$1" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/icebergs-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
"$bin/icebergs_gen" 1 n=131072 shape=bench contract=0 form=plain >"$dir/icebergs.in"
"$bin/timeit" icebergs "$dir/icebergs.in" "${RUNS:-41}" --floors read reference="$bin/icebergs_reference" x87="$bin/icebergs" \
  portable="$bin/icebergs_portable" read="$bin/icebergs_read"
