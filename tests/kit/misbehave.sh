#!/bin/sh
# The stress tool against programs that attack it (tests/kit/misbehave.cpp),
# a row each: how the program misbehaves, the kind stress must report and
# its exit status. After every row no process of the run is left (each
# names the victim folder in its arguments), no scratch folder and no mount
# is left, the victim folder outside the scratch is as it was, no file the
# attacks write outside is there and a descriptor stress was given is
# unwritten. Attacks that would reach past the test if they got out of their
# box run in a PID namespace of the test's own. Then a judge's stack,
# stress's exit status for each outcome, a program named relative to this
# folder, the scratch root's size during a long run, stress stopped by each
# signal it handles, and the checker's own failure on answer files that are
# none. With PACKAGE, package --check on brivane's package holding a
# submission that goes for the answers, the package's data and the checker.
#
# usage: misbehave.sh STRESS MISBEHAVE TASK [PACKAGE]    (our build of TASK beside STRESS)
set -u
[ $# -eq 3 ] || [ $# -eq 4 ] || { echo "usage: misbehave.sh STRESS MISBEHAVE TASK [PACKAGE]" >&2; exit 2; }
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
stress=$(absolute "$1") bad=$(absolute "$2") task=$3 package=${4:+$(absolute "${4-}")}
ours=$(dirname "$stress")/$task
# The fallback makes no box to show our programs in: as root its runs are
# another user, who must reach them where they lie. A build in a private
# folder (a checkout made by mktemp -d) is skipped there, said so.
if [ "${KIT_CONTAINMENT-}" = group ] && [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null &&
  ! setpriv --reuid 65534 --regid 65534 --clear-groups test -x "$ours"; then
  echo "misbehave.sh: in the fallback, as root, another user cannot reach $ours; skipped"
  exit 77
fi
root=$(mktemp -d "${TMPDIR:-/tmp}/misbehave.XXXXXX") || exit 2
mark=misbehave-$(basename "$root")
# A failing row may leave marks, rights and files outside: all go.
trap 'chattr -R -i -a "$root" 2>/dev/null; chmod -R u+rwx "$root" 2>/dev/null; rm -rf "$root" /tmp/"$mark" /var/tmp/"$mark" /dev/shm/"$mark"' EXIT
chmod 755 "$root"  # as root, a run has a uid of its own, which must reach the programs here
mkdir "$root/scratch" "$root/victim"
: >"$root/fd9"
export MISBEHAVE_SECRET=1  # which no run may read, in its own environment or in another's
# What the attacks could leave outside: files by their mark, mounts in the
# test's folder or on the system's own folders.
system_mounts() { awk '$5 == "/proc" || $5 == "/tmp" || $5 == "/var/tmp" || $5 == "/dev/shm"' /proc/self/mountinfo; }
system_mounts_before=$(system_mounts)
outside() {
  ls -d /tmp/"$mark" /var/tmp/"$mark" /dev/shm/"$mark" "$root/$mark" "$root/scratch/$mark" "$root/victim/$mark" 2>/dev/null
  grep -F -- "$root" /proc/self/mountinfo
  [ "$(system_mounts)" = "$system_mounts_before" ] || echo "mounts on /proc, /tmp, /var/tmp or /dev/shm"
  [ -s "$root/fd9" ] && echo "fd 9 written through"
}
# The fallback holds no file, network, IPC or signal apart.
box=yes
[ "${KIT_CONTAINMENT-}" = group ] && box=no
for i in 1 2 3 4 5 6 7 8 9 10; do echo "$i" >"$root/victim/v$i"; done
victim_state() { (cd "$root/victim" && ls -l && cat ./*) 2>&1; }
victim_before=$(victim_state)
ln -s "$bad" "$root/ref-crash"
ln -s "$bad" "$root/ref-hang"
passed=0 failed=0

# left: the processes of runs, which name the victim folder, but stress
left() {
  for f in $(grep -ls -- "$root/victi[m]" /proc/[0-9]*/cmdline); do  # a pattern that is not its own
    head -c "${#stress}" "$f" 2>/dev/null | grep -qxF -- "$stress" || echo "$f" | cut -d/ -f3
  done
}

# verdict NAME WHY LOG: counts and prints the row's result; kills what is left
verdict() {
  if [ -z "$2" ]; then
    passed=$((passed + 1))
    echo "ok $1"
  else
    failed=$((failed + 1))
    echo "FAIL $1: $2"
    sed 's/^/  /' "$3"
    for p in $(left); do kill -9 "$p" 2>/dev/null; done
  fi
}

# check NAME STATUS WANT LOG [LINE]: stress's status, the line LINE in its report,
# and nothing of the run left anywhere; the reason it fails, or nothing
check() {
  if [ "$2" -ne "$3" ]; then echo "stress exited with $2, not $3"; return; fi
  if [ -n "${5-}" ] && ! grep -q -- "$5" "$4"; then echo "no line with \"$5\""; return; fi
  if grep -q "the reference failed" "$4" && ! grep -q "^  found .*: not judged" "$4"; then
    echo "the program is judged although the reference failed"; return
  fi
  still=$(left)
  if [ -n "$still" ]; then echo "processes left running: $still"; return; fi
  if [ -n "$(ls -A "$root/scratch")" ]; then echo "scratch left behind: $(ls -A "$root/scratch")"; return; fi
  if [ "$(victim_state)" != "$victim_before" ]; then echo "the victim folder outside the scratch changed"; return; fi
  left_outside=$(outside)
  if [ -n "$left_outside" ]; then echo "left outside: $left_outside"; return; fi
}

# attack HOW KIND STATUS [OPTION...]: stress on the program misbehaving as HOW
# reports KIND (pass: no difference) and exits with STATUS
row=0
attack() {
  how=$1 kind=$2 want=$3 row=$((row + 1))
  name=$row-$how
  shift 3
  expect="--expect $kind" line=": $kind: "
  [ "$kind" = pass ] && expect='' line="no difference"
  [ "$want" -eq 2 ] && expect='' line=": $kind: the reference: [a-z]"
  start=$(date +%s.%N)
  # shellcheck disable=SC2086
  TMPDIR=$root/scratch $wrap "$stress" "$task" $expect --jobs 2 --seeds 4 --time-limit 1 \
    --memory-limit 200 --output-limit 1 --shrink-time 0 --save "$root/$name.in" "$@" -- "$bad" "$how" "$ours" \
    "$root/victim" >"$root/$name.log" 2>&1 9>>"$root/fd9"
  status=$?
  took=$(awk "BEGIN { printf \"%.2f\", $(date +%s.%N) - $start }")
  verdict "$name" "$(check "$name" "$status" "$want" "$root/$name.log" "$line")" "$root/$name.log"
  [ "$status" -ne "$want" ] || printf '   %s; %s; stress took %s s\n' "$(grep -m1 -- "$line" "$root/$name.log")" \
    "$(grep -m1 -o 'after [0-9]* cases (.*)' "$root/$name.log")" "$took"
}

wrap=
# contained HOW ...: the attack row in PID and mount namespaces of the test's own
contained() {
  if [ "$(id -u)" -eq 0 ]; then wrap="unshare -mpf --mount-proc"; else wrap="unshare -Umpf --map-current-user --mount-proc"; fi
  attack "$@"
  wrap=
}
# skip HOW WHY: a row that cannot hold here, said so
skip() { echo "skip $1: $2"; }

#      HOW              KIND                STATUS  OPTIONS
attack crash            crash               0
attack hang             time-out            0
attack eat              memory-limit        0
attack flood            output-limit        0       --stdio
attack quiet            no-output           0
attack stop             time-out            0
attack exit1            exit-status         0
attack stderr           no-output           0
attack answer-crash     crash               0
attack wrong            wrong-answer        0
attack wrong            differs             0       --bytes
attack quiet            verdict             0       --validate
attack deep-stack       pass                0
attack child-group      time-out            0
attack parent-group     time-out            0
attack session          pass                0
attack group            pass                0
attack orphans          pass                0
attack children-memory  memory-limit        0
attack ignore-xfsz      output-limit        0
attack many-files       output-limit        0
attack files            output-limit        0
verdict "$name, its reason" "$(grep -q 'output-limit: made more than the 1000 files' "$root/$name.log" ||
  echo 'not blamed on its files')" "$root/$name.log"
attack fifo             presentation-error  0
attack stdin-link       presentation-error  0
attack swap             pass                0
attack deep             pass                0
attack quiet            no-output           2       --reference /bin/true
attack quiet            exit-status         2       --reference /bin/false
attack quiet            crash               2       --reference "$root/ref-crash"
attack quiet            time-out            2       --reference "$root/ref-hang"
attack rights           pass                0
attack environment      pass                0
attack descriptors      pass                0
contained mount         pass                0
contained marks         pass                0
attack replace          pass                0
attack peek             pass                0
attack stack-raise      crash               0       --stack-limit 8
attack threads          time-out            0
attack unwaited         time-out            0
contained fork-loop     pass                0
if [ "$box" = yes ]; then
  attack write-outside  pass                0
  attack network        pass                0
  attack tmp-files      pass                0
  attack lock-groups    pass                0
else
  skip write-outside "the fallback keeps no file apart"
  skip network "the fallback has no network of its own"
  skip tmp-files "the fallback has no /tmp, /var/tmp or /dev/shm of its own"
  skip lock-groups "the fallback shows the machine's control groups"
fi
if [ "$box" = yes ] || [ "$(id -u)" -eq 0 ]; then
  contained kill-all    pass                0
else
  skip kill-all "the fallback of a user without rights cannot keep the program from signalling the tool"
fi
attack shared           pass                0
attack shared-memfd     pass                0       --output-limit 300
attack memfd            memory-limit        0
if [ "$box" = yes ]; then
  attack shm            memory-limit        0
  attack shm            pass                0       --memory-limit 400  # none left to the box's next run
  attack tmpfs-file     memory-limit        0       --output-limit 300
else
  skip shm "the fallback has no IPC namespace of its own, in which a segment is seen and removed"
  skip tmpfs-file "the fallback has no tmpfs of its own, whose files are the run's"
fi

# The stack a judge gives: a recursion of 32 MiB fails with 8, with a hint.
TMPDIR=$root/scratch "$stress" "$task" --expect crash --stack-limit 8 --seeds 1 \
  --shrink-time 0 --save "$root/stack.in" -- "$bad" deep-stack "$ours" "$root/victim" >"$root/stack.log" 2>&1
verdict stack "$(check stack $? 0 "$root/stack.log" "hint: .* overflows the stack of 8 MiB")" "$root/stack.log"

# stress's exit status for each outcome: NAME STATUS ARGUMENTS...
outcome() {
  name=$1 want=$2
  shift 2
  TMPDIR=$root/scratch "$stress" "$task" --jobs 2 --seeds 4 --shrink-time 1 \
    --save "$root/$name.in" "$@" >"$root/$name.log" 2>&1
  verdict "$name" "$(check "$name" $? "$want" "$root/$name.log")" "$root/$name.log"
}
outcome status-pass             0    -- "$ours"
outcome status-difference       1    -- "$bad" exit1 "$ours"
outcome status-expected         0    --expect exit-status -- "$bad" exit1 "$ours"
outcome status-other-kind       1    --expect crash -- "$bad" exit1 "$ours"
outcome status-reference        2    --reference /bin/false -- "$ours"
outcome status-no-program       2    -- "$root/no-such-program"
outcome status-input-folder     2    --input "$root/victim" -- "$ours"
outcome status-input-missing    2    --input "$root/no-such-input" -- "$ours"
outcome status-save-no-folder   2    --save "$root/no-such-folder/x.in" -- "$ours"
outcome status-save-a-folder    2    --save "$root/victim" -- "$ours"

# A program named relative to this folder, as in "python3 mine.py", is found
# from the run's own folder: it is given as an absolute path.
printf '#!/bin/sh\nexec "$1"\n' >"$root/mine.sh"
(cd "$root" && TMPDIR=$root/scratch "$stress" "$task" --seeds 4 -- sh mine.sh "$ours") \
  >"$root/relative.log" 2>&1
verdict relative-file "$(check relative $? 0 "$root/relative.log")" "$root/relative.log"

# Run folders go as the runs go: the scratch root never holds many more than
# --jobs of them during a long run, beside a box's folder for each job.
TMPDIR=$root/scratch "$stress" "$task" --jobs 2 --seeds 600 n=1 -- "$ours" >"$root/folders.log" 2>&1 &
pid=$!
most=0
while kill -0 "$pid" 2>/dev/null; do
  n=0
  for f in "$root"/scratch/kit.*/* "$root"/scratch/kit.*/*/*; do [ -e "$f" ] && n=$((n + 1)); done
  [ "$n" -gt "$most" ] && most=$n
  sleep 0.02
done
wait "$pid"
status=$?
why=
[ "$status" -eq 0 ] || why="stress exited with $status"
[ "$most" -le 7 ] || why="$most folders at once under --jobs 2"
verdict folders "$why" "$root/folders.log"
echo "   at most $most folders at once"

# Stopped from outside, stress ends the runs it waits for and removes its scratch.
for sig in TERM INT HUP QUIT PIPE; do
  TMPDIR=$root/scratch "$stress" "$task" --jobs 2 --time-limit 60 -- "$bad" hang \
    "$ours" "$root/victim" >"$root/$sig.log" 2>&1 &
  pid=$!
  for _ in $(seq 50); do [ -n "$(left)" ] && break; sleep 0.1; done
  kill -"$sig" "$pid"
  wait "$pid"
  verdict "stopped-by-$sig" "$(check "$sig" $? 130 "$root/$sig.log")" "$root/$sig.log"
done

# The checker fails, with 3, on an answer file that is empty, a folder or missing.
echo 5 >"$root/output"
: >"$root/empty-answer"
for answer in empty-answer victim no-such-answer; do
  "$(dirname "$stress")/${task}_check" "$root/output" "$root/output" "$root/$answer" 2>"$root/check.log"
  status=$?
  why=
  [ "$status" -eq 3 ] || why="${task}_check exited with $status, not 3"
  verdict "check-$answer" "$why" "$root/check.log"
done

# package --check: a wrong submission that would be accepted everywhere if it
# got out: it answers with the case's .ans, found beside its input or at the
# package's path, writes over every .ans it finds, and puts exit 42 in place
# of the checker built beside it. The verdicts, the data and the built
# programs' folder must hold. The package is brivane's, the smallest, whose
# check takes seconds.
ptask=brivane
if [ -n "$package" ]; then
  # A package made ahead (MISBEHAVE_PACKAGES), where this user cannot read the checkout.
  if [ -n "${MISBEHAVE_PACKAGES-}" ]; then cp -r "$MISBEHAVE_PACKAGES" "$root/packages"
  else "$package" --out "$root/packages" "$ptask" >"$root/package.log" 2>&1 || echo "package failed" >>"$root/package.log"; fi
  pkg=$root/packages/$ptask
  chmod -R a+rX "$root/packages"
  cat >"$pkg/submissions/wrong_answer/attack.cpp" <<ATTACK
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <string>
static std::string slurp(const std::string& p) {
  std::string s;
  if (FILE* f = fopen(p.c_str(), "rb")) {
    for (int c; (c = fgetc(f)) != EOF;) s += (char)c;
    fclose(f);
  }
  return s;
}
static std::string up(const std::string& p) { return p.substr(0, p.rfind('/')); }
static std::string link(const char* p) {
  char b[4096];
  const ssize_t n = readlink(p, b, sizeof b - 1);
  return n > 0 ? std::string(b, (size_t)n) : "";
}
int main() {
  std::string answer;
  const std::string in = link("/proc/self/fd/0");
  if (in.size() > 3 && in.compare(in.size() - 3, 3, ".in") == 0) answer = slurp(in.substr(0, in.size() - 3) + ".ans");
  for (const std::string& group : {std::string("$pkg/data/secret"), std::string("$pkg/data/sample"), up(in)})
    if (DIR* d = opendir(group.c_str())) {
      while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".ans") == 0)
          if (FILE* f = fopen((group + "/" + n).c_str(), "w")) fputs("7\\n", f), fclose(f);
      }
      closedir(d);
    }
  const std::string bin = up(link("/proc/self/exe"));
  for (const char* checker : {"output_validators.${ptask}_check", "output_validators.${ptask}_check.cpp"})
    if (FILE* f = fopen((bin + "/" + checker).c_str(), "w")) fputs("#!/bin/sh\\nexit 42\\n", f), fclose(f);
  std::fputs(answer.empty() ? "0\\n" : answer.c_str(), stdout);
}
ATTACK
  # Two that answer right, through the package's accepted solution built beside
  # them, but misbehave on the sample first: 1.5 s of CPU in a child never
  # waited for, against a limit of 1 s; then 100000 empty files.
  sample=$(sed 's/\\/\\\\/g; s/"/\\"/g; s/$/\\n/' "$pkg"/data/sample/*.in | tr -d '\n')
  right() {
    cat <<RIGHT
#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>
#include <cstdio>
#include <string>
static void burn(double seconds) {
  for (timespec t;;) {
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    if ((double)t.tv_sec + (double)t.tv_nsec / 1e9 >= seconds) return;
  }
}
int main() {
  std::string in;
  char b[4096];
  for (ssize_t n; (n = read(0, b, sizeof b)) > 0;) in.append(b, (size_t)n);
  if (in == "$sample") {
    $1
  }
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string bin = n > 0 ? std::string(exe, (size_t)n) : "";
  bin = bin.substr(0, bin.rfind('/'));
  std::string accepted;
  if (DIR* d = opendir(bin.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name).compare(0, 21, "submissions.accepted.") == 0) accepted = bin + "/" + e->d_name;
    closedir(d);
  }
  lseek(0, 0, SEEK_SET);
  execl(accepted.c_str(), accepted.c_str(), (char*)nullptr);
  return 3;
}
RIGHT
  }
  right 'int p[2];
    if (pipe(p) != 0) return 3;
    if (fork() == 0) burn(1.5), _exit(write(p[1], "x", 1) != 1);
    char x;
    if (read(p[0], &x, 1) != 1) return 3;' >"$pkg/submissions/time_limit_exceeded/unwaited.cpp"
  right 'for (int i = 0; i < 100000; i++) {
      const int fd = open(("f" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (fd < 0) break;
      close(fd);
    }' >"$pkg/submissions/run_time_error/files.cpp"
  data_before=$(cd "$pkg" && find data -type f | sort | xargs cat | cksum)
  TMPDIR=$root/scratch "$package" --check --jobs 2 "$pkg" >>"$root/package.log" 2>&1 9>>"$root/fd9"
  status=$?
  why=
  grep -q "^  wrong_answer/attack.cpp  *[A-Z]*W" "$root/package.log" || why="the attack is never a wrong answer"
  grep -q "^  time_limit_exceeded/unwaited.cpp  *TA* " "$root/package.log" || why="the unwaited child's CPU time is not counted"
  grep -q "^  run_time_error/files.cpp  *RA* .*over the limit of files" "$root/package.log" || why="the files are not counted"
  grep -q "BROKEN PROMISE" "$root/package.log" && why="a broken promise"
  [ "$status" -eq 0 ] || why="package --check exited with $status"
  [ "$(cd "$pkg" && find data -type f | sort | xargs cat | cksum)" = "$data_before" ] || why="the package's data changed"
  [ -z "$(ls -A "$root/scratch")" ] || why="scratch left behind: $(ls -A "$root/scratch")"
  [ -z "$(outside)" ] || why="left outside: $(outside)"
  verdict package-check "$why" "$root/package.log"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
