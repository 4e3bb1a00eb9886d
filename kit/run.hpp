// Running a program as a judge does: a fresh scratch folder holding the input
// (as TASK.in, or fed to standard input), the program started there with its
// own arguments and never through a shell, limited in CPU time (wall time a
// backstop), stack, memory, processes and output; every process it starts is
// found, counted and ended with it, and the folder is removed once none is
// left. Linux (clone, setns, pidfd, /proc).
//
// Containment: each run is made in a box of its job (box.hpp), the one
// made for the files it names and the folders it hides. There the box's
// first process, which no program may signal, starts the program and reaps
// all it leaves, and ends every other process of the box when it ends,
// whatever sessions and groups they made. A run that writes folders of its
// own gets a small init of ours instead, the first of a new PID namespace: when
// it ends, the kernel ends every process of the run. The program runs never
// as root and never with rights of the caller's. Where no box can be made,
// the init is a subreaper, so that whatever the program leaves running
// becomes its child, and every process under it is killed until none is left.
#pragma once

#include <dirent.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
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
#include <climits>
#include <cmath>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "box.hpp"
#include "errors.hpp"
#include "files.hpp"
#include "text.hpp"
#include "procs.hpp"
#include "scratch.hpp"
#include "start.hpp"
#include "tree.hpp"

