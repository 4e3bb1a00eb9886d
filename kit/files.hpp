// Files and paths as the kit's tools on POSIX use them: bytes written whole,
// a file read as a judge reads an answer (never through a link, never
// blocking, capped), the paths of a command line made absolute, our own
// builds found beside the running tool, and the CPUs this process may use.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "text.hpp"

namespace kit {

inline bool write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += (size_t)n;
  }
  return true;
}

inline bool spit(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = write_all(fd, bytes);
  return close(fd) == 0 && ok;
}

namespace detail {

inline long long fd_bytes(int fd) {
  struct stat st;
  return fd >= 0 && fstat(fd, &st) == 0 ? (long long)st.st_size : 0;
}

// At most CAP bytes of the file FD from its start; SIZE gets its whole size.
inline std::string read_fd(int fd, size_t cap, size_t* size) {
  const long long whole = fd_bytes(fd);
  if (size) *size = (size_t)whole;
  std::string s((size_t)std::min<long long>(whole, (long long)cap), '\0');
  size_t got = 0;
  while (got < s.size()) {
    const ssize_t n = pread(fd, &s[got], s.size() - got, (off_t)got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += (size_t)n;
  }
  s.resize(got);
  return s;
}

inline const char* file_kind(mode_t m) {
  return S_ISFIFO(m) ? "a FIFO" : S_ISCHR(m) ? "a character device" : S_ISBLK(m) ? "a block device"
         : S_ISDIR(m) ? "a folder" : S_ISSOCK(m) ? "a socket" : S_ISLNK(m) ? "a symbolic link" : "no regular file";
}

}  // namespace detail

// The file NAME in the open folder DIR, read as an answer is: never through a
// link, never blocking, only a regular file, at most CAP bytes. FOUND tells
// whether there is anything by that name, FAULT why it is no answer.
inline std::string read_answer(int dir, const std::string& name, size_t cap, bool& found, std::string& fault,
                               size_t* size = nullptr) {
  found = false;
  struct stat st;
  if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return "";
  found = true;
  if (!S_ISREG(st.st_mode)) return fault = name + " is " + detail::file_kind(st.st_mode) + ", not a regular file", "";
  const int fd = openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fault = "cannot open " + name + ": " + std::strerror(errno), "";
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return fault = name + " is no regular file", "";
  }
  std::string s = detail::read_fd(fd, cap, size);
  close(fd);
  return s;
}

// At most CAP bytes of the file at PATH, read as an answer is (read_answer).
inline std::string slurp_capped(const std::string& path, bool* found, size_t cap, std::string* fault = nullptr) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool f = false;
  std::string why, s;
  if (fd >= 0) s = read_answer(fd, path.substr(slash + 1), cap, f, why), close(fd);
  if (found) *found = f && why.empty();
  if (fault) *fault = why;
  return s;
}

// The CPUs this process may run on (its affinity mask), not all the machine has.
inline int usable_cpus() {
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? std::max(1, CPU_COUNT(&set))
                                                     : (int)std::max(1u, std::thread::hardware_concurrency());
}

// A file named on the command line, as an absolute path: the runs change
// folder before they start, and a link to a relative path would point at itself.
inline std::string absolute(std::string p) {
  if (p.empty() || p[0] == '/') return p;
  while (p.compare(0, 2, "./") == 0) p.erase(0, 2);
  char cwd[4096];
  return std::string(getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + p;
}

// An argument as the program is given it: a file or folder that exists here,
// named relative to this folder, made absolute, as the run starts elsewhere.
inline std::string argument_path(const std::string& a) {
  struct stat st;
  return !a.empty() && a[0] != '/' && a[0] != '-' && lstat(a.c_str(), &st) == 0 ? absolute(a) : a;
}

// Whether any user may start the program at P: every folder on its way open
// to others, and the file executable by them.
inline bool others_may_run(const std::string& p) {
  struct stat st;
  for (size_t at = p.find('/', 1); at != std::string::npos; at = p.find('/', at + 1))
    if (stat(p.substr(0, at).c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
  return stat(p.c_str(), &st) == 0 && (st.st_mode & S_IXOTH);
}

// A program named on the command line, as an absolute path, found on PATH
// when its name has no slash, as a shell finds it. As root, where every run is
// a user of its own, one that others cannot start is passed over (a pyenv
// shim under /root, say) for the next on PATH.
inline std::string program_path(const std::string& name) {
  if (name.find('/') != std::string::npos) return absolute(name);
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::string first;
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    const std::string d = dirs.substr(at, end - at), p = absolute((d.empty() ? "." : d) + "/" + name);
    at = end + 1;
    if (access(p.c_str(), X_OK) != 0) continue;
    if (geteuid() != 0 || others_may_run(p)) return p;
    if (first.empty()) first = p;
  }
  return first.empty() ? name : first;  // none found, or none that others may start: starting it says so
}

// Our build of NAME, beside the running tool.
inline std::string beside_self(const std::string& name) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return name;
  std::string p(self, (size_t)n);
  return p.substr(0, p.rfind('/') + 1) + name;
}

}  // namespace kit
