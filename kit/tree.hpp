// The trees of files a run leaves: walked without following a link or
// leaving their filesystem, sized, and removed whatever rights and marks the
// program set on them.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kit {

// A mount on NAME in the open folder PARENT, detached, never walked; true if
// NAME is then on the filesystem DEV.
inline bool detached(int parent, const char* name, dev_t dev) {
  char path[PATH_MAX];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d/%s", parent, name);
  umount2(path, MNT_DETACH | UMOUNT_NOFOLLOW);
  struct stat st;
  return fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == dev;
}

// Walks the tree under the open folder DIR without following a link or
// leaving its filesystem, calling FILE(parent, name, stat) on every entry that
// is not a folder, and AFTER(parent, name) on every folder once all it holds
// was walked. Folders are opened one at a time from the one above, so that no
// depth is too deep; rights a program took from its own folders are given
// back first. Only for trees that no process changes any more while they are
// walked, but for the sizes read while a run goes on, which may then be a
// little off. A mount inside, which no program of a box can make but a caller
// could, is detached first (where this process may) and never walked.
template <class File, class After>
void walk_tree(int dir, File file, After after) {
  struct stat top;
  if (fstat(dir, &top) != 0) return;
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
    Level& at = stack.back();
    const dirent* e = readdir(at.d);
    if (!e) {
      const std::string name = at.name;
      closedir(at.d);
      stack.pop_back();
      if (!stack.empty()) after(stack.back().fd, name);
      continue;
    }
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    struct stat st;
    if (fstatat(at.fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (st.st_dev != top.st_dev && !detached(at.fd, e->d_name, top.st_dev)) continue;
    if (!S_ISDIR(st.st_mode)) {
      file(at.fd, e->d_name, st);
      continue;
    }
    if ((st.st_mode & 0700) != 0700) fchmodat(at.fd, e->d_name, 0700, 0);  // a folder: no link is followed
    const int fd = openat(at.fd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* d = fd < 0 ? nullptr : fdopendir(fd);
    if (!d) {
      if (fd >= 0) close(fd);
      after(at.fd, e->d_name);
      continue;
    }
    stack.push_back({fd, d, e->d_name});
  }
}

// Removes NAME from the open folder PARENT; an immutable or append-only
// mark, which only a caller with rights could have set, is taken off first.
inline void unlink_marked(int parent, const char* name, int flags) {
  if (unlinkat(parent, name, flags) == 0 || errno != EPERM) return;
  const int fd = openat(parent, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  int attr = 0;
  if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &attr) == 0) {
    attr &= ~(FS_IMMUTABLE_FL | FS_APPEND_FL);
    ioctl(fd, FS_IOC_SETFLAGS, &attr);
  }
  if (fd >= 0) close(fd);
  unlinkat(parent, name, flags);
}

// Removes all the open folder DIR holds.
inline void empty_tree(int dir) {
  walk_tree(
      dir, [](int parent, const char* name, const struct stat&) { unlink_marked(parent, name, 0); },
      [](int parent, const std::string& name) { unlink_marked(parent, name.c_str(), AT_REMOVEDIR); });
}

// Removes PATH and, if it is a folder, all it holds, relative to open folders:
// links are removed, never followed.
inline void remove_tree(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    unlink(path.c_str());
    return;
  }
  empty_tree(fd);
  close(fd);
  rmdir(path.c_str());
}

// What lies under the open folder DIR: the bytes of its regular files, and
// its entries (files, folders, links and the rest), each of which takes an
// inode of the filesystem, however small.
struct TreeSize {
  long long bytes = 0, entries = 0;
};
inline TreeSize tree_size(int dir) {
  TreeSize t;
  walk_tree(
      dir,
      [&](int, const char*, const struct stat& st) {
        t.entries++;
        t.bytes += S_ISREG(st.st_mode) ? (long long)st.st_size : 0;
      },
      [&](int, const std::string&) { t.entries++; });
  return t;
}

}  // namespace kit
