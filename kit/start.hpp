// How a run is started: the program's process, dropped to no rights with
// its limits and nothing inherited; the box's holder, which starts the
// programs of the box and ends all they leave; and, for a run with mounts of
// its own or where no box can be made, an init of the run's own. Each runs
// in this process's memory until the program calls exec.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "box.hpp"
#include "procs.hpp"

namespace kit {

enum class Containment { BOX, GROUP };

// The containment tried first: KIT_CONTAINMENT=group chooses the fallback
// (to try it where a box could be made).
inline std::atomic<int>& containment_level() {
  static std::atomic<int> level{[] {
    const char* e = std::getenv("KIT_CONTAINMENT");
    return e && std::string(e) == "group" ? 1 : 0;
  }()};
  return level;
}

namespace detail {

// Everything the program's process needs, made before it starts: it shares
// the memory of this process until it calls exec, so it may only make system
// calls on memory made for it. The init too runs in this memory, on a stack of
// its own, for the whole run; both are built without sanitizers, which know
// nothing of their stacks.
struct Child {
  const char* dir;
  int fd[3];  // standard input, output and error
  char* const* argv;
  char* const* env;
  rlim_t output, stack, cpu, processes;
  uid_t uid;      // as root: the uid it runs under; else 0
  const int* groups;  // cgroup.procs of each group it joins, -1 for none
  int exec_pipe;  // the write end of a pipe that tells the run why exec failed
};

// What the init tells the run: how the program ended, and in a box the
// resources of every process of the run, all ended and reaped.
struct Report {
  int clone_error;
  int status;
  struct rusage ru;
};

struct Init {
  Child child;
  bool own_peak, subreaper;
  int go;      // read end of a pipe the init waits on before it starts the program, or -1
  int report;  // write end of a pipe for the Report
  char* stack;
  size_t stack_size;
  // In a box: the box, the mounts of the run's own (none: the box's), and
  // what the starter found.
  const Box* box;
  const MountPlan* plan;
  int* kept;
  pid_t between;    // the process that started the init
  int init;         // a pidfd of the init: its pid there is one of the box's
  int start_error;  // why the starter could not start it
};

#if defined(__clang__) || defined(__GNUC__)
#define KIT_UNSANITIZED __attribute__((no_sanitize("address", "undefined")))
#else
#define KIT_UNSANITIZED
#endif

// No way back to any right: as root the box's own uid and no groups, raw
// system calls, as the C library would stop every thread of this process
// for a uid change; in a user namespace every capability dropped.
KIT_UNSANITIZED inline int lower(uid_t uid) {
  if (uid != 0) {
    if (syscall(SYS_setgroups, 0, nullptr) != 0 || syscall(SYS_setresgid, uid, uid, uid) != 0 ||
        syscall(SYS_setresuid, uid, uid, uid) != 0)
      return errno;
  }
  struct {
    unsigned version;
    int pid;
  } head = {0x20080522 /* _LINUX_CAPABILITY_VERSION_3 */, 0};
  unsigned none[6] = {0, 0, 0, 0, 0, 0};
  if (syscall(SYS_capset, &head, none) != 0) return errno;
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 ? 0 : errno;
}

KIT_UNSANITIZED inline int program(void* arg) {
  Child& c = *(Child*)arg;
  setpgid(0, 0);
  struct sigaction dfl;
  std::memset(&dfl, 0, sizeof dfl);
  dfl.sa_handler = SIG_DFL;
  for (int s = 1; s < NSIG; s++) sigaction(s, &dfl, nullptr);  // the program starts as from a shell
  // Soft limits equal to hard ones, so that the program cannot raise them back.
  const struct rlimit core = {0, 0}, fsize = {c.output, c.output}, stack = {c.stack, c.stack}, cpu = {c.cpu, c.cpu},
                      nproc = {c.processes, c.processes};
  setrlimit(RLIMIT_CORE, &core);
  setrlimit(RLIMIT_FSIZE, &fsize);
  setrlimit(RLIMIT_STACK, &stack);
  setrlimit(RLIMIT_CPU, &cpu);
  int e = 0;
  if (chdir(c.dir) != 0) e = errno;
  int high[3];  // out of the way of 0, 1 and 2 before they are set
  for (int i = 0; i < 3 && !e; i++)
    if ((high[i] = fcntl(c.fd[i], F_DUPFD_CLOEXEC, 10)) < 0) e = errno;
  for (int i = 0; i < 3 && !e; i++)
    if (dup2(high[i], i) < 0) e = errno;
  // Into the run's groups alone: the process that started it shares this
  // tool's memory, which the kernel would end with it when the group runs out.
  for (int i = 0; i < 3 && !e; i++)
    if (c.groups[i] >= 0 && write(c.groups[i], "0", 1) != 1) e = errno;
  // A uid of its own counts its processes alone; in a user namespace only its own.
  if (!e) e = lower(c.uid);
  if (!e) setrlimit(RLIMIT_NPROC, &nproc);
  // Whatever this process was given goes at exec; the pipe for its failure stays till then.
  if (!e && syscall(SYS_close_range, 3, ~0U, 4 /* CLOSE_RANGE_CLOEXEC */) != 0) e = errno;
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (!e) execve(c.argv[0], c.argv, c.env), e = errno;
  while (write(c.exec_pipe, &e, sizeof e) < 0 && errno == EINTR) {}
  _exit(127);
}

// The System V segments of the box's IPC namespace, which outlive the
// processes that made them: removed once a run has ended, so that none is
// left to hold memory in the next.
KIT_UNSANITIZED inline void remove_segments() {
  struct shm_info info;
  const int last = shmctl(0, SHM_INFO, (struct shmid_ds*)&info);
  for (int i = 0; i <= last; i++) {
    struct shmid_ds ds;
    const int id = shmctl(i, SHM_STAT, &ds);
    if (id >= 0) shmctl(id, IPC_RMID, nullptr);
  }
}

// The run's first process: starts the program, reaps every process that ends
// under it at once, and reports how the program ended. In a box it then ends
// every other process of its PID namespace and reaps them, so that the CPU
// time of all of them is its children's; as a subreaper it reaps on until the
// run has killed all that is left.
KIT_UNSANITIZED inline int init(void* arg) {
  Init& in = *(Init*)arg;
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // stress killed: the run goes with it
  if (in.subreaper) prctl(PR_SET_CHILD_SUBREAPER, 1);
  if (in.go >= 0) {
    char x;
    while (read(in.go, &x, 1) < 0 && errno == EINTR) {}
  }
  Report rep;
  std::memset(&rep, 0, sizeof rep);
  if (in.plan && mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) rep.clone_error = errno;
  // With CLONE_VFORK this waits until the program has called exec or failed to.
  const pid_t pid = rep.clone_error ? -1
                                    : clone(program, in.stack + in.stack_size, (in.own_peak ? 0 : CLONE_VM | CLONE_VFORK) | SIGCHLD,
                                            &in.child);
  if (pid < 0 && !rep.clone_error) rep.clone_error = errno;
  for (bool reported = false; pid > 0;) {
    int ws;
    struct rusage ru;
    const pid_t w = wait4(-1, &ws, __WALL, &ru);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) break;
    if (w == pid && !reported) {
      rep.status = ws, rep.ru = ru, reported = true;
      if (!in.subreaper) {
        kill(-1, SIGKILL);
        while (wait4(-1, nullptr, __WALL, nullptr) > 0 || errno == EINTR) {}
        remove_segments();
        getrusage(RUSAGE_CHILDREN, &rep.ru);
      }
      while (write(in.report, &rep, sizeof rep) < 0 && errno == EINTR) {}
      if (!in.subreaper) _exit(0);
    }
  }
  if (pid < 0) while (write(in.report, &rep, sizeof rep) < 0 && errno == EINTR) {}
  _exit(0);
}

// In the box: makes the run's PID namespace and starts the init, its first
// process, as a child of the run's caller.
KIT_UNSANITIZED inline int between(void* arg) {
  Init& in = *(Init*)arg;
  if (unshare(CLONE_NEWPID) != 0) in.start_error = errno;
  else if (clone(init, in.stack + 2 * in.stack_size, CLONE_VM | CLONE_PARENT | CLONE_PIDFD | SIGCHLD, &in, &in.init) < 0)
    in.start_error = errno;
  _exit(0);
}

// Enters the box; a new PID namespace can only be made by a child of the
// process that entered it.
KIT_UNSANITIZED inline int starter(void* arg) {
  Init& in = *(Init*)arg;
  in.init = in.between = -1;
  in.start_error = enter(*in.box, in.plan, in.kept);
  if (!in.start_error &&
      (in.between = clone(between, in.stack + 3 * in.stack_size, CLONE_VM | CLONE_FILES | CLONE_VFORK | CLONE_PARENT | SIGCHLD,
                          &in)) < 0)
    in.start_error = errno;
  _exit(0);
}

}  // namespace detail

