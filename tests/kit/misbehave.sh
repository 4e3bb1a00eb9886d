#!/bin/sh
# The stress tool against programs that crash, hang, eat memory and flood
# their output: each must be reported with its kind, with nothing left running
# (a child the hanging program started in its group ends with it) and no
# scratch folder left behind.
#
# usage: misbehave.sh STRESS MISBEHAVE TASK
set -u
[ $# -eq 3 ] || { echo "usage: misbehave.sh STRESS MISBEHAVE TASK" >&2; exit 2; }
stress=$1 bad=$2 task=$3
root=$(mktemp -d "${TMPDIR:-/tmp}/misbehave.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
mkdir "$root/scratch"
failed=0

# alive PIDFILE: the process named there runs still (a zombie has ended)
alive() {
  [ -s "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$(cat "$1")/stat" 2>/dev/null
}

# expect KIND HOW [OPTION]: stress on the program misbehaving as HOW must find KIND
expect() {
  TMPDIR=$root/scratch "$stress" "$task" ${3-} --expect "$1" --jobs 2 --seeds 20 --time-limit 1 \
    --memory-limit 200 --output-limit 1 --shrink-time 3 --save "$root/$2.in" -- "$bad" "$2" "$root/$2.pid" \
    >"$root/$2.log" 2>&1
  status=$?
  why=
  if [ "$status" -ne 0 ]; then why="stress exited with $status, not 0"
  elif ! grep -q ": $1: " "$root/$2.log"; then why="no line naming the kind $1"
  elif [ -n "$(ls -A "$root/scratch")" ]; then why="scratch left behind: $(ls -A "$root/scratch")"
  elif alive "$root/$2.pid"; then
    why="the child $(cat "$root/$2.pid") still runs"; kill -9 "$(cat "$root/$2.pid")"
  fi
  if [ -n "$why" ]; then
    failed=$((failed + 1))
    echo "FAIL $2: $why"
    sed 's/^/  /' "$root/$2.log"
  else
    echo "ok $2: $(grep ": $1: " "$root/$2.log" | head -1)"
  fi
}

expect crash crash --stdio
expect time-out hang --stdio
expect memory-limit eat --stdio
expect output-limit flood --stdio
expect no-output quiet

# Stopped from outside, stress still ends the run it waits for and removes its folder.
TMPDIR=$root/scratch "$stress" "$task" --stdio --jobs 2 --time-limit 60 -- "$bad" hang "$root/stopped.pid" \
  >"$root/stopped.log" 2>&1 &
stress_pid=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$root/stopped.pid" ] && break; sleep 0.2; done
kill -TERM "$stress_pid"
wait "$stress_pid"
status=$?
sleep 0.2
if [ "$status" -ne 130 ] || [ -n "$(ls -A "$root/scratch")" ] ||
  alive "$root/stopped.pid"; then
  failed=$((failed + 1))
  echo "FAIL stopped: status $status (want 130), scratch: $(ls -A "$root/scratch"), child: $(cat "$root/stopped.pid" 2>/dev/null)"
  sed 's/^/  /' "$root/stopped.log"
else
  echo "ok stopped: status 130, nothing left"
fi
echo "$((6 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
