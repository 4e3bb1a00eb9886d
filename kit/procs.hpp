// What /proc tells of a run's processes: every process under one, the
// memory each holds, and the CPU time of them all, ended ones too.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
