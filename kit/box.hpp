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
#include <sys/prctl.h>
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
#include <map>
#include <memory>
#include <set>
#include <algorithm>
#include <string>
#include <vector>

#include "groups.hpp"
#include "scratch.hpp"

namespace kit {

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

// Root of the whole machine, who may give a run any uid: not the root of a
// user namespace (unshare -U, a container's), who holds only the uids mapped
// into it and so runs its boxes as an ordinary user does.
inline bool machine_root() {
  static const bool all = [] {
    if (geteuid() != 0) return false;
    std::FILE* f = std::fopen("/proc/self/uid_map", "r");
    if (!f) return false;
    unsigned long inside = 1, outside = 1, count = 0;
    const bool read = std::fscanf(f, "%lu %lu %lu", &inside, &outside, &count) == 3;
    std::fclose(f);
    return read && inside == 0 && outside == 0 && count == 4294967295UL;
  }();
  return all;
}

// A uid of its own for the K-th box of this process: far above every real
// user's, and apart from the boxes of other processes of the kit. The block
// of 64 is drawn at random, not taken from the pid: kits in PID namespaces of
// their own are each process 1 there, and two runs of one uid would share its
// process limit, which the kernel keeps per uid across the machine.
inline uid_t box_uid(unsigned k) {
  static const unsigned long block = [] {
    unsigned r = 0;
    if (getrandom(&r, sizeof r, 0) != (ssize_t)sizeof r) r = (unsigned)getpid() ^ (unsigned)time(nullptr);
    return (unsigned long)(r & 0xfffff);
  }();
  for (unsigned long u = 1500000000UL + (block << 6) + (k & 63);; u += 64 << 20)
    if (!ids_in_use().count(u)) return (uid_t)u;
}

// How a mount namespace is made from the system's: what detail::mounts
// does, spelled out before, as a process that shares this one's memory may
// not allocate.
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
  long long bytes, entries;                 // what a program may put in each fresh tmpfs
  std::string size;                         // the options of each fresh tmpfs, which keep those limits

