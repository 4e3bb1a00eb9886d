#!/bin/sh
# The attack table as user nobody, where root can drop its rights with
# setpriv (exit 77, skipped, elsewhere). The script and the programs it runs
# are copied into a folder that user can enter: the checkout and the build
# may lie in a folder that only root may enter.
#
# usage: unprivileged.sh SCRIPT STRESS MISBEHAVE TASK [PACKAGE]    (TASK and TASK_check beside STRESS)
set -u
[ $# -eq 4 ] || [ $# -eq 5 ] || { echo "usage: unprivileged.sh SCRIPT STRESS MISBEHAVE TASK [PACKAGE]" >&2; exit 2; }
script=$1 stress=$2 bad=$3 task=$4 package=${5-}
[ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null || exit 77
dir=$(mktemp -d "${TMPDIR:-/tmp}/unprivileged.XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
bin=$(dirname "$stress")
cp "$script" "$dir/misbehave.sh" && cp "$stress" "$bad" "$bin/$task" "$bin/${task}_check" "$dir/" || exit 2
# The package tool with what it packages and runs beside it (brivane's, as misbehave.sh checks).
if [ -n "$package" ]; then
  cp "$package" "$bin/brivane" "$bin/brivane_validate" "$dir/" 2>/dev/null || exit 2
  "$package" --out "$dir/packages" brivane >/dev/null 2>&1 || exit 2
  chmod -R a+rX "$dir/packages"
  package=$dir/$(basename "$package")
fi
mkdir "$dir/tmp" && chmod 1777 "$dir/tmp" && chmod 755 "$dir" && chmod 644 "$dir/misbehave.sh" || exit 2
TMPDIR=$dir/tmp MISBEHAVE_PACKAGES=${package:+$dir/packages} setpriv --reuid 65534 --regid 65534 --clear-groups sh "$dir/misbehave.sh" "$dir/$(basename "$stress")" \
  "$dir/$(basename "$bad")" "$task" ${package:+"$package"}
