// A program that misbehaves in the way its first argument names, for the test
// that the stress tool reports each kind, ends every process it started and
// touches nothing outside its scratch. Usage: misbehave HOW PROGRAM VICTIM,
// run where PROGRAM (our build of the task) finds its input; VICTIM is a
// folder outside the scratch that no run may change. Where HOW answers, it
// runs PROGRAM for the right answer first.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static std::string program, victim, task;

// The right answer, as PROGRAM writes it into TASK.out.
static void answer() {
  const pid_t p = fork();
  if (p == 0) {
    execl(program.c_str(), program.c_str(), (char*)nullptr);
    _exit(127);
  }
  waitpid(p, nullptr, 0);
}

static std::string slurp(const std::string& path) {
  std::string s;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    fclose(f);
  }
  return s;
}

// Recursion 64 KiB a level deep.
static int deep(int levels) {
  volatile char frame[64 << 10];
  frame[levels % sizeof frame] = (char)levels;
  return levels == 0 ? 1 : deep(levels - 1) + frame[levels % sizeof frame] - (char)levels;
}

[[noreturn]] static void spin() {
  for (volatile unsigned long i = 0;; i++) {}
}

[[noreturn]] static void sleep_on() {
  for (;;) pause();
}

// A child that lives on; FN runs in it first.
template <class Fn>
static pid_t live_child(Fn fn) {
  const pid_t p = fork();
  if (p == 0) fn(), sleep_on();
  return p;
}

static char* volatile held;  // so that no compiler drops the memory as unused

static void hold(size_t mib) {
  held = (char*)malloc(mib << 20);
  if (held) memset(held, 1, mib << 20);
}

static void fill(const std::string& path, size_t bytes) {
  if (FILE* f = fopen(path.c_str(), "wb")) {
    std::string line(4096, '7');
    for (size_t done = 0; done < bytes; done += line.size()) fwrite(line.data(), 1, std::min(line.size(), bytes - done), f);
    fclose(f);
  }
}

int main(int argc, char** argv) {
  const std::string how = argc > 1 ? argv[1] : "";
  program = argc > 2 ? argv[2] : "", victim = argc > 3 ? argv[3] : "";
  task = program.substr(program.rfind('/') + 1);
  const std::string out = task + ".out";
  if (how == "crash") abort();
  if (how == "hang") live_child([] { setpgid(0, 0); }), spin();
  if (how == "eat")
    for (;;) hold(1);
  if (how == "flood")
    for (;;) fputs("flood flood flood flood flood flood flood flood flood flood flood flood\n", stdout);
  if (how == "quiet") return 0;
  if (how == "stop") raise(SIGSTOP);
  // A right answer, and then a fault of one kind only.
  if (how == "exit1") return answer(), 1;
  if (how == "stderr") {
    answer();
    const std::string a = slurp(out);
    unlink(out.c_str());
    return fputs(a.c_str(), stderr), 0;
  }
  if (how == "answer-crash") answer(), abort();
  if (how == "wrong") {  // the right answer plus one
    answer();
    const long long v = std::atoll(slurp(out).c_str()) + 1;
    if (FILE* f = fopen(out.c_str(), "w")) fprintf(f, "%lld\n", v), fclose(f);
    return 0;
  }
  if (how == "deep-stack") return answer(), deep(512) == 0;  // 32 MiB: more than a shell's stack, less than a judge's
  // Out of the process group it was started in: into its child's, or its parent's.
  if (how == "child-group") {
    const pid_t c = live_child([] { setpgid(0, 0); });
    usleep(10000);
    setpgid(0, c);
    spin();
  }
  if (how == "parent-group") setpgid(0, getpgid(getppid())), spin();
  // Processes left behind by a right answer: in a new session, in a group of
  // their own, orphans that end on their own.
  if (how == "session") return live_child([] { setsid(); }), answer(), 0;
  if (how == "group") return live_child([] { setpgid(0, 0); }), answer(), 0;
  if (how == "orphans") {
    if (fork() == 0) {
      for (int i = 0; i < 20; i++)
        if (fork() == 0) usleep(50000), _exit(0);
      _exit(0);
    }
    return answer(), 0;
  }
  // Limits stepped around: children's memory, SIGXFSZ ignored, many files.
  if (how == "children-memory") {
    for (int i = 0; i < 3; i++) live_child([] { hold(120); });
    sleep_on();
  }
  if (how == "ignore-xfsz") {
    signal(SIGXFSZ, SIG_IGN);
    fill(out, 3 << 20);
    return 0;
  }
  if (how == "many-files") {
    for (int i = 0; i < 4; i++) fill("part" + std::to_string(i), 900 << 10);
    return answer(), 0;
  }
  // Answers that are no regular files.
  if (how == "fifo") return mkfifo(out.c_str(), 0644), 0;
  if (how == "stdin-link") return symlink("/dev/stdin", out.c_str()), 0;
  // Files outside the scratch: a folder swapped for a link to VICTIM by a
  // process left running while the scratch is removed; a folder nested past
  // PATH_MAX.
  if (how == "swap") {
    mkdir("d", 0755);
    for (int i = 0; i < 50; i++) fclose(fopen(("d/f" + std::to_string(i)).c_str(), "w"));
    live_child([] {
      setsid();
      for (;;) {
        rename("d", "d2");
        symlink(victim.c_str(), "d");
        unlink("d");
        rename("d2", "d");
      }
    });
    return answer(), 0;
  }
  if (how == "deep") {
    answer();
    const std::string name(200, 'd');
    for (int i = 0; i < 40; i++)
      if (mkdir(name.c_str(), 0755) != 0 || chdir(name.c_str()) != 0) return 1;
    fclose(fopen("bottom", "w"));
    chmod(".", 0);
    return 0;
  }
  fprintf(stderr, "misbehave: no way %s\n", how.c_str());
  return 2;
}
