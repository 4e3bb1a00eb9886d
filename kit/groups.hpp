// Control groups of a box: the kernel's own count of a run's memory (page
// cache, memfd and shared memory included, shared pages once), of its
// processes and of the CPU time of all its threads and children. One group
// per box in each of the v1 hierarchies memory, pids and cpuacct, made under
// this process's own group where it may (as root), reset before every run,
// and held locked for its life, so that the groups of a tool that was killed
// are known and removed by the next.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace kit {

// The folder of this process's own group in the v1 hierarchy of CONTROLLER,
// or "" where there is none mounted.
inline std::string find_own_group(const std::string& controller) {
  std::ifstream mounts("/proc/self/mounts");
  std::string line, at;
  while (std::getline(mounts, line)) {
    std::istringstream w(line);
    std::string dev, path, type, options;
    w >> dev >> path >> type >> options;
    if (type != "cgroup") continue;
    std::istringstream o(options);
    for (std::string opt; std::getline(o, opt, ',');)
      if (opt == controller) at = path;
  }
  if (at.empty()) return "";
  std::ifstream self("/proc/self/cgroup");
  while (std::getline(self, line)) {
    const size_t a = line.find(':'), b = line.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    std::istringstream o(line.substr(a + 1, b - a - 1));
    for (std::string c; std::getline(o, c, ',');)
      if (c == controller) return at + line.substr(b + 1);
  }
  return "";
}

inline bool put(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = write(fd, text.data(), text.size()) == (ssize_t)text.size();
  return close(fd) == 0 && ok;
}

inline long long number_in(const std::string& path, const char* key = nullptr) {
  std::ifstream f(path);
  std::string k;
  long long v = -1;
  if (!key) return f >> v ? v : -1;
  while (f >> k >> v)
    if (k == key) return v;
  return -1;
}

// The same, looked up once: the mount table may be long to read, and every
// job's first run needs it.
inline std::string own_group(const std::string& controller) {
  static const std::string found[3] = {find_own_group("memory"), find_own_group("pids"), find_own_group("cpuacct")};
  return controller == "memory" ? found[0] : controller == "pids" ? found[1] : controller == "cpuacct" ? found[2] : "";
}

// Every group a tool makes is named with this, and only such are swept: the
// groups of earlier builds (kit-...) hold no lock, and a tool of such a build
// beside us would lose its groups between two runs.
constexpr const char* held_prefix = "kit-held-";

// A descriptor of the folder PATH with an flock of kind HOW on it, or -1.
// With LOCK_NB in HOW, tried for TRIES hundredths of a second.
inline int locked_folder(const std::string& path, int how, int tries = 1) {
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int r, tried = 0;
  while ((r = flock(fd, how)) != 0 && (errno == EINTR || (errno == EWOULDBLOCK && ++tried < tries)))
    if (errno == EWOULDBLOCK) usleep(10000);
  if (r != 0) close(fd);
  return r == 0 ? fd : -1;
}

// Removes the held groups under PARENT whose lock no one has: their makers
// died (SIGKILL leaves them, and a hierarchy takes 65535 groups at most). The
// caller has the parent locked exclusively, so no live tool is between making
// its group and locking it. A group a process is still in cannot go, and stays.
inline void sweep(const std::string& parent) {
  DIR* d = opendir(parent.c_str());
  if (!d) return;
  const size_t n = std::strlen(held_prefix);
  while (const dirent* e = readdir(d)) {
    if (std::strncmp(e->d_name, held_prefix, n) != 0) continue;
    const int g = openat(dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g < 0) continue;
    if (flock(g, LOCK_EX | LOCK_NB) == 0) unlinkat(dirfd(d), e->d_name, AT_REMOVEDIR);
    close(g);
  }
  closedir(d);
}

// The folder NAME made under PARENT and locked for as long as the returned
// descriptor is open, or -1; with SWEEP_FIRST, the parent swept first. While
// it is made, sweeps wait and other makers do not. A sweep waits a second at
// most, and is then left to a later tool; a maker a second, and then makes
// none: the parent is open to every user, so a run outside a box (which hides
// the groups) may hold its lock.
inline int make_held(const std::string& parent, const std::string& name, bool sweep_first) {
  int p = sweep_first ? locked_folder(parent, LOCK_EX | LOCK_NB, 100) : -1;
  if (p >= 0) sweep(parent);
  else if ((p = locked_folder(parent, LOCK_SH | LOCK_NB, 100)) < 0) return -1;
  const std::string dir = parent + "/" + name;
  int fd = -1;
  if (mkdir(dir.c_str(), 0700) == 0 && (fd = locked_folder(dir, LOCK_EX | LOCK_NB)) < 0) rmdir(dir.c_str());
  close(p);
  return fd;
}

class Groups {
  std::string dir[3];  // memory, pids, cpuacct
  int held[3] = {-1, -1, -1};  // the lock on each, which tells a sweep that we live
  long long memory = -1, processes = -1;
  long long ooms = 0;

 public:
  int procs[3] = {-1, -1, -1};  // cgroup.procs of each, which the run's first process joins
  bool made = false;

  // The groups held_prefix + NAME; none at all unless all three can be made.
  explicit Groups(const std::string& name) {
    static const char* controllers[3] = {"memory", "pids", "cpuacct"};
    if (geteuid() != 0 || std::getenv("KIT_NO_GROUPS")) return;
    static std::atomic<bool> swept{false};  // once a process: a parent may hold thousands
    const bool first = !swept.exchange(true);
    for (int i = 0; i < 3; i++) {
      const std::string parent = own_group(controllers[i]);
      if (parent.empty()) {
        drop();
        return;
      }
      dir[i] = parent + "/" + held_prefix + name;
      if ((held[i] = make_held(parent, held_prefix + name, first)) < 0) dir[i].clear();
      if (dir[i].empty() || (procs[i] = open((dir[i] + "/cgroup.procs").c_str(), O_WRONLY | O_CLOEXEC)) < 0) {
        drop();
        return;
      }
    }
    put(dir[0] + "/memory.swappiness", "0");
    made = true;
  }
  ~Groups() { drop(); }
  Groups(const Groups&) = delete;
  Groups& operator=(const Groups&) = delete;

  void drop() {
    made = false;
    for (int i = 0; i < 3; i++) {
      if (procs[i] >= 0) close(procs[i]), procs[i] = -1;
      if (!dir[i].empty()) rmdir(dir[i].c_str()), dir[i].clear();
      if (held[i] >= 0) close(held[i]), held[i] = -1;  // last: no sweep may see it free while it is ours
    }
  }
  // Counters back to zero and the limits of the next run.
  bool prepare(long long mem, long long procs_max) {
    if (mem != memory && !put(dir[0] + "/memory.limit_in_bytes", std::to_string(mem))) return false;
    if (procs_max != processes && !put(dir[1] + "/pids.max", std::to_string(procs_max))) return false;
    memory = mem, processes = procs_max;
    ooms = number_in(dir[0] + "/memory.oom_control", "oom_kill");
    return put(dir[0] + "/memory.max_usage_in_bytes", "0") && put(dir[2] + "/cpuacct.usage", "0");
  }
  double cpu() const { return (double)number_in(dir[2] + "/cpuacct.usage") / 1e9; }
  long long peak() const { return number_in(dir[0] + "/memory.max_usage_in_bytes"); }
  bool out_of_memory() const { return number_in(dir[0] + "/memory.oom_control", "oom_kill") > ooms; }
};

}  // namespace kit
