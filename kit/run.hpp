// Running a program as a judge does: a fresh scratch folder holding the input
// (as TASK.in, or fed to standard input), the program started there with its
// own arguments and never through a shell, limited in wall time, stack,
// memory and output; every process it starts is found, counted and ended with
// it, and the folder is removed once none is left. Linux (clone, pidfd, /proc).
//
// Containment: each run's first process is a small init of ours, the parent
// of the program. As root the init is the first process of a new PID
// namespace, elsewhere of a new user and PID namespace where the kernel allows
// one: when it ends, the kernel ends every process of the run, whatever
// sessions and groups they made. Where no namespace can be made, the init is
// a subreaper instead, so that whatever the program leaves running becomes its
// child, and every process under it is killed until none is left.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "errors.hpp"
#include "files.hpp"
#include "text.hpp"

namespace kit {

struct Limits {
  double seconds = 5;                    // wall time of the whole run
  long long memory = 2048LL << 20;       // resident bytes, summed over all its processes
  long long output = 64LL << 20;         // bytes of all its files and streams together
  long long stack = 64LL << 20;          // a judge's stack, as our programs are linked with
  // Start the program with a copy of this process's memory rather than in it:
  // slower, but its peak memory is then its own. A child that starts in its
  // parent's memory has the parent's peak counted as its own when it calls exec.
  bool own_peak = false;
};

struct Run {
  bool started = false;  // false: the program could not be started (error says why)
  int status = 0;        // exit status, when it exited
  int signal = 0;        // the signal that ended it, else 0
  bool timed_out = false, over_memory = false, over_output = false;
  bool has_out = false;  // TASK.out (or standard output, for --stdio) was there
  std::string out_fault;  // why TASK.out was there but could not be read as an answer
  bool task_file = false;  // for --stdio: it wrote TASK.out all the same
  std::string out, err, std_out;  // the answer, standard error, standard output
  std::string error;              // why it could not be started
  double seconds = 0;
  double cpu = 0;          // user and system time, which a judge's time limit counts
  long long peak_kib = 0;  // peak resident memory
  // The sizes of the answer and of standard error as written, which a report
  // gives when it keeps only their beginnings.
  size_t out_size = 0, err_size = 0;
};

// How a program is run.
struct Way {
  enum { TASK_FILES, STDIO, FILE_ARGUMENT } how = TASK_FILES;
  std::string file;  // for FILE_ARGUMENT: the input's name, appended to the arguments
  // When set, the input is this file, linked into the folder, and not the
  // bytes given: a large input need not be held in memory, where a child
  // started by fork would count it in its own peak.
  std::string link;
};

// Set by a signal that asks the whole run to stop; every wait checks it.
inline std::atomic<bool>& interrupted() {
  static std::atomic<bool> flag{false};
  return flag;
}

enum class Containment { PID_NAMESPACE, USER_NAMESPACE, GROUP };

// What --help says of the containment, in the README's words too.
inline const char* containment_text() {
  return "Every run is contained: as root, its first process is the first of a new PID namespace;\n"
         "otherwise of a new user and PID namespace, where the kernel allows one; when it ends, the kernel\n"
         "ends every process of the run. Where no namespace can be made, the fallback is a process of ours\n"
         "that is the subreaper of the run, so that all the program leaves running becomes its child, and\n"
         "every process under it is killed until none is left. The time limit holds for the whole run,\n"
         "memory is summed over all its processes, and output over all its files and streams\n"
         "(KIT_CONTAINMENT=group in the environment chooses the fallback).";
}

// The containment tried first: KIT_CONTAINMENT=pid, user or group chooses one
// (group: to try the fallback where a namespace could be made).
inline std::atomic<int>& containment_level() {
  static std::atomic<int> level{[] {
    const char* e = std::getenv("KIT_CONTAINMENT");
    const std::string w = e ? e : "";
    return w == "group" ? 2 : w == "user" ? 1 : w == "pid" || geteuid() == 0 ? 0 : 1;
  }()};
  return level;
}

inline const char* containment_name(Containment c) {
  return c == Containment::PID_NAMESPACE    ? "a PID namespace"
         : c == Containment::USER_NAMESPACE ? "a user and PID namespace"
                                            : "a subreaper (no namespace could be made)";
}

// Walks the tree under the open folder DIR without following a link, calling
// FILE(parent, name, stat) on every entry that is not a folder, and AFTER(parent,
// name) on every folder once all it holds was walked. Folders are opened one
// at a time from the one above, so that no depth is too deep; rights a program
// took from its own folders are given back first. Only for trees that no
// process changes any more while they are walked, but for the sizes read while
// a run goes on, which may then be a little off.
template <class File, class After>
void walk_tree(int dir, File file, After after) {
  struct Level {
    int fd;
    DIR* d;
    std::string name;  // its name in the level above
  };
  std::vector<Level> stack;
  const int first = fcntl(dir, F_DUPFD_CLOEXEC, 0);
  if (first < 0) return;
  DIR* d0 = fdopendir(first);
  if (!d0) return (void)close(first);
  rewinddir(d0);  // the copy shares its position with DIR, which an earlier walk left at the end
  stack.push_back({first, d0, ""});
  while (!stack.empty()) {
    Level& top = stack.back();
    const dirent* e = readdir(top.d);
    if (!e) {
      const std::string name = top.name;
      closedir(top.d);
      stack.pop_back();
      if (!stack.empty()) after(stack.back().fd, name);
      continue;
    }
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    struct stat st;
    if (fstatat(top.fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISDIR(st.st_mode)) {
      file(top.fd, e->d_name, st);
      continue;
    }
    if ((st.st_mode & 0700) != 0700) fchmodat(top.fd, e->d_name, 0700, 0);  // a folder: no link is followed
    const int fd = openat(top.fd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* d = fd < 0 ? nullptr : fdopendir(fd);
    if (!d) {
      if (fd >= 0) close(fd);
      after(top.fd, e->d_name);
      continue;
    }
    stack.push_back({fd, d, e->d_name});
  }
}

// Removes PATH and, if it is a folder, all it holds, relative to open folders:
// links are removed, never followed.
inline void remove_tree(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    unlink(path.c_str());
    return;
  }
  walk_tree(
      fd, [](int parent, const char* name, const struct stat&) { unlinkat(parent, name, 0); },
      [](int parent, const std::string& name) { unlinkat(parent, name.c_str(), AT_REMOVEDIR); });
  close(fd);
  rmdir(path.c_str());
}

// The bytes of the regular files under the open folder DIR.
inline long long tree_bytes(int dir) {
  long long sum = 0;
  walk_tree(
      dir, [&](int, const char*, const struct stat& st) { sum += S_ISREG(st.st_mode) ? (long long)st.st_size : 0; },
      [](int, const std::string&) {});
  return sum;
}

// The one scratch root of this process, under TMPDIR, made at first use and
// removed with all it holds by remove().
class Scratch {
  std::string root;
  std::mutex lock;
  unsigned long long serial = 0;

 public:
  static Scratch& get() {
    static Scratch s;
    return s;
  }
  // A new empty folder for one run.
  std::string folder() {
    std::lock_guard<std::mutex> g(lock);
    if (root.empty()) {
      const char* tmp = std::getenv("TMPDIR");
      std::string t = std::string(tmp && *tmp ? tmp : "/tmp") + "/kit.XXXXXX";
      if (!mkdtemp(&t[0])) throw Usage("cannot make a scratch folder in " + t + ": " + std::strerror(errno));
      root = t;
    }
    const std::string dir = root + "/" + std::to_string(serial++);
    if (mkdir(dir.c_str(), 0700) != 0) throw Usage("cannot make " + dir + ": " + std::strerror(errno));
    return dir;
  }
  void remove() {
    std::lock_guard<std::mutex> g(lock);
    if (!root.empty()) remove_tree(root);
    root.clear();
  }
};


// The whole of a small file of /proc into BUF; its length, or -1.
inline ssize_t proc_read(const char* path, char* buf, size_t size) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  size_t got = 0;
  for (ssize_t n; got + 1 < size && (n = read(fd, buf + got, size - 1 - got)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    got += (size_t)n;
  }
  close(fd);
  buf[got] = 0;
  return (ssize_t)got;
}

// The resident memory of PID, in bytes; 0 when it cannot be read.
inline long long resident(pid_t pid) {
  char path[64], text[128];
  std::snprintf(path, sizeof path, "/proc/%d/statm", (int)pid);
  if (proc_read(path, text, sizeof text) <= 0) return 0;
  long long size = 0, pages = 0;
  if (std::sscanf(text, "%lld %lld", &size, &pages) != 2) return 0;
  return pages * sysconf(_SC_PAGESIZE);
}

// Every process under PID (its children, theirs, and so on, of every thread).
inline std::vector<pid_t> descendants(pid_t pid) {
  std::vector<pid_t> all, todo = {pid};
  std::vector<char> text(1 << 16);
  while (!todo.empty()) {
    const pid_t p = todo.back();
    todo.pop_back();
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", (int)p);
    DIR* d = opendir(path);
    if (!d) continue;
    while (const dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      char children[96];
      std::snprintf(children, sizeof children, "/proc/%d/task/%.16s/children", (int)p, e->d_name);
      if (proc_read(children, text.data(), text.size()) <= 0) continue;
      for (char* at = text.data(); *at;) {
        char* end;
        const long k = std::strtol(at, &end, 10);
        if (end == at) break;
        all.push_back((pid_t)k), todo.push_back((pid_t)k);
        at = end;
      }
    }
    closedir(d);
  }
  return all;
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
  rlim_t output, stack;
  int exec_pipe;  // the write end of a pipe that tells the run why exec failed
};

// What the init tells the run: how the program ended.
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
};

#if defined(__clang__) || defined(__GNUC__)
#define KIT_UNSANITIZED __attribute__((no_sanitize("address", "undefined")))
#else
#define KIT_UNSANITIZED
#endif

KIT_UNSANITIZED inline int program(void* arg) {
  Child& c = *(Child*)arg;
  setpgid(0, 0);
  struct sigaction dfl;
  std::memset(&dfl, 0, sizeof dfl);
  dfl.sa_handler = SIG_DFL;
  for (int s = 1; s < NSIG; s++) sigaction(s, &dfl, nullptr);  // the program starts as from a shell
  const struct rlimit core = {0, 0}, fsize = {c.output, c.output};
  setrlimit(RLIMIT_CORE, &core);
  setrlimit(RLIMIT_FSIZE, &fsize);
  struct rlimit stack;
  if (getrlimit(RLIMIT_STACK, &stack) == 0) {
    stack.rlim_cur = stack.rlim_max == RLIM_INFINITY || stack.rlim_max >= c.stack ? c.stack : stack.rlim_max;
    setrlimit(RLIMIT_STACK, &stack);
  }
  int e = 0;
  if (chdir(c.dir) != 0) e = errno;
  int high[3];  // out of the way of 0, 1 and 2 before they are set
  for (int i = 0; i < 3 && !e; i++)
    if ((high[i] = fcntl(c.fd[i], F_DUPFD_CLOEXEC, 10)) < 0) e = errno;
  for (int i = 0; i < 3 && !e; i++)
    if (dup2(high[i], i) < 0) e = errno;
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (!e) execv(c.argv[0], c.argv), e = errno;
  while (write(c.exec_pipe, &e, sizeof e) < 0 && errno == EINTR) {}
  _exit(127);
}

// The run's first process: starts the program, reaps every process that ends
// under it at once, and reports how the program ended. In a namespace it then
// ends, and the kernel ends the rest with it; as a subreaper it reaps on until
// the run has killed all that is left.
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
  // With CLONE_VFORK this waits until the program has called exec or failed to.
  const pid_t pid = clone(program, in.stack + in.stack_size, (in.own_peak ? 0 : CLONE_VM | CLONE_VFORK) | SIGCHLD,
                          &in.child);
  if (pid < 0) rep.clone_error = errno;
  for (bool reported = false; pid > 0;) {
    int ws;
    struct rusage ru;
    const pid_t w = wait4(-1, &ws, __WALL, &ru);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) break;
    if (w == pid && !reported) {
      rep.status = ws, rep.ru = ru, reported = true;
      while (write(in.report, &rep, sizeof rep) < 0 && errno == EINTR) {}
      if (!in.subreaper) _exit(0);
    }
  }
  if (pid < 0) while (write(in.report, &rep, sizeof rep) < 0 && errno == EINTR) {}
  _exit(0);
}