  MountPlan(const std::vector<std::string>& writable, const std::vector<std::string>& args,
            const std::vector<std::string>& hidden, long long bytes_, long long entries_)
      : bytes(bytes_), entries(entries_) {
    struct stat st;
    for (const char* d : {"/tmp", "/var/tmp", "/dev/shm"})
      if (stat(d, &st) == 0 && S_ISDIR(st.st_mode)) fresh.push_back(d);
    for (const std::string& w : writable) add(w, true);
    // The program's own folder, read-only, before what the arguments name: a
    // script finds what lies beside it, as it would outside a box. As root,
    // only one that any user may enter, as the run's own user is one: else
    // the program alone, as its arguments name it.
    const size_t up = args.empty() ? std::string::npos : args[0].find_last_of('/');
    if (up != std::string::npos && up > 0 && args[0][0] == '/') {
      // Not for a program started through a link, which is bound by the file it names.
      const std::string folder = args[0].substr(0, up);
      if (lstat(args[0].c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && stat(folder.c_str(), &st) == 0 &&
          (!machine_root() || (st.st_mode & S_IXOTH)))
        add(folder, false);
    }
    for (const std::string& a : args)
      if (!a.empty() && a[0] == '/') add(a, false);
    // The machine's control groups too: a run that could lock their folders
    // would hold up every tool's groups (which are made under a lock there).
    std::vector<std::string> unseen = hidden;
    unseen.push_back("/sys/fs/cgroup");
    for (const std::string& h : unseen) {
      char real[PATH_MAX];
      if (!realpath(h.c_str(), real) || stat(real, &st) != 0 || !S_ISDIR(st.st_mode)) continue;
      bool under = false;  // a fresh tmpfs hides it already
      for (const std::string& f : fresh) under |= std::string(real).compare(0, f.size() + 1, f + "/") == 0;
      if (!under) hide.push_back(real);
    }
    // A folder before what lies in it, so that the run's own folder, writable,
    // is never covered by a read-only one around it.
    std::stable_sort(binds.begin(), binds.end(), [](const Bind& a, const Bind& b) { return a.path < b.path; });
    set_size();
  }
  // The kernel keeps a tmpfs to its inodes, of which its root and the places
  // made for binds under it take their share first.
  void set_size() {
    const long long inodes = entries + 1 + (long long)(folders.size() + files.size());
    size = "size=" + std::to_string(bytes) + ",nr_inodes=" + std::to_string(inodes) + ",mode=1777";
  }
  // What sets one plan apart from another: its binds and hidden folders.
  std::string key() const {
    std::string k;
    for (const Bind& b : binds) k += (b.writable ? "w " : "r ") + b.path + "\n";
    for (const std::string& h : hide) k += "h " + h + "\n";
    return k;
  }
  // P at the path named, whose last part may be a link: a program started
  // through a link of another name finds that name. Read-only ones only where
  // a fresh tmpfs covers them.
  void add(std::string p, bool writable) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();  // a folder named with its slash, as FEEDBACK_DIR/ is, is that folder
    struct stat st;
    char real[PATH_MAX];
    const size_t slash = p.find_last_of('/');
    const std::string up = slash == 0 ? "/" : p.substr(0, slash);
    if (slash == std::string::npos || !realpath(up.c_str(), real) || stat(p.c_str(), &st) != 0) return;
    const std::string k = (std::string(real) == "/" ? "" : real) + p.substr(slash);
    for (const Bind& b : binds)
      if (b.path == k || (!writable && b.folder && k.compare(0, b.path.size() + 1, b.path + "/") == 0))
        return;  // a folder to write, named in the arguments too; or seen already in a folder shown whole
    const bool dir = S_ISDIR(st.st_mode);
    bool under = false;
    for (const std::string& f : fresh)
      if (k.compare(0, f.size() + 1, f + "/") == 0) {
        under = true;
        for (size_t at = f.size() + 1; (at = k.find('/', at)) != std::string::npos; at++) folders.push_back(k.substr(0, at));
        (dir ? folders : files).push_back(k);
      }
    if (writable || under) binds.push_back({k, dir, writable});
    set_size();
  }
};

