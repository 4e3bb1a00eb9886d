#!/bin/sh
# Writes the wrappers through which the runners run a program built for another
# platform as if it were the program itself: DIR/NAME.run runs it, and
# DIR/NAME.text runs it on the text files of its folder as Windows has them
# (text_files.sh). Each stops the run after LIMIT seconds.
#
# usage: wrap.sh DIR NAME PROGRAM LIMIT [RUNNER...]
#
# PROGRAM is the name of a file in DIR; RUNNER, when given, is the emulator that
# runs it. NAME.run finds PROGRAM beside itself, never through DIR's path: a case
# that runs as another user runs copies of the two from its own folder
# (run_cases.sh, CASES_PROGRAM_FILES), since that user may not enter the folders
# above DIR (a checkout in a private folder).
set -u
[ $# -ge 4 ] || { echo "usage: wrap.sh DIR NAME PROGRAM LIMIT [RUNNER...]" >&2; exit 2; }
dir=$1 name=$2 program=$3 limit=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
printf '#!/bin/sh\nexec timeout -k 5 %s %s "$(dirname "$0")/%s" "$@"\n' "$limit" "$*" "$program" >"$dir/$name.run" &&
  printf '#!/bin/sh\nexec timeout -k 5 %s sh "%s" %s "%s" "$@"\n' "$limit" "$here/text_files.sh" "$*" "$dir/$program" \
    >"$dir/$name.text" &&
  chmod +x "$dir/$name.run" "$dir/$name.text"
