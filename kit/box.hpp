// The box a run is made in, once per parallel job and kept for its runs: new
// mount, network and IPC namespaces (and, for a user without rights, a user
// namespace that holds nothing outside), with the whole system mounted
// read-only and no network but a loopback; as root, the uid its programs run
// under, one a box, from a range no real user has, and its control groups.
// Each run then enters the box and makes a mount namespace of its own from
// it: fresh /tmp, /var/tmp and /dev/shm, its folder the one writable place.
#pragma once

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "groups.hpp"

namespace kit {

// 64 random bits in hex: a name that no program can guess ahead.
inline std::string unguessable() {
  unsigned long long r = 0;
  if (getrandom(&r, sizeof r, 0) != (ssize_t)sizeof r) r ^= (unsigned long long)getpid() << 32 ^ (unsigned long long)time(nullptr);
  char s[20];
  std::snprintf(s, sizeof s, "%016llx", r);
  return s;
}

// The ids named in /etc/passwd and /etc/group, which no box may take.
inline const std::set<unsigned long>& ids_in_use() {
  static const std::set<unsigned long> ids = [] {
    std::set<unsigned long> s;
    for (const char* file : {"/etc/passwd", "/etc/group"}) {
      std::ifstream f(file);
      for (std::string line; std::getline(f, line);) {
        const size_t a = line.find(':'), b = line.find(':', a + 1);
        if (b != std::string::npos) s.insert(std::strtoul(line.c_str() + b + 1, nullptr, 10));
      }
    }
    return s;
  }();
  return ids;
}

// A uid of its own for the K-th box of this process: far above every real
// user's, and apart from the boxes of other processes of the kit.
inline uid_t box_uid(unsigned k) {
  for (unsigned long u = 1500000000UL + ((unsigned long)(getpid() & 0xfffff) << 6) + (k & 63);; u += 64 << 20)
    if (!ids_in_use().count(u)) return (uid_t)u;
}

namespace detail {

struct MakeBox {
  bool user;
  int go, done;  // pipes: the maps are written; the box is ready (a byte, or an errno)
  char* stack;
};

inline void tell(int fd, int e) {
  while (write(fd, &e, sizeof e) < 0 && errno == EINTR) {}
}

struct MountAttr {
  unsigned long long attr_set, attr_clr, propagation, userns_fd;
};

#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize("address", "undefined")))
#endif
inline int make_box(void* arg) {
  MakeBox& m = *(MakeBox*)arg;
  if (m.user) {
    int x;
    while (read(m.go, &x, sizeof x) < 0 && errno == EINTR) {}
  }
  MountAttr ro = {0x1 | 0x2, 0, MS_PRIVATE, 0};  // read-only, no set-uid: every mount of the system
  if (syscall(SYS_mount_setattr, -1, "/", 0x8000 /* AT_RECURSIVE */, &ro, sizeof ro) != 0) tell(m.done, errno), _exit(1);
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  struct ifreq lo;
  std::memset(&lo, 0, sizeof lo);
  std::strcpy(lo.ifr_name, "lo");
  lo.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
  if (s < 0 || ioctl(s, SIOCSIFFLAGS, &lo) != 0) tell(m.done, errno), _exit(1);
  tell(m.done, 0);
  for (;;) pause();  // until its namespaces are held by the box's files
}

}  // namespace detail

// A box, or none where the kernel refuses one (error says why).
struct Box {
  int ns[4] = {-1, -1, -1, -1};  // user (or -1), mount, network, IPC
  uid_t uid = 0;                  // as root: the uid its programs get
  std::string error;

  bool usable() const { return ns[1] >= 0; }
  ~Box() {
    for (int fd : ns)
      if (fd >= 0) close(fd);
  }