// The containment of the latest run, -1 before the first.
inline std::atomic<int>& containment_used() {
  static std::atomic<int> level{-1};
  return level;
}

namespace detail {

// The holder of a box, for its life: starts each run's program on the
// order of the box's owner, reaps everything under it, ends every other
// process of the box once the program ended, and reports. It is the first
// process of the box's PID namespace, which no process in it may signal.
KIT_UNSANITIZED inline int serve(void* arg) {
  Box& box = *(Box*)arg;
  for (;;) {
    char c;
    const ssize_t n = read(box.order[0], &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return 0;
    Init& in = *(Init*)box.next;
    Report rep;
    std::memset(&rep, 0, sizeof rep);
    struct rusage before, after;
    getrusage(RUSAGE_CHILDREN, &before);
    const pid_t pid = rep.clone_error ? -1
                                      : clone(program, in.stack + in.stack_size,
                                              (in.own_peak ? 0 : CLONE_VM | CLONE_VFORK) | SIGCHLD, &in.child);
    if (pid < 0 && !rep.clone_error) rep.clone_error = errno;
    for (int ws; pid > 0;) {
      struct rusage ru;
      const pid_t w = wait4(-1, &ws, __WALL, &ru);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) break;
      if (w == pid) {
        rep.status = ws, rep.ru = ru;
        break;
      }
    }
    kill(-1, SIGKILL);
    while (wait4(-1, nullptr, __WALL, nullptr) > 0 || errno == EINTR) {}
    remove_segments();
    getrusage(RUSAGE_CHILDREN, &after);
    // The CPU time of every process of this run, reaped here or by one reaped here.
    auto usec = [](const timeval& t) { return (long long)t.tv_sec * 1000000 + t.tv_usec; };
    const long long u = usec(after.ru_utime) - usec(before.ru_utime), sy = usec(after.ru_stime) - usec(before.ru_stime);
    rep.ru.ru_utime = {(time_t)(u / 1000000), (suseconds_t)(u % 1000000)};
    rep.ru.ru_stime = {(time_t)(sy / 1000000), (suseconds_t)(sy % 1000000)};
    while (write(in.report, &rep, sizeof rep) < 0 && errno == EINTR) {}
  }
}

// The pid, as this process sees it, of the process of PIDFD.
inline pid_t pidfd_pid(int pidfd) {
  char path[64], text[1024];
  std::snprintf(path, sizeof path, "/proc/self/fdinfo/%d", pidfd);
  if (proc_read(path, text, sizeof text) <= 0) return -1;
  const char* at = std::strstr(text, "\nPid:");
  return at ? (pid_t)std::atoi(at + 5) : -1;
}

// Starts the init in the box of this thread, or as the subreaper of the run
// where no box can be made; its pid, or -1.
inline pid_t start_init(Init& in, Containment& how, Box* box) {
  if (box && !box->usable()) {
    int expected = 0;  // refused here: every later run takes the fallback
    containment_level().compare_exchange_strong(expected, 1);
    box = nullptr;
  }
  how = box ? Containment::BOX : Containment::GROUP;
  containment_used() = (int)how;
  in.box = box, in.subreaper = !box, in.go = -1;
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);  // no handler of ours may run in the init
  pid_t pid;
  int e = 0;
  if (box) {
    // The starter ends before this returns: the init is then this thread's child.
    // Both share this descriptor table, so that the init's pidfd is ours.
    const pid_t s = clone(starter, in.stack + 4 * in.stack_size, CLONE_VM | CLONE_FILES | CLONE_VFORK | SIGCHLD, &in);
    e = s < 0 ? errno : in.start_error;
    pid = s < 0 || e ? -1 : pidfd_pid(in.init);
    if (in.init >= 0) close(in.init);
    for (pid_t p : {s, in.between})
      if (p > 0) while (waitpid(p, nullptr, __WALL) < 0 && errno == EINTR) {}
    if (s > 0 && !e && pid < 0) e = ESRCH;
  } else {
    pid = clone(init, in.stack + 2 * in.stack_size, CLONE_VM | SIGCHLD, &in);
    e = errno;
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = e;
  return pid;
}

}  // namespace detail

}  // namespace kit
