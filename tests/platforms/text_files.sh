#!/bin/sh
# Runs a command on the text files of the current folder as a Windows user has
# them, for a check that knows only LF line ends: usage: text_files.sh COMMAND...
#
# Every *.in gets CRLF line ends before the run. Afterwards every *.out must be
# what text mode writes, each LF preceded by a CR of its own, and gets its LF
# line ends back; an *.out with a LF alone fails the run (status 3, with a line
# on standard error), so that it can never pass for the LF answer.
# sed -z (GNU sed's whole-file mode) keeps a missing last LF missing.
set -u
for f in *.in; do
  [ ! -e "$f" ] || { sed -z 's/\n/\r\n/g' "$f" >"$f.crlf" && mv "$f.crlf" "$f"; } || exit 2
done
"$@"
status=$?
for f in *.out; do
  [ -e "$f" ] || continue
  sed -z 's/\r\n/\n/g' "$f" >"$f.lf" || exit 2
  if sed -z 's/\n/\r\n/g' "$f.lf" | cmp -s - "$f"; then
    mv "$f.lf" "$f"
  else
    rm -f "$f.lf"
    echo "text_files.sh: $f has a line feed without a carriage return" >&2
    exit 3
  fi
done
exit "$status"