namespace kit {

struct Limits {
  double seconds = 5;                    // CPU time of the whole run: all its processes and threads
  double wall = 0;                       // a backstop for a run blocked without using CPU; 0: 2 × seconds + 1
  long long memory = 2048LL << 20;       // the run's memory: its group's charge, else what Memory counts
  int processes = 64;                    // processes and threads at once
  long long output = 64LL << 20;         // bytes of all its files and streams together
  // Files and folders it may make in its folder, and in each of its /tmp,
  // /var/tmp and /dev/shm: a run of a judge has a quota of inodes too, and
  // each takes one of the disk's, however small.
  long long files = 1000;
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
  bool over_files = false;  // of an output overrun: it made too many files and folders
  bool wall_timed_out = false;  // of a time-out: the wall backstop ended it, not its CPU time
  bool has_out = false;  // TASK.out (or standard output, for --stdio) was there
  std::string out_fault;  // why TASK.out was there but could not be read as an answer
  bool task_file = false;  // for --stdio: it wrote TASK.out all the same
  std::string out, err, std_out;  // the answer, standard error, standard output
  std::string error;              // why it could not be started
  double seconds = 0;
  double cpu = 0;          // user and system time, which a judge's time limit counts
  long long peak_kib = 0;  // peak memory: its group's, else the most seen or the largest resident set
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
  // Folders the run may also write, at their own paths (as root, open to
  // every uid); folders hidden from it, each an empty folder in its view.
  std::vector<std::string> writable, hide;
};

// Set by a signal that asks the whole run to stop; every wait checks it.
inline std::atomic<bool>& interrupted() {
  static std::atomic<bool> flag{false};
  return flag;
}

// What --help says of the containment, in the README's words too.
inline const char* containment_text() {
  return "Every run is contained in a box, made once for each job and each set of files its runs name\n"
         "under /tmp and of folders they hide: mount, network and IPC namespaces, in\n"
         "which the system is read-only, /tmp, /var/tmp and /dev/shm are fresh and the run's own folder is\n"
         "the only place it may write, with no network but a loopback of its own and a /proc of the box's\n"
         "PID namespace, whose first process starts the program and ends every process of the run when it\n"
         "ends. As root a run has a uid of its own, one a box, no capabilities and no way back; otherwise\n"
         "it runs in a user namespace that holds nothing outside. It gets no descriptor but 0-2, only PATH,\n"
         "HOME, TMPDIR and LANG=C, and its input as a copy of its own; what it names under /tmp is bound\n"
         "read-only. The time limit is the CPU time of all its processes and threads, with a wall time of\n"
         "twice that and a second as a backstop; with control groups (as\n"
         "root) memory is the group's charge (page cache and shared memory too) and processes are capped\n"
         "by the kernel; without them memory is the proportional set of its processes (a page they share\n"
         "counted once) with its shared memory once per object, mapped or not (memfds, files in its fresh\n"
         "tmpfs, System V segments; in the fallback memfds only), and processes are capped per user.\n"
         "Stack, file size and CPU rlimits have soft = hard. Output is summed over its files and streams,\n"
         "and it may make at most --files-limit files and folders in its folder (counted as it runs) and\n"
         "in each fresh tmpfs (the kernel's cap).\n"
         "Where no box can be made, or with KIT_CONTAINMENT=group in the environment, the fallback is a\n"
         "process of ours that is the subreaper of the run: nothing then keeps the program from the files\n"
         "its user may write, from the network, or, for a user without rights, from signalling the tool.";
}

inline const char* containment_name(Containment c) {
  const bool root = machine_root(), groups = root && Groups("probe-" + unguessable()).made;
  if (c == Containment::BOX)
    return !root ? "a box in a user namespace; memory as proportional sets and shared memory, processes capped per user"
           : groups ? "a box with a uid of its own and control groups (memory, pids, cpuacct)"
                    : "a box with a uid of its own; no control groups: memory as proportional sets and shared memory";
  return root ? "a subreaper with a uid of its own (no box could be made)" : "a subreaper (no box could be made)";
}

namespace detail {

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

// The file at PATH copied into FD.
inline bool copy_into(const std::string& path, int fd) {
  const int from = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return false;
  char buf[1 << 16];
  bool ok = true;
  for (ssize_t n; ok && (n = read(from, buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0 && write_all(fd, std::string(buf, (size_t)n));
  }
  close(from);
  return ok;
}

}  // namespace detail

// How a run ended, for a report.
inline std::string ending(const Run& r) {
  if (r.timed_out) return "killed at the time limit";
  if (r.over_memory) return "killed at the memory limit";
  if (r.over_files) return "stopped at the limit of files";
  if (r.over_output) return "stopped at the output limit";
  if (r.signal) return "killed by signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")";
  return "exit status " + std::to_string(r.status);
}

// Runs ARGV (ARGV[0] a path to an executable) on INPUT for TASK, the way WAY says.
inline Run run(const std::vector<std::string>& argv, const std::string& task, const std::string& input, const Way& way,
               const Limits& lim) {
  Run r;
  std::vector<std::string> args = argv;
  if (way.how == Way::FILE_ARGUMENT) args.push_back(way.file);
  // A run that asks for folders to write (each run its own) gets a mount
  // namespace of its own, made from the system's. Any other runs in the box
  // made for its binds and hidden folders, which is made once and kept.
  MountPlan plan(way.writable, args, way.hide, lim.output + 1, lim.files);
  const bool per_run = !way.writable.empty();
  Box* box = containment_level() == 0 ? &my_box(per_run ? "" : plan.key()) : nullptr;
  if (box && !box->tried)
    box->make(my_index(), Scratch::get().folder(), lim.output + 1, lim.files, detail::serve, per_run ? std::vector<std::string>() : args,
              per_run ? std::vector<std::string>() : way.hide);
  const bool boxed = box && box->usable();
  const std::string dir = Scratch::get().folder(boxed ? box->folder : "");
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
  const uid_t uid = boxed ? box->uid : machine_root() ? box_uid(my_index()) : 0;
  // A folder that runs of several boxes may write at once is open to each
  // uid; it lies in the scratch, which no one lists.
  for (const std::string& d : way.writable)
    if (uid != 0 && chmod(d.c_str(), 01777) != 0) return give_up("cannot open " + d + " to its run: " + std::strerror(errno));
  if (uid != 0 && chown(dir.c_str(), uid, uid) != 0) return give_up("cannot give " + dir + " to its run: " + std::strerror(errno));
  // The input is the run's own copy, never a file of the caller's that it could name or change.
  long long given = 0, given_entries = 0;  // bytes and entries of the folder that are ours, not the program's
  if (way.how == Way::STDIO) {
    if ((fds[0] = detail::unnamed_file(dir)) >= 0 &&
        (!(way.link.empty() ? write_all(fds[0], input) : detail::copy_into(way.link, fds[0])) || lseek(fds[0], 0, SEEK_SET) != 0))
      close(fds[0]), fds[0] = -1;
  } else {
    const std::string in = dir + "/" + in_file;
    const int fd = open(in.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool ok = fd >= 0 && (way.link.empty() ? write_all(fd, input) : detail::copy_into(way.link, fd));
    given = (long long)detail::fd_bytes(fd), given_entries = 1;
    if (fd >= 0) close(fd);
    if (!ok) return give_up("cannot write " + in + ": " + std::strerror(errno));
    fds[0] = open("/dev/null", O_RDONLY | O_CLOEXEC);
  }
  fds[1] = detail::unnamed_file(dir);
  fds[2] = detail::unnamed_file(dir);
  if (fds[0] < 0 || fds[1] < 0 || fds[2] < 0) return give_up("cannot make the streams of " + dir + ": " + std::strerror(errno));
  const int dir_fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::vector<char*> cargs;
  for (std::string& a : args) cargs.push_back(&a[0]);
  cargs.push_back(nullptr);
  std::vector<std::string> env = {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + dir, "TMPDIR=/tmp", "LANG=C"};
  std::vector<char*> cenv;
  for (std::string& e : env) cenv.push_back(&e[0]);
  cenv.push_back(nullptr);
  const bool own_mounts = boxed && per_run;
  if (own_mounts) plan.add(dir, true);
  std::vector<int> kept(plan.binds.size(), -1);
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
  // The stacks of the program until its exec, of the init and of the two
  // processes that start it, one set a thread for all its runs: unmapping memory costs every
  // thread of this process a pause.
  const size_t stack_size = 64 << 10;
  struct Stacks {
    void* at = mmap(nullptr, 4 * stack_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    ~Stacks() {
      if (at != MAP_FAILED) munmap(at, 4 * stack_size);
    }
  };
  static thread_local Stacks own;
  void* const stacks = own.at;
  if (stacks == MAP_FAILED) {
    close(dir_fd), close(report[0]), close(report[1]), close(exec_pipe[0]), close(exec_pipe[1]);
    return give_up(std::string("cannot start a run: ") + std::strerror(errno));
  }
  Groups& groups = my_groups();
  const bool counted = groups.made && groups.prepare(lim.memory, lim.processes);
  static const int no_groups[3] = {-1, -1, -1};
  const rlim_t cpu_cap = (rlim_t)std::ceil(lim.seconds) + 1;  // the kernel's own backstop, per process
  detail::Init in;
  in.child = {dir.c_str(),
              {fds[0], fds[1], fds[2]},
              cargs.data(),
              cenv.data(),
              (rlim_t)lim.output + 1,
              (rlim_t)lim.stack,
              cpu_cap,
              (rlim_t)lim.processes + 1,
              uid,
              counted ? groups.procs : no_groups,
              exec_pipe[1]};
  in.own_peak = lim.own_peak, in.report = report[1];
  in.stack = (char*)stacks, in.stack_size = stack_size;
  in.plan = own_mounts ? &plan : nullptr, in.kept = kept.data();
  // A run in the box's own mounts is its holder's to start; any other gets
  // an init of its own.
  const bool held = boxed && !own_mounts;
  const double base = held && !counted ? detail::tree_cpu(box->holder) : 0;  // what its earlier runs used
  const auto t0 = std::chrono::steady_clock::now();
  Containment how = Containment::BOX;
  pid_t init;
  int start_error = 0;
  if (held) {
    box->next = &in;
    init = write(box->order[1], "r", 1) == 1 ? box->holder : -1;
    start_error = errno;
  } else {
    // The init shares this thread's errno: nothing below reads errno until it is reaped.
    init = detail::start_init(in, how, box);
    start_error = errno;
  }
  // The holder shares these: its ends are closed once it reported.
  if (!held) close(report[1]), close(exec_pipe[1]);
  auto close_ours = [&] {
    if (held) close(report[1]), close(exec_pipe[1]);
  };
  if (init < 0) {
    close(dir_fd), close(report[0]), close(exec_pipe[0]), close_ours();
    return give_up("cannot start " + args[0] + ": " + std::strerror(start_error));
  }
  const int pidfd = (int)syscall(SYS_pidfd_open, init, 0);
  const double wall = lim.wall > 0 ? lim.wall : 2 * lim.seconds + 1;
  long long polled = 0;  // the most memory seen while it ran, in bytes
  static thread_local Memory memory;
  int own_roots[3] = {-1, -1, -1};
  int* const roots = boxed && !own_mounts ? box->fresh : own_roots;
  double cpu = 0;        // the CPU time of the whole run, as last looked at
  auto cpu_now = [&] { return counted ? groups.cpu() : detail::tree_cpu(init) - base; };
  // Past the output limit: its bytes, or the files and folders it made.
  auto over_output_now = [&] {
    const TreeSize t = tree_size(dir_fd);
    if (t.entries - given_entries > lim.files) r.over_files = true;
    return detail::fd_bytes(fds[1]) + detail::fd_bytes(fds[2]) + std::max(0LL, t.bytes - given) > lim.output ||
           r.over_files;
  };
  // Waits until the program ends or a limit is passed; time, memory and
  // output are looked at on every wake.
  bool ended = false;
  for (int wake = 0;; wake++) {
    struct pollfd p[2] = {{report[0], POLLIN, 0}, {pidfd, POLLIN, 0}};
    const double used = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double left = std::min(wall - used, lim.seconds - cpu);
    // Most runs end within the first, short wait, with nothing looked at.
    const int wait_ms = std::max(1, std::min(wake == 0 ? 2 : 20, (int)(left * 1000) + 1));
    if (poll(p, pidfd >= 0 ? 2 : 1, wait_ms) > 0) {
      ended = true;
      break;
    }
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() >= wall)
      r.timed_out = r.wall_timed_out = true;
    cpu = std::max(cpu, cpu_now());
    if (cpu > lim.seconds) r.timed_out = true;
    if (counted) {
      r.over_memory = groups.out_of_memory();
    } else {
      // A run with mounts of its own has fresh tmpfs of its own, found at the first look.
      for (size_t i = 0; own_mounts && wake == 0 && i < plan.fresh.size() && i < 3; i++)
        roots[i] = open(("/proc/" + std::to_string(init) + "/root" + plan.fresh[i]).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      polled = std::max(polled, memory.measure(init, roots, 3, boxed ? box->sysv : -1, lim.memory));
      if (polled > lim.memory) r.over_memory = true;
    }
    if (over_output_now()) r.over_output = true;
    if (r.timed_out || r.over_memory || r.over_output || interrupted()) break;
  }
  // Everything of the run ends now: in a PID namespace of its own with its
  // init; otherwise every process under the init (or the holder) is killed
  // until none is left, which it reaps as they end.
  // The holder has done so if it reported.
  if (how == Containment::GROUP || (held && !ended)) {
    cpu = std::max(cpu, cpu_now());
    const auto give_up_at = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (std::vector<pid_t> left; !(left = descendants(init)).empty() && std::chrono::steady_clock::now() < give_up_at;) {
      for (pid_t k : left) kill(k, SIGKILL);
      usleep(200);
    }
  }
  if (held) {
    // The holder reports once it has reaped the program and every process of the run.
    struct pollfd p[2] = {{report[0], POLLIN, 0}, {pidfd, POLLIN, 0}};
    if (!ended) poll(p, pidfd >= 0 ? 2 : 1, 2000);
    ended = true;
    close_ours();
  } else {
    kill(init, SIGKILL);
    while (waitpid(init, nullptr, __WALL) < 0 && errno == EINTR) {}
  }
  if (pidfd >= 0) close(pidfd);
  for (int fd : own_roots)
    if (fd >= 0) close(fd);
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
    cpu = std::max(cpu, (double)(rep.ru.ru_utime.tv_sec + rep.ru.ru_stime.tv_sec) +
                            (double)(rep.ru.ru_utime.tv_usec + rep.ru.ru_stime.tv_usec) / 1e6);
    if (WIFEXITED(rep.status)) r.status = WEXITSTATUS(rep.status);
    if (WIFSIGNALED(rep.status)) r.signal = WTERMSIG(rep.status);
  }
  r.cpu = counted ? groups.cpu() : cpu;
  if (r.cpu > lim.seconds) r.timed_out = true;
  if (counted) {
    r.peak_kib = groups.peak() / 1024;
    r.over_memory = r.over_memory || groups.out_of_memory();
  } else {
    r.peak_kib = std::max(r.peak_kib, polled / 1024);
    if (r.peak_kib * 1024 > lim.memory) r.over_memory = true;
  }
  if (r.signal == SIGXFSZ || over_output_now()) r.over_output = true;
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
  if (boxed && !own_mounts)
    for (int fd : box->fresh)
      if (fd >= 0) empty_tree(fd);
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