namespace detail {

struct MountAttr {
  unsigned long long attr_set, attr_clr, propagation, userns_fd;
};

#if defined(__clang__) || defined(__GNUC__)
#define KIT_BOX_UNSANITIZED __attribute__((no_sanitize("address", "undefined")))
#else
#define KIT_BOX_UNSANITIZED
#endif

// In a new mount namespace: the system read-only and without set-uid, fresh
// tmpfs, the binds and the hidden folders of PLAN; 0 or an errno.
KIT_BOX_UNSANITIZED inline int mounts(const MountPlan& plan, int* kept) {
  MountAttr ro = {0x1 | 0x2, 0, MS_PRIVATE, 0};  // MOUNT_ATTR_RDONLY | MOUNT_ATTR_NOSUID
  if (syscall(SYS_mount_setattr, -1, "/", 0x8000 /* AT_RECURSIVE */, &ro, sizeof ro) != 0) return errno;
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
    const unsigned long ro_bind = plan.binds[i].writable ? 0 : MS_RDONLY;
    if (mount(self, at, nullptr, MS_BIND, nullptr) != 0) return errno;
    if (mount(nullptr, at, nullptr, MS_BIND | MS_REMOUNT | MS_NOSUID | MS_NODEV | ro_bind, nullptr) != 0) return errno;
    close(kept[i]);
  }
  for (const std::string& h : plan.hide)
    if (mount("tmpfs", h.c_str(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=4k,mode=0755") != 0) return errno;
  return 0;
}

struct MakeBox {
  bool user;
  int go, done;  // pipes: the maps are written; the box is ready (an errno, 0)
  const MountPlan* plan;
  int* kept;
  int* fresh;  // the roots of the fresh tmpfs, opened for the box's owner to empty
  int* sysv;   // /proc/sysvipc/shm of the box, for the box's owner to read
  int (*serve)(void*);  // what the holder does then, for its life
  void* box;
};

inline void tell(int fd, int e) {
  while (write(fd, &e, sizeof e) < 0 && errno == EINTR) {}
}

// The first process of the box's PID namespace, which holds the box for
// its life: sets up its mounts, with a /proc of that namespace, and its loopback.
KIT_BOX_UNSANITIZED inline int make_box(void* arg) {
  MakeBox& m = *(MakeBox*)arg;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (m.user) {
    int x;
    while (read(m.go, &x, sizeof x) < 0 && errno == EINTR) {}
  }
  int e = mounts(*m.plan, m.kept);
  if (!e && mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) e = errno;
  for (size_t i = 0; !e && i < m.plan->fresh.size(); i++)
    if ((m.fresh[i] = open(m.plan->fresh[i].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0) e = errno;
  // Read by the box's owner, it tells of this IPC namespace's segments.
  if (!e) *m.sysv = open("/proc/sysvipc/shm", O_RDONLY | O_CLOEXEC);
  const int s = e ? -1 : socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  struct ifreq lo;
  std::memset(&lo, 0, sizeof lo);
  std::strcpy(lo.ifr_name, "lo");
  lo.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
  if (!e && (s < 0 || ioctl(s, SIOCSIFFLAGS, &lo) != 0)) e = errno;
  if (s >= 0) close(s);
  int (*serve)(void*) = m.serve;  // M is gone once the box is told
  void* box = m.box;
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, nullptr);
  tell(m.done, e);
  if (e) _exit(1);
  _exit(serve(box));
}

}  // namespace detail

// A box, or none where the kernel refuses one (error says why). Made at the
// first run of a job, with FOLDER, in which that job's runs make theirs.
struct Box {
  int ns[5] = {-1, -1, -1, -1, -1};  // user (or -1), mount, network, IPC, PID
  int fresh[3] = {-1, -1, -1};        // its /tmp, /var/tmp and /dev/shm, emptied after every run
  int sysv = -1;                      // the list of its System V segments
  uid_t uid = 0;                      // as root: the uid its programs get
  // The first process of its PID namespace, which no process in it may
  // signal: the parent of every run's program, started for each on a byte
  // through ORDER with the run in NEXT; it shares this process's memory and
  // descriptors.
  pid_t holder = -1;
  int order[2] = {-1, -1};
  void* volatile next = nullptr;
  std::string folder, error;
  bool tried = false;
  std::vector<char> stack;

  bool usable() const { return ns[1] >= 0; }
  ~Box() {
    if (order[1] >= 0) close(order[1]);  // the holder ends
    if (holder > 0) kill(holder, SIGKILL), waitpid(holder, nullptr, __WALL);
    if (order[0] >= 0) close(order[0]);
    for (int fd : ns)
      if (fd >= 0) close(fd);
    for (int fd : fresh)
      if (fd >= 0) close(fd);
    if (sysv >= 0) close(sysv);
  }

  // With the binds and hidden folders that ARGS and HIDDEN ask for, as a
  // run's own mounts would have them.
  void make(unsigned k, const std::string& where, long long bytes, long long entries, int (*serve)(void*),
            const std::vector<std::string>& args = {}, const std::vector<std::string>& hidden = {}) {
    tried = true;
    folder = where;
    const bool root = machine_root();
    if (root) uid = box_uid(k);
    if (root && chown(folder.c_str(), uid, uid) != 0) return void(error = std::strerror(errno));
    chmod(folder.c_str(), 0711);  // its runs' folders are entered, never listed
    MountPlan plan({folder}, args, hidden, bytes, entries);
    std::vector<int> kept(plan.binds.size(), -1);
    stack.resize(64 << 10);
    int go[2], done[2];
    if (pipe2(go, O_CLOEXEC) != 0 || pipe2(done, O_CLOEXEC) != 0 || pipe2(order, O_CLOEXEC) != 0)
      return void(error = std::strerror(errno));
    detail::MakeBox m = {!root, go[0], done[1], &plan, kept.data(), fresh, &sysv, serve, this};
    const int flags = CLONE_NEWNS | CLONE_NEWNET | CLONE_NEWIPC | CLONE_NEWPID | (root ? 0 : CLONE_NEWUSER);
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);  // no handler of ours may run in the holder
    holder = clone(detail::make_box, stack.data() + stack.size(), CLONE_VM | CLONE_FILES | flags | SIGCHLD, &m);
    int e = holder < 0 ? errno : 0;
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (holder > 0 && !root) {
      const std::string p = "/proc/" + std::to_string(holder) + "/";
      put(p + "setgroups", "deny");
      put(p + "uid_map", std::to_string(getuid()) + " " + std::to_string(getuid()) + " 1");
      put(p + "gid_map", std::to_string(getgid()) + " " + std::to_string(getgid()) + " 1");
      detail::tell(go[1], 0);
    }
    if (holder > 0 && read(done[0], &e, sizeof e) != (ssize_t)sizeof e) e = EIO;
    if (holder > 0 && e == 0) {
      const char* names[5] = {"user", "mnt", "net", "ipc", "pid"};
      for (int i = root ? 1 : 0; i < 5; i++)
        if ((ns[i] = open(("/proc/" + std::to_string(holder) + "/ns/" + names[i]).c_str(), O_RDONLY | O_CLOEXEC)) < 0) e = errno;
    }
    for (int fd : {go[0], go[1], done[0], done[1]}) close(fd);
    if (e) {
      error = std::strerror(e);
      if (holder > 0) kill(holder, SIGKILL), waitpid(holder, nullptr, __WALL), holder = -1;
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

// The control groups of the calling thread's runs, in a box or not. Named at
// random: a kit in a PID namespace of its own is process 1 there, as others are.
inline Groups& my_groups() {
  static thread_local Groups groups(unguessable() + "-" + std::to_string(my_index()));
  return groups;
}

// A box of the calling thread, made (by Box::make) at its first run: one
// for each set of binds and hidden folders its runs ask for (KEY, a
// MountPlan's), as a stress run's program and reference, or a package's
// submissions, each ask for their own, so that no run pays for mounts of its
// own. At most a few are kept. Its groups are made first, so that they go
// after it: a group is removed only once the box's processes, which it
// counts, have ended.
inline Box& my_box(const std::string& key = "") {
  my_groups();
  struct Kept {
    std::map<std::string, std::unique_ptr<Box>> boxes;
    std::vector<std::string> order;  // the oldest first
  };
  static thread_local Kept kept;
  std::unique_ptr<Box>& b = kept.boxes[key];
  if (!b) {
    b.reset(new Box);
    kept.order.push_back(key);
    if (kept.order.size() > 16) {
      const std::string old = kept.order.front();
      kept.order.erase(kept.order.begin());
      const std::string folder = kept.boxes[old]->folder;
      kept.boxes.erase(old);  // its holder ends, and every process of the box with it
      if (!folder.empty()) remove_tree(folder);
    }
  }
  return *b;
}

namespace detail {

// In the starter of a run: enters the box, or, where PLAN asks for mounts of
// the run's own, its network, IPC and user namespaces and a mount namespace
// made for the run alone; 0 or an errno.
KIT_BOX_UNSANITIZED inline int enter(const Box& box, const MountPlan* plan, int* kept) {
  static const int kinds[5] = {CLONE_NEWUSER, CLONE_NEWNS, CLONE_NEWNET, CLONE_NEWIPC, CLONE_NEWPID};
  for (int i = 0; i < 5; i++)
    if (box.ns[i] >= 0 && (!plan || (i != 1 && i != 4)) && setns(box.ns[i], kinds[i]) != 0) return errno;
  if (!plan) return 0;
  return unshare(CLONE_NEWNS) != 0 ? errno : mounts(*plan, kept);
}

}  // namespace detail

}  // namespace kit
