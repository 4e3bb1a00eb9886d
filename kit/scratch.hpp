// The one scratch root of a tool's process, under TMPDIR, and a new folder in
// it for each run: made at first use, with names no run can guess, and
// removed with all it holds, never beyond its own filesystem (tree.hpp).
#pragma once

#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include "errors.hpp"
#include "tree.hpp"

namespace kit {

// 64 random bits in hex: a name that no program can guess ahead.
inline std::string unguessable() {
  unsigned long long r = 0;
  if (getrandom(&r, sizeof r, 0) != (ssize_t)sizeof r) r ^= (unsigned long long)getpid() << 32 ^ (unsigned long long)time(nullptr);
  char s[20];
  std::snprintf(s, sizeof s, "%016llx", r);
  return s;
}

// The one scratch root of this process, under TMPDIR, made at first use and
// removed with all it holds by remove().
class Scratch {
  std::string root;
  std::mutex lock;

 public:
  static Scratch& get() {
    static Scratch s;
    return s;
  }
  // A new empty folder for one run, in IN if given.
  std::string folder(const std::string& in = "") {
    std::lock_guard<std::mutex> g(lock);
    if (root.empty()) {
      const char* tmp = std::getenv("TMPDIR");
      char real[PATH_MAX];
      const std::string where = tmp && *tmp ? tmp : "/tmp";
      std::string t = std::string(realpath(where.c_str(), real) ? real : where.c_str()) + "/kit.XXXXXX";
      if (!mkdtemp(&t[0])) throw Failure("cannot make a scratch folder in " + t + ": " + std::strerror(errno));
      // Entered, never listed: a run finds no other run's folder, and its
      // own box keeps it from changing the rights back.
      chmod(t.c_str(), 0311);
      root = t;
    }
    const std::string dir = (in.empty() ? root : in) + "/" + unguessable();
    if (mkdir(dir.c_str(), 0700) != 0) throw Failure("cannot make " + dir + ": " + std::strerror(errno));
    return dir;
  }
  void remove() {
    std::lock_guard<std::mutex> g(lock);
    if (!root.empty()) chmod(root.c_str(), 0700), remove_tree(root);
    root.clear();
  }
};

}  // namespace kit
