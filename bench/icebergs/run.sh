#!/bin/sh
# The largest icebergs input, 131072 icebergs across the 32-bit range: the x87
# and the integer build beside the bare read of the same input.
#
# usage: run.sh BIN_DIR (the build's bin/ folder)
set -eu
[ $# -eq 1 ] || { echo "usage: run.sh BIN_DIR" >&2; exit 2; }
bin=$(cd "$1" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/icebergs-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
"$bin/icebergs_gen" 131072 1 >"$dir/icebergs.in"
"$bin/timeit" icebergs "$dir/icebergs.in" 41 read="$bin/icebergs_read" x87="$bin/icebergs" portable="$bin/icebergs_portable"
