#!/bin/sh
# Keeps the documentation true: runs every console transcript of README.md and
# docs/*.md against the built tools and compares its output, and checks that
# every relative link and anchor of those pages resolves.
#
# usage: check.sh BIN_DIR ROOT [PAGE...]   (README.md and docs/*.md when none
#                                           is named; pages relative to ROOT)
#
# A transcript is a fenced block tagged `console`. Its lines that begin with
# "$ " are commands, the lines after each its expected output (standard output
# and standard error together). The commands of one block run one after the
# other in one sh, in a scratch folder of their own that stands in for the
# checkout's root (each top-level entry of ROOT linked in, build folders
# left out), with BIN_DIR first on PATH. What may vary is marked so:
#   [..]     in a line of output: any text within that line (a time, a path);
#   ...      a line of its own: any number of output lines, none included.
# Output that ends without a line end shows as a line "(no line end)" after
# it. Every other fenced block says what it is by its tag (`sh` for commands
# to paste, `text` for output shown alone) and is not run; an untagged block,
# or a "$ " line in a block that is not `console`, is an error.
#
# Links: every [text](target) outside code whose target has no scheme must
# name an existing file or folder relative to its page; a #anchor must be a
# heading of the page it names, as GitHub makes anchors (lower case, spaces
# made -, every character but letters, digits, - and _ dropped, a repeated
# heading's anchor followed by -1, -2, ...; for headings in ASCII).
#
# Exit status: 0 when every transcript matches and every link resolves, 1
# otherwise (each failure shown), 2 on a usage error.
set -u
[ $# -ge 2 ] || { echo "usage: check.sh BIN_DIR ROOT [PAGE...]" >&2; exit 2; }
bin=$(cd "$1" && pwd) && root=$(cd "$2" && pwd) || exit 2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
cd "$root" || exit 2
[ $# -gt 0 ] || set -- README.md docs/*.md
work=$(mktemp -d "${TMPDIR:-/tmp}/docs.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
export LC_ALL=C PATH="$bin:$PATH"
limit=
command -v timeout >/dev/null 2>&1 && limit="timeout 60"
failed=0 blocks=0

for page in "$@"; do
  [ -f "$page" ] || { echo "$page: no such page"; failed=1; continue; }
  rm -rf "$work/blocks" && mkdir "$work/blocks"
  awk -v out="$work/blocks" -v page="$page" -f "$here/blocks.awk" "$page" || failed=1
  for script in "$work/blocks"/*.sh; do
    [ -f "$script" ] || continue
    blocks=$((blocks + 1))
    block=${script%.sh}
    scratch=$work/scratch
    mkdir "$scratch"
    for entry in "$root"/*; do
      case ${entry##*/} in build*) ;; *) ln -s "$entry" "$scratch/" ;; esac
    done
    (cd "$scratch" && $limit sh "$script" </dev/null >"$block.raw" 2>&1)
    awk -f "$here/no_line_end.awk" "$block.raw" >"$block.actual"
    if ! why=$(awk -v want="$block.want" -v got="$block.got" -f "$here/match.awk" "$block.expected" "$block.actual"); then
      failed=1
      echo "$(cat "$block.where"): $why (- the page, + the run):"
      diff -u "$block.want" "$block.got" | tail -n +3
    fi
    rm -rf "$scratch"
  done
done

awk -f "$here/links.awk" "$@" || failed=1
[ "$failed" -eq 0 ] && echo "$blocks transcripts in $# pages match; every relative link resolves"
exit "$failed"
