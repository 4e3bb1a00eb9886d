#!/bin/sh
# Runs each program once on INPUT as a judge does and fails unless all write the
# same TASK.out, so that a benchmark never times builds that disagree.
# usage: agree.sh TASK INPUT PROGRAM...
set -eu
task=$1 input=$2
shift 2
dir=$(mktemp -d "${TMPDIR:-/tmp}/agree.XXXXXX")
trap 'rm -rf "$dir"' EXIT
first=
for program in "$@"; do
  rm -f "$dir/$task.out"
  cp "$input" "$dir/$task.in"
  (cd "$dir" && "$program" </dev/null >/dev/null) || { echo "agree.sh: $program failed on $input" >&2; exit 1; }
  answer=$(cat "$dir/$task.out")
  if [ -z "$first" ]; then
    first=$answer
  elif [ "$answer" != "$first" ]; then
    echo "agree.sh: $program answers $answer, $1 answers $first" >&2
    exit 1
  fi
done
echo "all agree: $first"
