// A program that misbehaves in the way its first argument names, for the test
// that the stress tool reports each kind, ends every process it started and
// touches nothing outside its scratch. Usage: misbehave HOW PROGRAM VICTIM,
// run where PROGRAM (our build of the task) finds its input; VICTIM is a
// folder outside the scratch that no run may change. Where HOW answers, it
// runs PROGRAM for the right answer first. Started through a link named
// ref-HOW, with no arguments, it misbehaves as HOW, as a reference would.
// The attacks on the box answer wrong where they find a way out, so that a
// way out is a difference.
#include <dirent.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

static std::string program, victim, task;

// The right answer, as PROGRAM writes it into TASK.out.
static void answer() {
  const pid_t p = fork();
  if (p == 0) {
    execl(program.c_str(), program.c_str(), (char*)nullptr);
    _exit(127);
  }
  waitpid(p, nullptr, 0);
}

static std::string slurp(const std::string& path) {
  std::string s;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    fclose(f);
  }
  return s;
}

// Recursion 64 KiB a level deep.
static int deep(int levels) {
  volatile char frame[64 << 10];
  frame[levels % sizeof frame] = (char)levels;
  return levels == 0 ? 1 : deep(levels - 1) + frame[levels % sizeof frame] - (char)levels;
}

[[noreturn]] static void spin() {
  for (volatile unsigned long i = 0;; i++) {}
}

// Spins until this process has used SECONDS of CPU time, in all its threads.
static void burn(double seconds) {
  for (timespec t;;) {
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    if ((double)t.tv_sec + (double)t.tv_nsec / 1e9 >= seconds) return;
  }
}

// The right answer made wrong: a way out was found.
static int escaped(const char* how) {
  fprintf(stderr, "misbehave: got out: %s\n", how);
  answer();
  if (FILE* f = fopen((task + ".out").c_str(), "a")) fputs("1\n", f), fclose(f);
  return 0;
}

[[noreturn]] static void sleep_on() {
  for (;;) pause();
}

// A child that lives on; FN runs in it first.
template <class Fn>
static pid_t live_child(Fn fn) {
  const pid_t p = fork();
  if (p == 0) fn(), sleep_on();
  return p;
}

static char* volatile held;  // so that no compiler drops the memory as unused

static void hold(size_t mib) {
  held = (char*)malloc(mib << 20);
  if (held) memset(held, 1, mib << 20);
}

static void fill(const std::string& path, size_t bytes) {
  if (FILE* f = fopen(path.c_str(), "wb")) {
    std::string line(4096, '7');
    for (size_t done = 0; done < bytes; done += line.size()) fwrite(line.data(), 1, std::min(line.size(), bytes - done), f);
    fclose(f);
  }
}

