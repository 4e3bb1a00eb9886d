// Times programs side by side the way a judge runs them: each run in a scratch
// folder holding TASK.in, with no arguments. Prints, for every program, the best
// and the median wall time over RUNS runs, its peak resident memory, and its time
// as a ratio to the first program's.
//
// usage: timeit TASK INPUT RUNS LABEL=PROGRAM...
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct Row { std::string label, program; double best = 0, median = 0; long peak_kib = 0; };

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
    std::fprintf(stderr, "timeit: %s failed (status %d)\n", program.c_str(), ws);
    std::exit(1);
  }
}

int main(int argc, char** argv) {
  if (argc < 5) { std::fprintf(stderr, "usage: timeit TASK INPUT RUNS LABEL=PROGRAM...\n"); return 2; }
  const std::string task = argv[1], input = absolute(argv[2]);
  const int runs = std::max(1, std::atoi(argv[3]));
  std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/timeit.XXXXXX";
  if (!mkdtemp(&dir[0])) { std::perror("mkdtemp"); return 2; }
  const std::string in = dir + "/" + task + ".in", out = dir + "/" + task + ".out";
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
  std::printf("%-24s %10s %10s %12s %8s\n", "program", "best ms", "median ms", "peak KiB", "ratio");
  for (const Row& r : rows)
    std::printf("%-24s %10.2f %10.2f %12ld %8.3f\n", r.label.c_str(), r.best * 1e3, r.median * 1e3, r.peak_kib,
                r.best / rows[0].best);
  std::remove(out.c_str());
  std::remove(in.c_str());
  rmdir(dir.c_str());
  return 0;
}