inline bool write_text(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = write(fd, text.data(), text.size()) == (ssize_t)text.size();
  close(fd);
  return ok;
}

// A file for a stream, with no name: nothing the program does to the folders
// can put anything else in its place.
inline int unnamed_file(const std::string& beside) {
  for (int k = 0; k < 100; k++) {
    const std::string p = beside + ".s" + std::to_string(k);
    const int fd = open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return unlink(p.c_str()), fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}


}  // namespace detail


// How a run ended, for a report.
inline std::string ending(const Run& r) {
  if (r.timed_out) return "killed at the time limit";
  if (r.over_memory) return "killed at the memory limit";
  if (r.over_output) return "stopped at the output limit";
  if (r.signal) return "killed by signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")";
  return "exit status " + std::to_string(r.status);
}


// The containment of the latest run, -1 before the first.
inline std::atomic<int>& containment_used() {
  static std::atomic<int> level{-1};
  return level;
}

namespace detail {

// Starts the init as the containment allows, trying the next one when the
// kernel refuses; its pid, or -1.
inline pid_t start_init(Init& in, Containment& how) {
  for (int level = containment_level();; level++) {
    const int flags = level == 0 ? CLONE_NEWPID : level == 1 ? CLONE_NEWUSER | CLONE_NEWPID : 0;
    in.subreaper = level == 2;
    int go[2] = {-1, -1};
    if (level == 1 && pipe2(go, O_CLOEXEC) != 0) return -1;
    in.go = go[0];
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);  // no handler of ours may run in the init
    const pid_t pid = clone(init, in.stack + 2 * in.stack_size, CLONE_VM | flags | SIGCHLD, &in);
    const int e = errno;
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (go[0] >= 0) close(go[0]);
    if (pid > 0 && level == 1) {
      // The program sees itself as the user it is; a kernel that refuses the map leaves it nobody.
      char p[64];
      std::snprintf(p, sizeof p, "/proc/%d/setgroups", (int)pid);
      write_text(p, "deny");
      std::snprintf(p, sizeof p, "/proc/%d/uid_map", (int)pid);
      write_text(p, std::to_string(getuid()) + " " + std::to_string(getuid()) + " 1");
      std::snprintf(p, sizeof p, "/proc/%d/gid_map", (int)pid);
      write_text(p, std::to_string(getgid()) + " " + std::to_string(getgid()) + " 1");
      while (write(go[1], "g", 1) < 0 && errno == EINTR) {}
    }
    if (go[1] >= 0) close(go[1]);
    if (pid > 0 || level == 2 || (e != EPERM && e != EINVAL && e != ENOSPC && e != EUSERS)) {
      how = (Containment)level;
      containment_used() = level;
      errno = e;
      return pid;
    }
    int expected = level;  // refused here: every later run starts at the next level
    containment_level().compare_exchange_strong(expected, level + 1);
  }
}

}  // namespace detail


