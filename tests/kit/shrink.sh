#!/bin/sh
# The shrinker's promises, on wrong solutions whose faults show at any size:
# the shrunk input of an input inside the contract is inside it too (its
# validator says valid, so its count agrees with its records), it fails with
# the original's kind when replayed, and it is as small as a person would make
# it by hand: at most 16 numbers, of at most 2 digits where the fault allows.
# A time-out or a crash, whose every failing run may take a whole time limit,
# is shrunk less far, but it is laid out plainly and has fewer records than
# the input drawn. With PEAK (a program that writes a command's peak memory
# to a file), a large input shrinks within three times its size and a little.
#
# usage: shrink.sh STRESS BIN_DIR FIXTURE [PEAK]
set -u
[ $# -eq 3 ] || [ $# -eq 4 ] || { echo "usage: shrink.sh STRESS BIN_DIR FIXTURE [PEAK]" >&2; exit 2; }
stress=$1 bin=$2 fixture=$3 peak=${4:-}
root=$(mktemp -d "${TMPDIR:-/tmp}/shrink.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
failed=0

# plain_fewer LOG FILE: why FILE, a shrunk jumps input, is not laid out as the
# statement lays it out (the count and target on a line, then a jumper a line,
# one blank between numbers, each spelled plainly), or has no fewer records
# than the input drawn, which LOG reports; nothing when it is and has.
plain_fewer() {
  records=$(sed -n 's/.* \([0-9]*\) records[,;] .* \([0-9]*\) records:$/\1 \2/p' "$1")
  if [ "$(tail -c1 "$2" | od -An -c | tr -d ' ')" != '\n' ]; then echo "no line end at the end"
  elif ! awk 'NF != (NR == 1 ? 2 : 3) || $0 !~ /^-?(0|[1-9][0-9]*)( -?(0|[1-9][0-9]*))*$/ || / -0|^-0/ { exit 1 }' "$2"; then
    echo "not in the plain layout: $(head -c 200 "$2" | od -c | head -3)"
  elif [ -z "$records" ] || [ "${records#* }" -ge "${records% *}" ]; then echo "records drawn and shrunk: ${records:-none reported}"
  fi
}

# case NAME TASK PROGRAM KIND WANT [OPTION...]: stress on PROGRAM finds KIND; its
# shrunk input is valid, fails as KIND again, and holds at most 16 numbers of
# at most WANT digits (- for no bound), or with WANT plain, is laid out plainly
# with fewer records than drawn. PROGRAM may hold one argument.
case_() {
  name=$1 task=$2 program=$3 kind=$4 digits=$5
  shift 5
  why=
  # shellcheck disable=SC2086
  if ! "$stress" "$task" --expect "$kind" --jobs 2 --time 60 --save "$root/$name.in" "$@" -- $program \
      >"$root/$name.log" 2>&1; then
    why="stress did not find a $kind"
  elif ! "$bin/${task}_validate" "$root/$name.in" >"$root/$name.valid" 2>&1; then
    why="the shrunk input left the contract: $(cat "$root/$name.valid")"
  # shellcheck disable=SC2086
  elif ! "$stress" "$task" --input "$root/$name.in" --expect "$kind" --shrink-time 0 --save "$root/$name.again" "$@" \
      -- $program >"$root/$name.replay" 2>&1; then
    why="the shrunk input does not fail as $kind: $(grep -m1 -E '^(stress|.*: [a-z-]+: )' "$root/$name.replay" | tail -1)"
  elif [ "$digits" = plain ]; then
    why=$(plain_fewer "$root/$name.log" "$root/$name.in")
  else
    numbers=$(tr -s ' \t\r\n\v\f' '\n' <"$root/$name.in" | grep -c .)
    longest=$(tr -s ' \t\r\n\v\f' '\n' <"$root/$name.in" | tr -d '+-' | awk '{ if (length($0) > m) m = length($0) } END { print m + 0 }')
    if [ "$numbers" -gt 16 ]; then why="$numbers numbers, more than 16"
    elif [ "$digits" != - ] && [ "$longest" -gt "$digits" ]; then why="a number of $longest digits, more than $digits"
    fi
  fi
  if [ -n "$why" ]; then
    echo "FAIL $name: $why"
    sed 's/^/    /' "$root/$name.log"
    failed=1
  else
    echo "ok   $name: $(tr -s ' \n' ' /' <"$root/$name.in" | cut -c1-100)"
  fi
}

# A wrong answer found on 30 jumpers, next to a crash when every weight is
# 0: the records go with the count renumbered, and the crash is never kept.
case_ fixture jumps "$fixture" wrong-answer 1 --stdio n=30
case_ fixture_open jumps "$fixture" wrong-answer 1 --stdio n=30 form=white
# A number astride byte 2^16 of 10000 jumpers: the records before it go in
# large chunks with blanks in their place, those after it go too.
case_ astride jumps "$fixture astride" wrong-answer - --stdio n=10000 shape=small form=plain
# A crash on a step of 0 beyond the target, next to steps of 0 at or below it
# that crash too but lie outside the contract.
case_ zero_step jumps "$bin/jumps_wrong_zero_step" crash 2
case_ int_total jumps "$bin/jumps_wrong_int_total" wrong-answer - --stdio
case_ lines_jumps jumps "$bin/jumps_wrong_lines" wrong-answer 1 --stdio
case_ landing_tie icebergs "$bin/icebergs_wrong_landing_tie" wrong-answer 2 --stdio
case_ lines_icebergs icebergs "$bin/icebergs_wrong_lines" wrong-answer 1
case_ small_inf dibbles "$bin/dibbles_wrong_small_inf" wrong-answer - n=30
case_ stop_early dibbles "$bin/dibbles_wrong_stop_early" wrong-answer 2 --stdio
case_ bound brivane "$bin/brivane_wrong_bound" wrong-answer 2
# A time-out on 100 jumpers or more and a stack overflow on 300 or more, each
# drawn with lines broken anywhere, several times the records they need.
case_ time_out jumps "$fixture slow" time-out plain --stdio --time-limit 0.3 --shrink-time 5 n=1000 form=lines
case_ stack_overflow jumps "$fixture deep" crash plain --stdio --stack-limit 8 --shrink-time 5 n=3000 form=lines
# A wrong answer on 10^6 jumpers (12 MB, lines broken anywhere): the whole
# run, search and shrink, peaks below three times the input plus 50 MB, where
# a copy of it as token strings alone takes 200 MB.
if [ -n "$peak" ]; then
  "$peak" "$root/peak" "$stress" jumps --stdio --seeds 1 --shrink-time 10 n=1000000 form=lines -- "$fixture" \
    >"$root/large.log" 2>&1
  input=$(sed -n 's/^  input: \([0-9]*\) bytes.*/\1/p' "$root/large.log")
  kib=$(cat "$root/peak" 2>/dev/null || echo 0)
  if [ -z "$input" ] || [ "$kib" -eq 0 ] || [ "$kib" -gt $(((3 * input + 50000000) / 1024)) ]; then
    echo "FAIL large: peak ${kib} KiB on an input of ${input:-no} bytes"
    sed 's/^/    /' "$root/large.log"
    failed=1
  else
    echo "ok   large: peak ${kib} KiB on an input of $input bytes"
  fi
fi
exit $failed
