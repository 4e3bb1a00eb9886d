#!/bin/sh
# stress on a program that is lost while it runs: one deleted while its
# answers come, one replaced by a file that cannot run, one with no
# interpreter, one that is no executable. Each ends the run with exit status
# 2 and one line that names the program and why it cannot start, nothing
# left in the scratch root (TMPDIR), and no abort. A run sees its own folder
# alone writable, so the program is lost from outside, as a rebuild would
# lose it: a second after stress starts, in a search that would take minutes
# (on a machine too busy to start a run in that second, it is lost before its
# first run, and the run ends the same way).
#
# usage: lost_program.sh STRESS TASK    (our build of TASK beside STRESS)
set -u
[ $# -eq 2 ] || { echo "usage: lost_program.sh STRESS TASK" >&2; exit 2; }
stress=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") task=$2
ours=$(dirname "$stress")/$task
root=$(mktemp -d "${TMPDIR:-/tmp}/lost.XXXXXX") && chmod 755 "$root" || exit 2  # entered by a run's own user
trap 'rm -rf "$root"' EXIT
failed=0

# program NAME HOW: writes $root/NAME/mine.sh, our program through standard
# input and output, with no interpreter or no executable as HOW says.
program() {
  dir=$root/$1
  mkdir "$dir" "$dir/tmp"
  {
    if [ "$2" = no-interpreter ]; then echo '#!/nonexistent/sh'; else echo '#!/bin/sh'; fi
    echo "cat >$task.in && \"\${0%/*}/ours\" && cat $task.out"
  } >"$dir/mine.sh"
  cp "$ours" "$dir/ours"  # beside it: a run sees its program's folder, and little else of /tmp
  chmod 755 "$dir/mine.sh"
  [ "$2" != no-executable ] || chmod 644 "$dir/mine.sh"
}

# lose FILE HOW: FILE deleted, or replaced by a text or by bytes of no format.
lose() {
  case $2 in
    deletes) rm -f "$1" ;;
    not-executable) printf '1\n' >"$1.new" && chmod 644 "$1.new" && mv "$1.new" "$1" ;;
    no-format) printf '\1\2\3\4' >"$1.new" && chmod 755 "$1.new" && mv "$1.new" "$1" ;;
  esac
}

# row NAME HOW WHY: stress on the program lost as HOW says ends as above, its
# line saying WHY.
row() {
  program "$1" "$2"
  dir=$root/$1
  (cd "$dir" && TMPDIR=$dir/tmp "$stress" "$task" --stdio --jobs 2 --seeds 100000 -- ./mine.sh) >"$dir/log" 2>&1 &
  pid=$!
  case $2 in deletes | not-executable | no-format) sleep 1 && lose "$dir/mine.sh" "$2" ;; esac
  wait $pid
  status=$?
  why=
  if [ $status -ne 2 ]; then why="exit status $status, not 2"
  elif ! grep -q "^stress: cannot start $dir/mine.sh: $3\$" "$dir/log"; then why="no line \"stress: cannot start $dir/mine.sh: $3\""
  elif grep -q "terminate called" "$dir/log"; then why="an abort"
  elif [ -n "$(ls -A "$dir/tmp")" ]; then why="scratch left: $(ls -A "$dir/tmp")"
  fi
  if [ -n "$why" ]; then
    failed=$((failed + 1))
    echo "FAIL $1: $why"
    sed 's/^/  /' "$dir/log"
  else
    echo "ok $1"
  fi
}

row deletes_itself deletes 'No such file or directory'
row replaced_by_a_text not-executable 'Permission denied'
row replaced_by_bytes_of_no_format no-format 'Exec format error'
row no_interpreter no-interpreter 'No such file or directory'
row no_executable no-executable 'Permission denied'
[ $failed -eq 0 ]
