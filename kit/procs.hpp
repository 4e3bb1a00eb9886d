// What /proc tells of a run's processes: every process under one, the
// memory they hold together, and the CPU time of them all, ended ones too.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

namespace kit {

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

// The number after KEY at the start of a line of TEXT, as /proc's "Key:  N kB"; 0 where there is none.
inline long long field(const char* text, const char* key) {
  const size_t n = std::strlen(key);
  for (const char* at = text; at; at = std::strchr(at, '\n'), at = at ? at + 1 : nullptr)
    if (std::strncmp(at, key, n) == 0) return std::strtoll(at + n, nullptr, 10);
  return 0;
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

// The device of the kernel's own tmpfs, where memfds, System V segments and
// shared anonymous memory lie.
inline dev_t shm_device() {
  static const dev_t dev = [] {
    struct stat st;
    const int fd = (int)syscall(SYS_memfd_create, "kit", MFD_CLOEXEC);
    const dev_t d = fd >= 0 && fstat(fd, &st) == 0 ? st.st_dev : (dev_t)-1;
    if (fd >= 0) close(fd);
    return d;
  }();
  return dev;
}

// What a run holds in memory, looked at once, in bytes: the pages of its
// processes, a page shared between them once (each process's proportional
// set holds its share), and its shared memory once per object, mapped or
// not, seen where it lies: files of the run's fresh tmpfs (ROOTS, their open
// roots, -1 for none), memfds held by a descriptor, and System V segments
// that no process attached (SYSV, /proc/sysvipc/shm opened in the run's IPC
// namespace, or -1). A mapping of such an object is not counted again.
class Memory {
  struct Object {
    dev_t dev;
    ino_t ino;
  };
  std::vector<Object> held;  // the objects counted whole
  std::vector<dev_t> tmpfs;  // devices counted whole
  std::vector<char> text = std::vector<char>(1 << 12);
  std::vector<char> maps;  // a process's smaps, read only past the limit

  bool known(dev_t dev, ino_t ino) const {
    for (dev_t d : tmpfs)
      if (d == dev) return true;
    for (const Object& o : held)
      if (o.dev == dev && o.ino == ino) return true;
    return false;
  }

  // The memfds PID holds by descriptor and not yet counted, in bytes.
  long long descriptors(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/fd", (int)pid);
    DIR* d = opendir(path);
    if (!d) return 0;
    long long bytes = 0;
    struct stat st;
    while (const dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      std::snprintf(path, sizeof path, "/proc/%d/fd/%.16s", (int)pid, e->d_name);
      if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != shm_device() || known(st.st_dev, st.st_ino)) continue;
      held.push_back({st.st_dev, st.st_ino});
      bytes += (long long)st.st_blocks * 512;
    }
    closedir(d);
    return bytes;
  }

  // The proportional set of PID but for what it maps of the objects counted
  // whole, in bytes; both from one reading, which no change between two skews.
  long long unknown_pss(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/smaps", (int)pid);
    maps.resize(1 << 20);
    if (proc_read(path, maps.data(), maps.size()) <= 0) return 0;
    long long kib = 0;
    bool known_here = false;  // the mapping of these lines is of a known object
    for (char* line = maps.data(); *line;) {
      char* end = std::strchr(line, '\n');
      if (end) *end = 0;
      unsigned maj, min;
      unsigned long long ino;
      if (std::sscanf(line, "%*x-%*x %*s %*x %x:%x %llu", &maj, &min, &ino) == 3)
        known_here = ino != 0 && known(makedev(maj, min), (ino_t)ino);
      else if (!known_here && std::strncmp(line, "Pss:", 4) == 0)
        kib += std::strtoll(line + 4, nullptr, 10);
      if (!end) break;
      line = end + 1;
    }
    return kib * 1024;
  }

  // The run's processes with WHOLE: pages shared between processes count in
  // proportion; a process alone holds its resident set (RSS) whole.
  long long proportional(const std::vector<pid_t>& all, long long whole, const std::vector<long long>& rss) {
    long long sum = whole;
    const bool objects = !tmpfs.empty() || !held.empty();
    for (size_t i = 0; i < all.size(); i++) {
      if (objects) {
        sum += unknown_pss(all[i]);
      } else if (all.size() == 1) {
        sum += rss[i];
      } else {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)all[i]);
        if (proc_read(path, text.data(), text.size()) > 0) sum += field(text.data(), "Pss:") * 1024;
      }
    }
    return sum;
  }

  // Unattached System V segments, in bytes.
  long long segments(int sysv) {
    if (sysv < 0 || lseek(sysv, 0, SEEK_SET) != 0) return 0;
    std::string all;
    for (ssize_t n; (n = read(sysv, text.data(), text.size())) > 0;) all.append(text.data(), (size_t)n);
    long long bytes = 0;
    size_t at = all.find('\n');  // past the heading
    while (at != std::string::npos && at + 1 < all.size()) {
      const size_t end = all.find('\n', at + 1);
      const std::string line = all.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
      // key shmid perms size cpid lpid nattch uid gid cuid cgid atime dtime ctime rss swap
      unsigned long long f[16] = {};
      if (std::sscanf(line.c_str(), "%llu %llu %llo %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu", &f[0],
                      &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11], &f[12], &f[13], &f[14],
                      &f[15]) == 16 &&
          f[6] == 0)
        bytes += (long long)(f[14] + f[15]);
      at = end;
    }
    return bytes;
  }

 public:
  // The run of INIT now; where the kernel's own counts of its processes
  // (no walk of their pages, which takes milliseconds a GiB) put it within
  // LIMIT, those, which may count a shared page more than once.
  long long measure(pid_t init, const int* roots, int n, int sysv, long long limit) {
    held.clear(), tmpfs.clear();
    long long whole = segments(sysv);
    struct statfs fs;
    struct stat st;
    for (int i = 0; i < n; i++)
      if (roots[i] >= 0 && fstatfs(roots[i], &fs) == 0 && fstat(roots[i], &st) == 0 && fs.f_blocks > fs.f_bfree) {
        tmpfs.push_back(st.st_dev);
        whole += (long long)(fs.f_blocks - fs.f_bfree) * (long long)fs.f_bsize;
      }
    const std::vector<pid_t> all = descendants(init);
    for (pid_t p : all) whole += descriptors(p);
    std::vector<long long> rss(all.size());
    long long bound = whole;
    for (size_t i = 0; i < all.size(); i++) {
      char path[64];
      std::snprintf(path, sizeof path, "/proc/%d/status", (int)all[i]);
      if (proc_read(path, text.data(), text.size()) <= 0) continue;
      rss[i] = (field(text.data(), "RssAnon:") + field(text.data(), "RssFile:") + field(text.data(), "RssShmem:")) * 1024;
      bound += rss[i];
    }
    if (bound <= limit) return bound;
    // Each process is read at its own moment: one that maps more of a
    // shared page between two readings makes the sum too large once, so a
    // sum past the limit is read again.
    const long long first = proportional(all, whole, rss);
    return first <= limit ? first : std::min(first, proportional(all, whole, rss));
  }
};

namespace detail {

// The CPU time, in seconds, of every process under INIT, live or ended:
// each one's own and its reaped children's, and those INIT reaped.
inline double tree_cpu(pid_t init) {
  auto times = [](pid_t pid, bool own) {
    char path[64], text[1024];
    std::snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    if (proc_read(path, text, sizeof text) <= 0) return 0.0;
    const char* at = std::strrchr(text, ')');
    unsigned long long f[4] = {0, 0, 0, 0};  // utime, stime, cutime, cstime: fields 14-17
    if (!at || std::sscanf(at + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %llu %llu", &f[0], &f[1], &f[2],
                           &f[3]) != 4)
      return 0.0;
    return (double)((own ? f[0] + f[1] : 0) + f[2] + f[3]) / (double)sysconf(_SC_CLK_TCK);
  };
  double sum = times(init, false);
  for (pid_t k : descendants(init)) sum += times(k, true);
  return sum;
}

}  // namespace detail

}  // namespace kit
