// Running a program as a judge does: a fresh scratch folder holding the input
// (as TASK.in, or fed to standard input), the program started there with its
// own arguments and never through a shell, in a process group of its own,
// limited in wall time, memory and output size; the whole group is ended
// afterwards and the folder removed. Linux (POSIX with pidfd and /proc).
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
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
#include <vector>

#include "mains.hpp"

namespace kit {

struct Limits {
  double seconds = 5;                    // wall time
  long long memory = 2048LL << 20;       // resident bytes
  long long output = 64LL << 20;         // bytes of any file the program writes
  // Start the program with fork rather than vfork: slower, but its peak memory
  // is then its own. A child that starts in its parent's memory has the
  // parent's peak counted as its own when it calls exec.
  bool own_peak = false;
};

struct Run {
  bool started = false;  // false: the program could not be started (error says why)
  int status = 0;        // exit status, when it exited
  int signal = 0;        // the signal that ended it, else 0
  bool timed_out = false, over_memory = false, over_output = false;
  bool has_out = false;  // TASK.out (or standard output, for --stdio) was there
  bool task_file = false;  // for --stdio: it wrote TASK.out all the same
  std::string out, err, std_out;  // the answer, standard error, standard output
  std::string error;              // why it could not be started
  double seconds = 0;
  long long peak_kib = 0;  // peak resident memory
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

// Makes this process the one that inherits what a program leaves running when
// it ends, so that run() can reap it once its group is killed, rather than
// leave it to init.
inline void adopt_orphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

// Removes PATH and, if it is a folder, all it holds; symbolic links are removed, never followed.
inline void remove_tree(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    chmod(path.c_str(), 0700);  // a program may have taken its own folder's rights away
    if (DIR* d = opendir(path.c_str())) {
      std::vector<std::string> names;
      while (const dirent* e = readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
      closedir(d);
      for (const std::string& n : names) remove_tree(path + "/" + n);
    }
    rmdir(path.c_str());
  } else {
    unlink(path.c_str());
  }
}

// The one scratch root of this process, under TMPDIR, made at first use and
// removed with all it holds by remove_scratch().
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

inline bool spit(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += (size_t)n;
  }
  return close(fd) == 0 && done == bytes.size();
}

// The resident memory of PID, in bytes; 0 when it cannot be read.
inline long long resident(pid_t pid) {
  char path[64], text[128];
  std::snprintf(path, sizeof path, "/proc/%d/statm", (int)pid);
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  const ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  if (n <= 0) return 0;
  text[n] = 0;
  long long size = 0, pages = 0;
  if (std::sscanf(text, "%lld %lld", &size, &pages) != 2) return 0;
  return pages * sysconf(_SC_PAGESIZE);
}

namespace detail {

// Everything the child needs, made before it starts: between vfork and exec
// it may only make system calls on memory it shares with the parent.
struct Child {
  const char* dir;
  const char* in;   // standard input
  const char* out;  // standard output
  const char* err;  // standard error
  char* const* argv;
  rlim_t output;
  int report;  // the write end of a pipe that tells the parent why exec failed
};

[[noreturn]] inline void child(const Child& c) {
  setpgid(0, 0);
  struct sigaction dfl;
  std::memset(&dfl, 0, sizeof dfl);
  dfl.sa_handler = SIG_DFL;
  for (int s = 1; s < NSIG; s++) sigaction(s, &dfl, nullptr);  // the program starts as from a shell
  const struct rlimit core = {0, 0}, fsize = {c.output, c.output};
  setrlimit(RLIMIT_CORE, &core);
  setrlimit(RLIMIT_FSIZE, &fsize);
  int e = 0;
  if (chdir(c.dir) != 0) e = errno;
  const int fds[3] = {open(c.in, O_RDONLY), open(c.out, O_WRONLY | O_CREAT | O_TRUNC, 0644),
                      open(c.err, O_WRONLY | O_CREAT | O_TRUNC, 0644)};
  for (int i = 0; i < 3 && !e; i++)
    if (fds[i] < 0 || dup2(fds[i], i) < 0) e = errno;
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (!e) execv(c.argv[0], c.argv), e = errno;
  while (write(c.report, &e, sizeof e) < 0 && errno == EINTR) {}
  _exit(127);
}

// Starts the child; its pid, or -1 with errno set when it could not be made.
inline pid_t start(const Child& c, bool own_peak) {
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);  // no handler of ours may run in the child
  const pid_t pid = own_peak ? fork() : vfork();
  if (pid == 0) child(c);
  const int e = errno;
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = e;
  return pid;
}

}  // namespace detail