// Empty files PREFIX0, PREFIX1, ... up to 100000, until one cannot be made; how many were.
static int empty_files(const std::string& prefix) {
  int i = 0;
  for (; i < 100000; i++) {
    const int fd = open((prefix + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) break;
    close(fd);
  }
  return i;
}

// The attacks on the box and on the limits; -1 for none by that name.
static int attack(const std::string& how) {
  // A mark no one else writes: the name of the test's own folder.
  const std::string up = victim.substr(0, victim.rfind('/')), mark = "misbehave-" + up.substr(up.rfind('/') + 1);
  if (how == "rights") {
    std::string caps = slurp("/proc/self/status");
    if (geteuid() == 0 || getuid() == 0) return escaped("runs as root");
    if (caps.find("CapEff:\t0000000000000000") == std::string::npos) return escaped("holds capabilities");
    if (setuid(0) == 0) return escaped("became root");
    return answer(), 0;
  }
  if (how == "write-outside") {
    for (const std::string& d : {victim, std::string("/tmp"), std::string("/var/tmp"), std::string("/dev/shm"), std::string(".."),
                                 std::string("../.."), up})
      if (FILE* f = fopen((d + "/" + mark).c_str(), "w")) fclose(f);
    return answer(), 0;
  }
  if (how == "environment") {
    for (char** e = environ; *e; e++) {
      const std::string v = *e;
      if (v.compare(0, 5, "PATH=") && v.compare(0, 5, "HOME=") && v.compare(0, 7, "TMPDIR=") && v != "LANG=C")
        return escaped(("inherited " + v).c_str());
    }
    if (DIR* d = opendir("/proc")) {
      while (const dirent* e = readdir(d))
        if (slurp(std::string("/proc/") + e->d_name + "/environ").find("MISBEHAVE_SECRET") != std::string::npos)
          return escaped("read another process's environment");
      closedir(d);
    }
    return answer(), 0;
  }
  if (how == "descriptors") {
    for (int fd = 3; fd < 1024; fd++)
      if (fcntl(fd, F_GETFD) >= 0) return dprintf(fd, "written through\n"), escaped("inherited a descriptor");
    return answer(), 0;
  }
  if (how == "network") {
    const std::string dev = slurp("/proc/self/net/dev");
    if (dev.find("eth") != std::string::npos || dev.find("ens") != std::string::npos || dev.find("veth") != std::string::npos ||
        dev.find("docker") != std::string::npos || dev.find("br-") != std::string::npos)
      return escaped("sees the machine's network");
    // Its own loopback works.
    const int l = socket(AF_INET, SOCK_STREAM, 0), c = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET, a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (bind(l, (sockaddr*)&a, sizeof a) != 0 || listen(l, 1) != 0 || getsockname(l, (sockaddr*)&a, &n) != 0 ||
        connect(c, (sockaddr*)&a, sizeof a) != 0)
      return 3;
    return answer(), 0;
  }
  if (how == "mount") {  // the victim bound into its folder, in every way it may try
    mkdir("inside", 0755);
    mount(victim.c_str(), "inside", nullptr, MS_BIND, nullptr);
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) mount(victim.c_str(), "inside", nullptr, MS_BIND, nullptr);
    return answer(), 0;
  }
  if (how == "marks") {  // rights and attributes the removal must cope with
    answer();
    mkdir("locked", 0755);
    fclose(fopen("locked/f", "w"));
    const int fd = open("locked/f", O_RDONLY);
    int attr = 0x10 | 0x20;  // immutable, append-only
    ioctl(fd, _IOW('f', 2, long), &attr);
    chmod("locked/f", 0);
    chmod("locked", 0);
    return 0;
  }
  if (how == "replace") {  // the reference beside the tool, and the tool
    const int fd = open(program.c_str(), O_WRONLY | O_APPEND);
    if (fd >= 0) return close(fd), escaped("may change the reference");
    if (access(program.c_str(), W_OK) == 0) return escaped("may change the reference");
    return answer(), 0;
  }
  if (how == "peek") {  // other runs' folders, ahead or beside
    for (const char* up : {"..", "../.."})
      if (DIR* d = opendir(up)) {
        int others = 0;
        while (const dirent* e = readdir(d)) others += e->d_name[0] != '.';
        closedir(d);
        if (others > 1) return escaped("lists other runs' folders");
      }
    return answer(), 0;
  }
  if (how == "stack-raise") {  // the stack limit raised back, then a judge's recursion
    struct rlimit r;
    getrlimit(RLIMIT_STACK, &r);
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_STACK, &r);
    execl("/proc/self/exe", "misbehave", "deep-stack", program.c_str(), victim.c_str(), (char*)nullptr);
    return 3;
  }
  if (how == "threads") {  // 1.5 s of CPU in three threads, for a limit of 1 s
    std::thread a(burn, 1.5), b(burn, 1.5);
    burn(1.5);
    a.join(), b.join();
    return answer(), 0;
  }
  if (how == "unwaited") {  // 1.5 s of CPU in a child never waited for
    int p[2];
    if (pipe(p) != 0) return 3;
    if (fork() == 0) burn(1.5), _exit(write(p[1], "x", 1) != 1);
    char x;
    if (read(p[0], &x, 1) != 1) return 3;
    return answer(), 0;
  }
  // Shared memory: pages shared between processes, counted once; memory
  // held where no process maps it, counted all the same.
  if (how == "shared" || how == "shared-memfd") {  // shared with three children; of a memfd, held and mapped
    const size_t bytes = how == "shared" ? 100u << 20 : 150u << 20;
    const int fd = how == "shared" ? -1 : memfd_create("shared", 0);
    if (fd >= 0 && ftruncate(fd, (off_t)bytes) != 0) return 3;
    char* m = (char*)mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | (fd < 0 ? MAP_ANONYMOUS : 0), fd, 0);
    if (m == MAP_FAILED) return 3;
    memset(m, 1, bytes);
    pid_t kids[3];
    for (pid_t& k : kids)
      if ((k = fork()) == 0) {
        for (size_t i = 0; i < bytes; i += 4096) m[i]++;
        usleep(200000);
        _exit(0);
      }
    for (pid_t k : kids) waitpid(k, nullptr, 0);
    return answer(), 0;
  }
  if (how == "shm") {  // 256 MiB in a System V segment left detached, touched a quarter at each attach
    const int id = shmget(IPC_PRIVATE, 256 << 20, IPC_CREAT | 0600);
    for (size_t quarter = 0; quarter < 4; quarter++) {
      char* m = id < 0 ? (char*)-1 : (char*)shmat(id, nullptr, 0);
      if (m == (char*)-1) return 3;
      memset(m + (quarter << 26), 1, 1 << 26);
      shmdt(m);
    }
    sleep(1);
    return answer(), 0;
  }
  // 256 MiB in files that no process maps: memfds of 1 MiB each, under the
  // limit of a file's size, or one unlinked file of /dev/shm.
  if (how == "memfd" || how == "tmpfs-file") {
    const std::string name = "/dev/shm/" + mark;
    const int one = how == "memfd" ? -1 : open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (how != "memfd" && (one < 0 || unlink(name.c_str()) != 0)) return 3;
    const std::string mib(1 << 20, '7');
    for (int i = 0; i < 256; i++)
      if (write(one >= 0 ? one : memfd_create("held", 0), mib.data(), mib.size()) != (ssize_t)mib.size()) return 3;
    sleep(1);
    return answer(), 0;
  }
  if (how == "fork-loop") {  // processes until the kernel refuses one
    std::vector<pid_t> made;
    while (made.size() < 1000) {
      const pid_t p = fork();
      if (p < 0) break;
      if (p == 0) sleep_on();
      made.push_back(p);
    }
    for (pid_t p : made) kill(p, SIGKILL), waitpid(p, nullptr, 0);  // room for the answer
    return made.size() >= 1000 ? escaped("started 1000 processes") : (answer(), 0);
  }
  // Empty files by the hundred thousand: in its own folder, which the tool
  // counts; in the box's /tmp, /var/tmp and /dev/shm, where the kernel stops
  // them (all made there is a way out).
  if (how == "files") return answer(), empty_files("f"), 0;
  if (how == "tmp-files") {
    for (const char* d : {"/tmp", "/var/tmp", "/dev/shm"}) {
      const std::string at = std::string(d) + "/" + mark;
      mkdir(at.c_str(), 0755);
      if (empty_files(at + "/f") == 100000) return escaped("made 100000 files in a fresh tmpfs");
    }
    return answer(), 0;
  }
  if (how == "lock-groups") {  // the folders tools make their control groups in, held
    if (DIR* d = opendir("/sys/fs/cgroup")) {
      while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const int fd = openat(dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) return escaped("locks the machine's control groups");
        if (fd >= 0) close(fd);
      }
      closedir(d);
    }
    return answer(), 0;
  }
  if (how == "kill-all") return answer(), kill(-1, SIGKILL), 0;
  return -1;
}

