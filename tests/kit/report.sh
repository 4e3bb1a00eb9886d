#!/bin/sh
# What a stress report shows, read once: the end of a long standard error,
# where Python names its error; a long input line cut with the count of what
# is left, and the lines past the twentieth counted; counterexamples of two
# programs on one seed both kept, and a rerun's numbered; a note with the
# figures when the program's runs are slow beside the reference's, and on a
# terminal the progress line with the total and the time left; and replay
# commands that reproduce the run with every option that decides how a case
# is judged.
#
# usage: report.sh STRESS TASK WRONG   (our build of TASK beside STRESS; WRONG a
#                                       wrong solution of TASK on standard input)
set -u
[ $# -eq 3 ] || { echo "usage: report.sh STRESS TASK WRONG" >&2; exit 2; }
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
stress=$(absolute "$1") task=$2 wrong=$(absolute "$3")
ours=$(dirname "$stress")/$task
root=$(mktemp -d "${TMPDIR:-/tmp}/report.XXXXXX") || exit 2
trap 'rm -rf "$root"' EXIT
cd "$root" || exit 2
failed=0

# verdict NAME WHY LOG: the row's result, with its log when it failed.
verdict() {
  if [ -z "$2" ]; then echo "ok $1"; else
    failed=$((failed + 1))
    echo "FAIL $1: $2"
    sed 's/^/  /' "$3"
  fi
}

# script NAME BODY: an executable sh script NAME running BODY.
script_() {
  printf '#!/bin/sh\n%s\n' "$2" >"$1"
  chmod 755 "$1"
}

# Python's last line, after a long traceback and some noise before it.
python=$(command -v /usr/bin/python3 python3 | head -1)
if [ -n "$python" ]; then
  printf '#!%s\nimport sys\nsys.stderr.write("warning: " * 40 + "\\n")\ndef f(n):\n    return f(n + 1)\nf(0)\n' \
    "$python" >deep.py
  chmod 755 deep.py
  "$stress" "$task" --stdio --seeds 1 --shrink-time 2 -- ./deep.py >deep.log 2>&1
  why=
  grep -q '^    | RecursionError: maximum recursion depth exceeded' deep.log || why="no RecursionError line"
  verdict python_error_line "$why" deep.log
else
  echo "skip python_error_line: no python3"
fi

# A long line and more than twenty lines, shown as drawn (no shrinking).
{
  printf '60 100'
  for i in $(seq 30); do printf ' %d 1 %d' "$i" "$i"; done
  echo
  for i in $(seq 31 60); do echo "$i 1 $i"; done
} >long.in
script_ fails 'exit 3'
"$stress" "$task" --input long.in --shrink-time 0 -- ./fails >long.log 2>&1
why=
if ! grep -Eq '^    \| 60 100 1 1 1 [0-9 ]+ \.\.\. \([0-9]+ more bytes\)$' long.log; then why="no long line cut with the count of its rest"
elif ! grep -Eq '^    \| \.\.\. [0-9]+ more bytes in 11 more lines$' long.log; then why="no count of the lines past the twentieth"
elif grep -q '^    |.*"' long.log; then why="a stray quote in the input shown"
fi
verdict long_input_shown "$why" long.log

# Two programs on one seed, and the first again: three counterexamples.
script_ other 'exit 3'
for p in fails other fails; do "$stress" "$task" --seeds 1 --shrink-time 0 -- "./$p" >>saved.log 2>&1; done
why=
for f in "$task-fails-seed-1.in" "$task-other-seed-1.in" "$task-fails-seed-1-2.in"; do
  [ -s "$f" ] || why="$why no $f;"
done
verdict counterexamples_kept "$why" saved.log

# A program whose runs take over 10 ms and four times the reference's gets
# one note with the figures (its 50 ms of sleep are far beyond both); on a
# terminal (script gives one) the progress line has the total and the time left.
cp "$ours" "$root/ours" && chmod 755 "$root"  # beside the script: a run sees its program's folder, and little else of /tmp
script_ slow "sleep 0.05; cat >$task.in && \"\${0%/*}/ours\" && cat $task.out"
if command -v script >/dev/null 2>&1; then
  script -qec "\"$stress\" $task --stdio --jobs 2 --seeds 100000 --time 3 -- ./slow" /dev/null >slow.log 2>&1
  progress=yes
else
  "$stress" "$task" --stdio --jobs 2 --seeds 100000 --time 3 -- ./slow >slow.log 2>&1
  progress=
fi
why=
if [ "$(grep -Ec "stress $task: slow: [0-9]+ cases a second, about [0-9.]+ s left: a run of the program takes [0-9]+ ms, the reference's [0-9]+ ms\." slow.log)" -ne 1 ]; then
  why="not one note of the slow cases with their figures"
elif [ -n "$progress" ] && ! grep -Eq "[0-9]+ of 100000 cases, [0-9]+ a second, size up to [0-9]+, [0-9.]+ s left" slow.log; then
  why="no progress line with the total and the time left"
fi
verdict slow_cases_noted "$why" slow.log

# The replays of a run with every option that decides how a case is judged
# fail as the run did.
options="--stdio --pad 0,2 --time-limit 4 --memory-limit 512 --output-limit 16 --stack-limit 32 --exact"
# shellcheck disable=SC2086
"$stress" "$task" $options max=30 --jobs 2 --save replay.in -- "$wrong" >replay.log 2>&1
why=
seed_replay=$(sed -n 's/^  replay: stress //p' replay.log)
file_replay=$(sed -n 's/^  replay the shrunk input: stress //p' replay.log)
for o in $options max=30; do
  case " $seed_replay " in *" $o "*) ;; *) why="$why the replay lacks $o;" ;; esac
done
if [ -z "$why" ]; then
  eval "\"$stress\" $seed_replay" >again.log 2>&1
  [ "$(sed -n 2p again.log)" = "$(sed -n 2p replay.log)" ] || why="the replay of its seed says \"$(sed -n 2p again.log)\""
  eval "\"$stress\" $file_replay" >file.log 2>&1
  # the kind on the shrunk input: its own line when it differs from that of its seed
  kind=$( (sed -n 's/^  on it: //p' replay.log; sed -n '2s/^[^:]*: //p' replay.log) | head -1 | cut -d: -f1)
  grep -q "^replay.in: $kind:" file.log ||
    why="$why the shrunk input's replay says \"$(sed -n 2p file.log)\""
fi
verdict replays_reproduce "$why" replay.log
[ $failed -eq 0 ]