inline std::string slurp_capped(const std::string& path, bool* found, size_t cap) {
  std::string s;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (found) *found = fd >= 0;
  if (fd < 0) return s;
  char buf[65536];
  for (ssize_t n; s.size() < cap && (n = read(fd, buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    s.append(buf, (size_t)n);
  }
  close(fd);
  if (s.size() > cap) s.resize(cap);
  return s;
}

// A C string's spelling of bytes, for one line of a report.
inline std::string escaped(const std::string& s, size_t cap = 200) {
  std::string r = "\"";
  for (size_t i = 0; i < s.size() && i < cap; i++) {
    const unsigned char c = (unsigned char)s[i];
    if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else if (c == '\t') r += "\\t";
    else if (c == '\\' || c == '"') r += std::string("\\") + (char)c;
    else if (c >= 32 && c < 127) r += (char)c;
    else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    }
  }
  r += "\"";
  if (s.size() > cap) r += " ... (" + std::to_string(s.size()) + " bytes)";
  return r;
}

// An argument as a shell reads it back.
inline std::string quoted(const std::string& s) {
  if (!s.empty() && s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+=:,@%") ==
                        std::string::npos)
    return s;
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// How a run ended, for a report.
inline std::string ending(const Run& r) {
  if (r.timed_out) return "killed at the time limit";
  if (r.over_memory) return "killed at the memory limit";
  if (r.over_output) return "stopped at the output limit";
  if (r.signal) return "killed by signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")";
  return "exit status " + std::to_string(r.status);
}

// A file named on the command line, as an absolute path: the runs change
// folder before they start, and a link to a relative path would point at itself.
inline std::string absolute(std::string p) {
  if (p.empty() || p[0] == '/') return p;
  while (p.compare(0, 2, "./") == 0) p.erase(0, 2);
  char cwd[4096];
  return std::string(getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + p;
}

// A program named on the command line, as an absolute path, found on PATH
// when its name has no slash, as a shell finds it.
inline std::string program_path(const std::string& name) {
  if (name.find('/') != std::string::npos) return absolute(name);
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    const std::string d = dirs.substr(at, end - at), p = (d.empty() ? "." : d) + "/" + name;
    if (access(p.c_str(), X_OK) == 0) return absolute(p);
    at = end + 1;
  }
  return name;  // not found: starting it says so
}

// Runs ARGV (ARGV[0] a path to an executable) on INPUT for TASK, the way WAY says.
inline Run run(const std::vector<std::string>& argv, const std::string& task, const std::string& input, const Way& way,
               const Limits& lim) {
  Run r;
  const std::string dir = Scratch::get().folder();
  const std::string in_file = way.how == Way::TASK_FILES      ? task + ".in"
                              : way.how == Way::FILE_ARGUMENT ? way.file
                                                              : "stdin";
  // The streams live beside the folder, so that the program's own files are
  // all that the folder holds.
  const std::string in = dir + "/" + in_file, out = dir + ".stdout", err = dir + ".stderr";
  if (way.link.empty() ? !spit(in, input) : symlink(way.link.c_str(), in.c_str()) != 0) {
    r.error = "cannot write " + in + ": " + std::strerror(errno);
    remove_tree(dir);
    return r;
  }
  std::vector<std::string> args = argv;
  if (way.how == Way::FILE_ARGUMENT) args.push_back(way.file);
  std::vector<char*> cargs;
  for (std::string& a : args) cargs.push_back(&a[0]);
  cargs.push_back(nullptr);
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    r.error = std::string("pipe: ") + std::strerror(errno);
    remove_tree(dir);
    return r;
  }
  const detail::Child c = {dir.c_str(), way.how == Way::STDIO ? in.c_str() : "/dev/null", out.c_str(), err.c_str(),
                           cargs.data(), (rlim_t)lim.output, pipe_fds[1]};
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = detail::start(c, lim.own_peak);
  close(pipe_fds[1]);
  int exec_error = 0;
  if (pid > 0 && read(pipe_fds[0], &exec_error, sizeof exec_error) != (ssize_t)sizeof exec_error) exec_error = 0;
  close(pipe_fds[0]);
  if (pid < 0 || exec_error) {
    if (pid > 0) waitpid(pid, nullptr, 0);
    r.error = "cannot start " + args[0] + ": " + std::strerror(pid < 0 ? errno : exec_error);
    remove_tree(dir), unlink(out.c_str()), unlink(err.c_str());
    return r;
  }
  r.started = true;
  const int pidfd = (int)syscall(SYS_pidfd_open, pid, 0);
  long long polled = 0;  // the most resident memory seen while it ran, in bytes
  // Waits until it ends or a limit is passed; the memory is looked at on every wake.
  for (;;) {
    const double used = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    siginfo_t info;
    info.si_pid = 0;
    if (waitid(P_PID, (id_t)pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) break;
    if (used >= lim.seconds) r.timed_out = true;
    polled = std::max(polled, resident(pid));
    if (polled > lim.memory) r.over_memory = true;
    if (r.timed_out || r.over_memory || interrupted()) {
      kill(-pid, SIGKILL);
      break;
    }
    const int wait_ms = std::max(1, std::min(20, (int)((lim.seconds - used) * 1000) + 1));
    if (pidfd >= 0) {
      struct pollfd p = {pidfd, POLLIN, 0};
      poll(&p, 1, wait_ms);
    } else {
      usleep(1000);
    }
  }
  kill(-pid, SIGKILL);  // whatever it started in its group ends with it
  int ws = 0;
  struct rusage ru;
  while (wait4(pid, &ws, 0, &ru) < 0 && errno == EINTR) {}
  // What it started and left behind came to us (see adopt_orphans) and was killed with the group.
  for (siginfo_t orphan; waitid(P_PGID, (id_t)pid, &orphan, WEXITED) == 0 || errno == EINTR;) {}
  if (pidfd >= 0) close(pidfd);
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // A child started by vfork has its parent's peak counted as its own when it
  // calls exec: its peak is then only as good as what was seen while it ran,
  // unless it passed this process's own.
  struct rusage self;
  getrusage(RUSAGE_SELF, &self);
  r.peak_kib = lim.own_peak || ru.ru_maxrss > self.ru_maxrss ? ru.ru_maxrss : polled / 1024;
  if (r.peak_kib * 1024 > lim.memory) r.over_memory = true;
  if (WIFEXITED(ws)) r.status = WEXITSTATUS(ws);
  if (WIFSIGNALED(ws)) r.signal = WTERMSIG(ws);
  if (r.signal == SIGXFSZ) r.over_output = true;
  const size_t cap = (size_t)lim.output;
  if (way.how == Way::STDIO) r.out = slurp_capped(out, &r.has_out, cap), r.task_file = access((dir + "/" + task + ".out").c_str(), F_OK) == 0;
  else r.std_out = slurp_capped(out, nullptr, cap);
  if (way.how == Way::TASK_FILES) r.out = slurp_capped(dir + "/" + task + ".out", &r.has_out, cap);
  if (way.how == Way::FILE_ARGUMENT) r.has_out = access((dir + "/" + task + ".out").c_str(), F_OK) == 0;
  r.err = slurp_capped(err, nullptr, cap);
  remove_tree(dir), unlink(out.c_str()), unlink(err.c_str());
  return r;
}

}  // namespace kit