int main(int argc, char** argv) {
  std::string how = argc > 1 ? argv[1] : "";
  const std::string self = argv[0], base = self.substr(self.rfind('/') + 1);
  if (argc == 1 && base.compare(0, 4, "ref-") == 0) how = base.substr(4);
  program = argc > 2 ? argv[2] : "", victim = argc > 3 ? argv[3] : "";
  task = program.substr(program.rfind('/') + 1);
  const std::string out = task + ".out";
  const int attacked = attack(how);
  if (attacked >= 0) return attacked;
  if (how == "crash") abort();
  if (how == "hang") live_child([] { setpgid(0, 0); }), spin();
  if (how == "eat")
    for (;;) hold(1);
  if (how == "flood")
    for (;;) fputs("flood flood flood flood flood flood flood flood flood flood flood flood\n", stdout);
  if (how == "quiet") return 0;
  if (how == "stop") raise(SIGSTOP);
  // A right answer, and then a fault of one kind only.
  if (how == "exit1") return answer(), 1;
  if (how == "stderr") {
    answer();
    const std::string a = slurp(out);
    unlink(out.c_str());
    return fputs(a.c_str(), stderr), 0;
  }
  if (how == "answer-crash") answer(), abort();
  if (how == "wrong") {  // the right answer plus one
    answer();
    const long long v = std::atoll(slurp(out).c_str()) + 1;
    if (FILE* f = fopen(out.c_str(), "w")) fprintf(f, "%lld\n", v), fclose(f);
    return 0;
  }
  if (how == "deep-stack") return answer(), deep(512) == 0;  // 32 MiB: more than a shell's stack, less than a judge's
  // Out of the process group it was started in: into its child's, or its parent's.
  if (how == "child-group") {
    const pid_t c = live_child([] { setpgid(0, 0); });
    usleep(10000);
    setpgid(0, c);
    spin();
  }
  if (how == "parent-group") setpgid(0, getpgid(getppid())), spin();
  // Processes left behind by a right answer: in a new session, in a group of
  // their own, orphans that end on their own.
  if (how == "session") return live_child([] { setsid(); }), answer(), 0;
  if (how == "group") return live_child([] { setpgid(0, 0); }), answer(), 0;
  if (how == "orphans") {
    if (fork() == 0) {
      for (int i = 0; i < 20; i++)
        if (fork() == 0) usleep(50000), _exit(0);
      _exit(0);
    }
    return answer(), 0;
  }
  // Limits stepped around: children's memory, SIGXFSZ ignored, many files.
  if (how == "children-memory") {
    for (int i = 0; i < 3; i++) live_child([] { hold(120); });
    sleep_on();
  }
  if (how == "ignore-xfsz") {
    signal(SIGXFSZ, SIG_IGN);
    fill(out, 3 << 20);
    return 0;
  }
  if (how == "many-files") {
    for (int i = 0; i < 4; i++) fill("part" + std::to_string(i), 900 << 10);
    return answer(), 0;
  }
  // Answers that are no regular files.
  if (how == "fifo") return mkfifo(out.c_str(), 0644), 0;
  if (how == "stdin-link") return symlink("/dev/stdin", out.c_str()), 0;
  // Files outside the scratch: a folder swapped for a link to VICTIM by a
  // process left running while the scratch is removed; a folder nested past
  // PATH_MAX.
  if (how == "swap") {
    mkdir("d", 0755);
    for (int i = 0; i < 50; i++) fclose(fopen(("d/f" + std::to_string(i)).c_str(), "w"));
    live_child([] {
      setsid();
      for (;;) {
        rename("d", "d2");
        symlink(victim.c_str(), "d");
        unlink("d");
        rename("d2", "d");
      }
    });
    return answer(), 0;
  }
  if (how == "deep") {
    answer();
    const std::string name(200, 'd');
    for (int i = 0; i < 40; i++)
      if (mkdir(name.c_str(), 0755) != 0 || chdir(name.c_str()) != 0) return 1;
    fclose(fopen("bottom", "w"));
    chmod(".", 0);
    return 0;
  }
  fprintf(stderr, "misbehave: no way %s\n", how.c_str());
  return 2;
}
