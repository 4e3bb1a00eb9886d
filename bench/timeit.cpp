// Times programs side by side the way a judge runs them: each run in a scratch
// folder holding TASK.in, with no arguments. Prints, for every program, the best
// and the median wall time over RUNS runs, the input's megabytes (10^6 bytes)
// per second at the best time, its peak resident memory, and the
// ratio of the first program's best time to its own: the first program is the
// baseline, and a ratio above 1 means faster than it.
//
// usage: timeit TASK INPUT RUNS LABEL=PROGRAM...
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

struct Row { std::string label, program; double best = 0, median = 0; long peak_kib = 0; };

static std::string scratch;  // the scratch folder, removed with all it holds at exit

static void remove_scratch() {
  if (scratch.empty()) return;
  if (DIR* d = opendir(scratch.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        std::remove((scratch + "/" + e->d_name).c_str());
    closedir(d);
  }
  rmdir(scratch.c_str());
}

// "exit status N" or "signal N (NAME)", as a person reads a wait status.
static std::string how(int ws) {
  if (WIFEXITED(ws)) return "exit status " + std::to_string(WEXITSTATUS(ws));
  if (WIFSIGNALED(ws)) return "signal " + std::to_string(WTERMSIG(ws)) + " (" + strsignal(WTERMSIG(ws)) + ")";
  return "wait status " + std::to_string(ws);
}

static std::string absolute(const std::string& p) {
  if (p[0] == '/') return p;
  char cwd[4096];
  return std::string(getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + p;
}

static void run_once(const std::string& program, const std::string& dir, double& seconds, long& peak_kib) {
  auto t0 = std::chrono::steady_clock::now();
  // fork, not posix_spawn as the judge harness does: a child that starts in its
  // parent's memory reports the parent's peak as its own.
  pid_t pid = fork();
  if (pid < 0) { std::perror("fork"); std::exit(2); }
  if (pid == 0) {
    int null = open("/dev/null", O_RDWR);
    if (null < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(null, 0), dup2(null, 1);
    execl(program.c_str(), program.c_str(), (char*)nullptr);
    _exit(127);
  }
  int ws = 0;
  struct rusage ru {};
  while (wait4(pid, &ws, 0, &ru) < 0) {}
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  peak_kib = ru.ru_maxrss;
  if (!WIFEXITED(ws) || WEXITSTATUS(ws) != 0) {
    std::fprintf(stderr, "timeit: %s failed: %s\n", program.c_str(), how(ws).c_str());
    std::exit(1);
  }
}

int main(int argc, char** argv) {
  if (argc < 5) { std::fprintf(stderr, "usage: timeit TASK INPUT RUNS LABEL=PROGRAM...\n"); return 2; }
  const std::string task = argv[1], input = absolute(argv[2]);
  const int runs = std::max(1, std::atoi(argv[3]));
  const char* tmp = std::getenv("TMPDIR");
  std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/timeit.XXXXXX";
  if (!mkdtemp(&dir[0])) { std::perror("mkdtemp"); return 2; }
  scratch = dir;
  std::atexit(remove_scratch);
  const std::string in = dir + "/" + task + ".in";
  if (symlink(input.c_str(), in.c_str()) != 0) { std::perror("symlink"); return 2; }

  std::vector<Row> rows;
  for (int i = 4; i < argc; i++) {
    std::string a = argv[i];
    size_t eq = a.find('=');
    if (eq == std::string::npos) { std::fprintf(stderr, "timeit: want LABEL=PROGRAM, got %s\n", argv[i]); return 2; }
    rows.push_back({a.substr(0, eq), absolute(a.substr(eq + 1))});
  }
  // Rounds interleave the programs, so a slow spell of the machine hits them all alike.
  std::vector<std::vector<double>> times(rows.size());
  for (int r = 0; r < runs; r++)
    for (size_t i = 0; i < rows.size(); i++) {
      double s;
      long kib;
      run_once(rows[i].program, dir, s, kib);
      times[i].push_back(s);
      rows[i].peak_kib = std::max(rows[i].peak_kib, kib);
    }
  for (size_t i = 0; i < rows.size(); i++) {
    std::sort(times[i].begin(), times[i].end());
    rows[i].best = times[i][0];
    rows[i].median = times[i][times[i].size() / 2];
  }
  std::printf("%d runs each; ratio = best time of %s / best time of the row (above 1: faster than %s)\n", runs,
              rows[0].label.c_str(), rows[0].label.c_str());
  struct stat st {};
  const double mb = stat(input.c_str(), &st) == 0 ? st.st_size / 1e6 : 0;
  std::printf("%-24s %10s %10s %10s %12s %8s\n", "program", "best ms", "median ms", "MB/s", "peak KiB", "ratio");
  for (const Row& r : rows)
    std::printf("%-24s %10.2f %10.2f %10.0f %12ld %8.3f\n", r.label.c_str(), r.best * 1e3, r.median * 1e3,
                mb / r.best, r.peak_kib, rows[0].best / r.best);
  return 0;
}