  explicit Box(unsigned k) {
    const bool root = geteuid() == 0;
    if (root) uid = box_uid(k);
    std::vector<char> stack(64 << 10);
    int go[2], done[2];
    if (pipe2(go, O_CLOEXEC) != 0 || pipe2(done, O_CLOEXEC) != 0) {
      error = std::strerror(errno);
      return;  // a descriptor or two lost, in a process that can make no more
    }
    detail::MakeBox m = {!root, go[0], done[1], stack.data()};
    const int flags = CLONE_NEWNS | CLONE_NEWNET | CLONE_NEWIPC | (root ? 0 : CLONE_NEWUSER);
    const pid_t pid = clone(detail::make_box, stack.data() + stack.size(), CLONE_VM | flags | SIGCHLD, &m);
    int e = pid < 0 ? errno : 0;
    if (pid > 0 && !root) {
      const std::string p = "/proc/" + std::to_string(pid) + "/";
      put(p + "setgroups", "deny");
      put(p + "uid_map", std::to_string(getuid()) + " " + std::to_string(getuid()) + " 1");
      put(p + "gid_map", std::to_string(getgid()) + " " + std::to_string(getgid()) + " 1");
      detail::tell(go[1], 0);
    }
    if (pid > 0 && read(done[0], &e, sizeof e) != (ssize_t)sizeof e) e = EIO;
    if (pid > 0 && e == 0) {
      const char* names[4] = {"user", "mnt", "net", "ipc"};
      for (int i = root ? 1 : 0; i < 4; i++)
        if ((ns[i] = open(("/proc/" + std::to_string(pid) + "/ns/" + names[i]).c_str(), O_RDONLY | O_CLOEXEC)) < 0) e = errno;
    }
    if (pid > 0) kill(pid, SIGKILL), waitpid(pid, nullptr, __WALL);
    for (int fd : {go[0], go[1], done[0], done[1]}) close(fd);
    if (e) {
      error = std::strerror(e);
      for (int& fd : ns)
        if (fd >= 0) close(fd), fd = -1;
    }
  }
};

// The number of the calling thread's box, given at its first run.
inline unsigned my_index() {
  static std::atomic<unsigned> boxes{0};
  static thread_local unsigned k = boxes++;
  return k;
}

// The box of the calling thread, made at its first run.
inline Box& my_box() {
  static thread_local Box box(my_index());
  return box;
}

// The control groups of the calling thread's runs, in a box or not.
inline Groups& my_groups() {
  static thread_local Groups groups("kit-" + std::to_string(getpid()) + "-" + std::to_string(my_index()));
  return groups;
}

// How a run's own mount namespace is made from its box: what the starter of
// the run (detail::enter) does, spelled out before it starts, as it may not
// allocate.
struct MountPlan {
  struct Bind {
    std::string path;
    bool folder, writable;
  };
  std::vector<std::string> fresh;  // each a new tmpfs
  // At their own paths: the run's folder and any asked for, writable; the
  // files and folders its arguments name under a fresh tmpfs, read-only.
  std::vector<Bind> binds;
  std::vector<std::string> folders, files;  // made in a fresh tmpfs, for a bind under it
  std::vector<std::string> hide;            // an empty read-only folder in their place
  std::string size;                         // of each fresh tmpfs

  MountPlan(const std::string& folder, const std::vector<std::string>& writable, const std::vector<std::string>& args,
            const std::vector<std::string>& hidden, long long bytes) {
    struct stat st;
    for (const char* d : {"/tmp", "/var/tmp", "/dev/shm"})
      if (stat(d, &st) == 0 && S_ISDIR(st.st_mode)) fresh.push_back(d);
    auto add = [&](const std::string& p, bool rw) {
      // At the path named, whose last part may be a link: a program started
      // through a link of another name finds that name.
      char real[PATH_MAX];
      const size_t slash = p.find_last_of('/');
      const std::string up = slash == 0 ? "/" : p.substr(0, slash);
      if (slash == std::string::npos || !realpath(up.c_str(), real) || stat(p.c_str(), &st) != 0) return;
      const std::string k = (std::string(real) == "/" ? "" : real) + p.substr(slash);
      const bool dir = S_ISDIR(st.st_mode);
      bool under = false;
      for (const std::string& f : fresh)
        if (k.compare(0, f.size() + 1, f + "/") == 0) {
          under = true;
          for (size_t at = f.size() + 1; (at = k.find('/', at)) != std::string::npos; at++) folders.push_back(k.substr(0, at));
          (dir ? folders : files).push_back(k);
        }
      if (rw || under) binds.push_back({k, dir, rw});
    };
    add(folder, true);
    for (const std::string& w : writable) add(w, true);
    for (const std::string& a : args)
      if (!a.empty() && a[0] == '/') add(a, false);
    hide = hidden;
    size = "size=" + std::to_string(bytes) + ",mode=1777";
  }
};

namespace detail {

// In the starter of a run: enters the box, makes the run's own mount
// namespace and the PID namespace its next child starts, and mounts as PLAN
// says; 0 or an errno.
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize("address", "undefined")))
#endif
inline int enter(const Box& box, const MountPlan& plan, int* kept) {
  static const int kinds[4] = {CLONE_NEWUSER, CLONE_NEWNS, CLONE_NEWNET, CLONE_NEWIPC};
  for (int i = 0; i < 4; i++)
    if (box.ns[i] >= 0 && setns(box.ns[i], kinds[i]) != 0) return errno;
  if (unshare(CLONE_NEWNS | CLONE_NEWPID) != 0) return errno;
  // Opened before a fresh /tmp covers them; bound back in their place after.
  const size_t n = plan.binds.size();
  for (size_t i = 0; i < n; i++)
    if ((kept[i] = open(plan.binds[i].path.c_str(), O_PATH | O_CLOEXEC)) < 0) return errno;
  for (const std::string& f : plan.fresh)
    if (mount("tmpfs", f.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, plan.size.c_str()) != 0) return errno;
  for (const std::string& d : plan.folders)
    if (mkdir(d.c_str(), 0755) != 0 && errno != EEXIST) return errno;
  for (const std::string& f : plan.files) {
    const int fd = open(f.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    close(fd);
  }
  char self[64];
  for (size_t i = 0; i < n; i++) {
    const char* at = plan.binds[i].path.c_str();
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", kept[i]);
    const unsigned long ro = plan.binds[i].writable ? 0 : MS_RDONLY;
    if (mount(self, at, nullptr, MS_BIND, nullptr) != 0) return errno;
    if (mount(nullptr, at, nullptr, MS_BIND | MS_REMOUNT | MS_NOSUID | MS_NODEV | ro, nullptr) != 0) return errno;
    close(kept[i]);
  }
  for (const std::string& h : plan.hide)
    if (mount("tmpfs", h.c_str(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=4k,mode=0755") != 0) return errno;
  return 0;
}

}  // namespace detail

}  // namespace kit
