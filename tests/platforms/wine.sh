#!/bin/sh
# Runs a Windows program under wine in the current folder, the way run_cases.sh
# and the oracles run any program: usage: wine.sh PROGRAM.exe
#
# wine now and then fails in its own start-up, before the program runs: exit
# status 1 or 127 with no output file and nothing on standard output or error, or an
# assertion in its loader. Such a run is tried again, at most twice, and each
# retry is noted in the file $WINE_RETRY_LOG when that is set. A run that still
# fails is passed on as it is, so it counts as the failure it is.
# $WINE names wine's launcher (wine when unset).
set -u
err=$(mktemp "${TMPDIR:-/tmp}/wine-err.XXXXXX") || exit 2
said=$(mktemp "${TMPDIR:-/tmp}/wine-out.XXXXXX") || exit 2
trap 'rm -f "$err" "$said"' EXIT

start_up_failed() { # STATUS
  ! grep -q 'Assertion' "$err" || return 0
  case $1 in 1 | 127) ;; *) return 1 ;; esac
  [ ! -s "$err" ] && [ ! -s "$said" ] || return 1  # a validator says its verdict there
  for out in *.out; do [ ! -e "$out" ] || return 1; done
}

try=0
while :; do
  "${WINE:-wine}" "$@" </dev/null >"$said" 2>"$err"
  status=$?
  if [ "$try" -eq 2 ] || ! start_up_failed "$status"; then break; fi
  try=$((try + 1))
  [ -z "${WINE_RETRY_LOG-}" ] ||
    echo "retried $1 (try $((try + 1)) of 3): status $status, $(head -n 1 "$err")" >>"$WINE_RETRY_LOG"
done
cat "$said"
cat "$err" >&2
exit "$status"
