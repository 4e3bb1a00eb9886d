#!/bin/sh
# Control groups are never left behind: stress killed by SIGKILL while a run
# is in its groups leaves them, and the next stress run removes them in all
# three hierarchies, while an empty group that a live tool holds (made and
# locked as a tool does) stays. The test runs in parent groups of its own,
# so that it sees its own runs' groups alone and sweeps no one else's.
# As root with control groups only; skipped elsewhere.
#
# usage: groups_swept.sh STRESS TASK    (our build of TASK beside STRESS)
set -u
[ $# -eq 2 ] || { echo "usage: groups_swept.sh STRESS TASK" >&2; exit 2; }
stress=$1 task=$2
ours=$(dirname "$stress")/$task
skip() { echo "groups_swept.sh: $*; skipped"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "control groups are made as root only"
[ -z "${KIT_NO_GROUPS-}" ] || skip "KIT_NO_GROUPS is set"
controllers="memory pids cpuacct"

# own CONTROLLER: the folder of this shell's group in that v1 hierarchy.
own() {
  at=$(awk -v c="$1" '$3 == "cgroup" { n = split($4, o, ","); for (i = 1; i <= n; i++) if (o[i] == c) print $2 }' /proc/self/mounts)
  [ -n "$at" ] || return 1
  group=$(awk -F: -v c="$1" '{ n = split($2, o, ","); for (i = 1; i <= n; i++) if (o[i] == c) print $3 }' /proc/self/cgroup)
  echo "$at${group%/}"
}
# Back where it was, and its groups gone, whatever happened. Its parents are
# named apart from a tool's (kit-held-...): they hold no lock, and a tool
# starting beside it would sweep them away, empty, before the test joins them.
holder= killed= parents=
cleanup() {
  for pid in $holder $killed; do kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  for p in $parents; do
    echo $$ >"${p%/*}/cgroup.procs"
    for g in "$p"/*/; do [ ! -d "$g" ] || rmdir "$g"; done
    rmdir "$p"
  done
}
trap cleanup EXIT
trap 'exit 2' HUP INT TERM
name=kit-test-$$-$(od -An -N4 -tx4 /dev/urandom | tr -d ' ')
for c in $controllers; do
  o=$(own "$c") || skip "no v1 $c hierarchy"
  mkdir "$o/$name" 2>/dev/null || skip "cannot make a group under $o"
  parents="$parents $o/$name"
done
for p in $parents; do echo $$ >"$p/cgroup.procs" || skip "cannot join $p"; done
"$stress" --help 2>/dev/null | grep -q "and control groups" || skip "stress makes no control groups here"
set -- $parents
memory=$1

# A tool's live group, empty, made and locked as a tool does in all three.
for p in $parents; do mkdir "$p/kit-held-live"; done
(exec 3<"$1/kit-held-live" 4<"$2/kit-held-live" 5<"$3/kit-held-live" && flock 3 && flock 4 && flock 5 && exec sleep 60) &
holder=$!

failed=0
fail() { echo "FAIL: $*"; failed=1; }
# wait_until TENTHS COMMAND...: COMMAND is true within TENTHS tenths of a second.
wait_until() {
  n=$1
  shift
  while ! "$@"; do
    n=$((n - 1))
    [ "$n" -gt 0 ] || return 1
    sleep 0.1
  done
}
# holds GROUP: a process is in GROUP (whose files all show a size of 0)
holds() { [ -n "$(cat "$1/cgroup.procs" 2>/dev/null)" ]; }
# busy: the name of a group with a process in it, true if there is one
busy() {
  for g in "$memory"/*/; do g=${g%/}; [ "$g" != "$memory/kit-held-live" ] && holds "$g" && echo "${g##*/}" && return 0; done
  return 1
}
locked() { for p in $parents; do flock -n "$p/kit-held-live" true && return 1; done; return 0; }
wait_until 50 locked || fail "the live group was never locked"

"$stress" "$task" --jobs 1 --time-limit 60 -- sleep 60 >/dev/null 2>&1 &
killed=$!
wait_until 100 busy >/dev/null || fail "no run joined a group of the stress run"
killed_group=$(busy)
kill -KILL "$killed"
wait "$killed" 2>/dev/null
# Its runs die with it, and its groups stay: nothing removes them but a sweep.
gone() { ! holds "$memory/$killed_group" && flock -n "$memory/$killed_group" true; }
[ -n "$killed_group" ] && wait_until 50 gone || fail "the runs of the killed stress did not end"
for p in $parents; do [ -d "$p/$killed_group" ] || fail "$p/$killed_group went with no sweep"; done

"$stress" "$task" --seeds 2 -- "$ours" >/dev/null 2>&1 || fail "the second stress run failed"
for p in $parents; do
  [ ! -d "$p/$killed_group" ] || fail "$p/$killed_group of the killed stress is left"
  [ -d "$p/kit-held-live" ] || fail "$p/kit-held-live of a live tool was removed"
  left=$(ls -d "$p"/*/ 2>/dev/null | grep -v -e '/kit-held-live/$' -e "/$killed_group/\$")
  [ -z "$left" ] || fail "left behind: $left"
done
[ "$failed" -eq 0 ] && echo "groups of a killed stress run swept, a live tool's kept"
exit "$failed"