// Runs ARGV (ARGV[0] a path to an executable) on INPUT for TASK, the way WAY says.
inline Run run(const std::vector<std::string>& argv, const std::string& task, const std::string& input, const Way& way,
               const Limits& lim) {
  Run r;
  const std::string dir = Scratch::get().folder();
  const std::string in_file = way.how == Way::TASK_FILES      ? task + ".in"
                              : way.how == Way::FILE_ARGUMENT ? way.file
                                                              : "";
  int fds[3] = {-1, -1, -1};
  auto close_all = [&] {
    for (int& fd : fds)
      if (fd >= 0) close(fd), fd = -1;
  };
  auto give_up = [&](const std::string& why) {
    r.error = why;
    close_all();
    remove_tree(dir);
    return r;
  };
  long long given = 0;  // bytes of the folder that are ours, not the program's
  if (way.how == Way::STDIO) {
    if (!way.link.empty()) fds[0] = open(way.link.c_str(), O_RDONLY | O_CLOEXEC);
    else if ((fds[0] = detail::unnamed_file(dir)) >= 0 && (!write_all(fds[0], input) || lseek(fds[0], 0, SEEK_SET) != 0))
      close(fds[0]), fds[0] = -1;
  } else {
    const std::string in = dir + "/" + in_file;
    if (way.link.empty() ? !spit(in, input) : symlink(way.link.c_str(), in.c_str()) != 0)
      return give_up("cannot write " + in + ": " + std::strerror(errno));
    if (way.link.empty()) given = (long long)input.size();
    fds[0] = open("/dev/null", O_RDONLY | O_CLOEXEC);
  }
  fds[1] = detail::unnamed_file(dir);
  fds[2] = detail::unnamed_file(dir);
  if (fds[0] < 0 || fds[1] < 0 || fds[2] < 0) return give_up("cannot make the streams of " + dir + ": " + std::strerror(errno));
  const int dir_fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::vector<std::string> args = argv;
  if (way.how == Way::FILE_ARGUMENT) args.push_back(way.file);
  std::vector<char*> cargs;
  for (std::string& a : args) cargs.push_back(&a[0]);
  cargs.push_back(nullptr);
  // Other runs' inits, started meanwhile, hold copies of these pipes' write
  // ends: they are read without waiting for an end of file.
  int report[2], exec_pipe[2];
  if (dir_fd < 0 || pipe2(report, O_CLOEXEC | O_NONBLOCK) != 0) {
    if (dir_fd >= 0) close(dir_fd);
    return give_up(std::string("cannot start a run: ") + std::strerror(errno));
  }
  if (pipe2(exec_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    close(dir_fd), close(report[0]), close(report[1]);
    return give_up(std::string("cannot start a run: ") + std::strerror(errno));
  }
  // The stacks of the init and of the program until its exec, one pair a
  // thread for all its runs: unmapping memory costs every thread of this
  // process a pause.
  const size_t stack_size = 64 << 10;
  struct Stacks {
    void* at = mmap(nullptr, 2 * stack_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    ~Stacks() {
      if (at != MAP_FAILED) munmap(at, 2 * stack_size);
    }
  };
  static thread_local Stacks own;
  void* const stacks = own.at;
  if (stacks == MAP_FAILED) {
    close(dir_fd), close(report[0]), close(report[1]), close(exec_pipe[0]), close(exec_pipe[1]);
    return give_up(std::string("cannot start a run: ") + std::strerror(errno));
  }
  detail::Init in;
  in.child = {dir.c_str(), {fds[0], fds[1], fds[2]}, cargs.data(), (rlim_t)lim.output + 1, (rlim_t)lim.stack, exec_pipe[1]};
  in.own_peak = lim.own_peak, in.subreaper = false, in.go = -1, in.report = report[1];
  in.stack = (char*)stacks, in.stack_size = stack_size;
  // The program's stack is the lower half, the init's the upper.
  const auto t0 = std::chrono::steady_clock::now();
  Containment how;
  // The init shares this thread's errno: nothing below reads errno until it is reaped.
  const pid_t init = detail::start_init(in, how);
  const int start_error = errno;
  close(report[1]), close(exec_pipe[1]);
  if (init < 0) {
    close(dir_fd), close(report[0]), close(exec_pipe[0]);
    return give_up("cannot start " + args[0] + ": " + std::strerror(start_error));
  }
  const int pidfd = (int)syscall(SYS_pidfd_open, init, 0);
  long long polled = 0;  // the most resident memory seen while it ran, in bytes
  auto output_now = [&] {
    return detail::fd_bytes(fds[1]) + detail::fd_bytes(fds[2]) + std::max(0LL, tree_bytes(dir_fd) - given);
  };
  // Waits until the program ends or a limit is passed; memory and output are
  // looked at on every wake.
  bool ended = false;
  for (int wake = 0;; wake++) {
    struct pollfd p[2] = {{report[0], POLLIN, 0}, {pidfd, POLLIN, 0}};
    double used = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Most runs end within the first, short wait, with nothing looked at.
    const int wait_ms = std::max(1, std::min(wake == 0 ? 2 : 20, (int)((lim.seconds - used) * 1000) + 1));
    if (poll(p, pidfd >= 0 ? 2 : 1, wait_ms) > 0) {
      ended = true;
      break;
    }
    used = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (used >= lim.seconds) r.timed_out = true;
    long long mem = 0;
    for (pid_t k : descendants(init)) mem += resident(k);
    polled = std::max(polled, mem);
    if (polled > lim.memory) r.over_memory = true;
    if (output_now() > lim.output) r.over_output = true;
    if (r.timed_out || r.over_memory || r.over_output || interrupted()) break;
  }
  // Everything of the run ends now: in a namespace with its init; otherwise
  // every process under the init is killed until none is left, which the
  // init reaps as they end.
  if (how == Containment::GROUP) {
    const auto give_up_at = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (std::vector<pid_t> left; !(left = descendants(init)).empty() && std::chrono::steady_clock::now() < give_up_at;) {
      for (pid_t k : left) kill(k, SIGKILL);
      usleep(200);
    }
  }
  kill(init, SIGKILL);
  while (waitpid(init, nullptr, __WALL) < 0 && errno == EINTR) {}
  if (pidfd >= 0) close(pidfd);
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  detail::Report rep;
  std::memset(&rep, 0, sizeof rep);
  const bool reported = read(report[0], &rep, sizeof rep) == (ssize_t)sizeof rep;
  int exec_error = 0;
  if (read(exec_pipe[0], &exec_error, sizeof exec_error) != (ssize_t)sizeof exec_error) exec_error = 0;
  close(report[0]), close(exec_pipe[0]);
  if (reported && (rep.clone_error || exec_error)) {
    close(dir_fd);
    return give_up("cannot start " + args[0] + ": " + std::strerror(rep.clone_error ? rep.clone_error : exec_error));
  }
  if (ended && !reported) {
    close(dir_fd);
    return give_up("the run of " + args[0] + " ended with no word of how the program did");
  }
  r.started = true;
  if (!ended) {
    r.signal = SIGKILL;
  } else {
    // A child started in this process's memory has its peak counted as its
    // own when it calls exec: its peak is then only as good as what was seen
    // while it ran, unless it passed this process's own.
    struct rusage self;
    getrusage(RUSAGE_SELF, &self);
    r.peak_kib = lim.own_peak || rep.ru.ru_maxrss > self.ru_maxrss ? rep.ru.ru_maxrss : polled / 1024;
    r.cpu = (double)(rep.ru.ru_utime.tv_sec + rep.ru.ru_stime.tv_sec) +
            (double)(rep.ru.ru_utime.tv_usec + rep.ru.ru_stime.tv_usec) / 1e6;
    if (WIFEXITED(rep.status)) r.status = WEXITSTATUS(rep.status);
    if (WIFSIGNALED(rep.status)) r.signal = WTERMSIG(rep.status);
  }
  r.peak_kib = std::max(r.peak_kib, polled / 1024);
  if (r.peak_kib * 1024 > lim.memory) r.over_memory = true;
  if (r.signal == SIGXFSZ || output_now() > lim.output) r.over_output = true;
  const size_t cap = (size_t)lim.output;
  struct stat st;
  if (way.how == Way::STDIO) {
    r.out = detail::read_fd(fds[1], cap, &r.out_size), r.has_out = true;
    r.task_file = fstatat(dir_fd, (task + ".out").c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  } else {
    r.std_out = detail::read_fd(fds[1], cap, nullptr);
  }
  bool found = false;
  if (way.how == Way::TASK_FILES) {
    r.out = read_answer(dir_fd, task + ".out", cap, found, r.out_fault, &r.out_size);
    r.has_out = found && r.out_fault.empty();
  }
  if (way.how == Way::FILE_ARGUMENT) r.has_out = fstatat(dir_fd, (task + ".out").c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  r.err = detail::read_fd(fds[2], cap, &r.err_size);
  close(dir_fd);
  close_all();
  remove_tree(dir);
  return r;
}

// The containment the runs get here, found by starting a run of a program
// that cannot be started.
inline Containment containment_in_use() {
  run({"/"}, "probe", "", Way(), Limits());
  Scratch::get().remove();
  return (Containment)std::max(0, (int)containment_used());
}

}  // namespace kit
