// Times programs side by side the way a judge runs them (kit/run.hpp): each
// run in a scratch folder holding TASK.in, with no arguments. Rounds interleave
// the programs, so that a slow spell of the machine hits them all alike.
// Prints, for every program, the best and the median wall time over RUNS runs,
// the input's megabytes (10^6 bytes) per second at the best time, its peak
// resident memory, and the ratio of the first program's best time to its own:
// the first program is the baseline, and a ratio above 1 means faster than it.
// Every run must end with status 0 and write the same TASK.out as the
// baseline's first run, so that builds that disagree are never timed; the
// rows named by --floors (programs that only read, or read otherwise, and
// write a checksum of it) are held to their own first answer instead. The
// first row is the baseline, a floor or not. Then, against each floor, every
// other program's time divided by the floor's in the same round: the median
// and the middle half of those ratios. A slow spell of the machine that lasts
// a round cancels out of them; one that hits a single run does not, and the
// best times filter that out instead.
//
// usage: timeit TASK INPUT RUNS [--floors LABEL,...] LABEL=PROGRAM...
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../kit/run.hpp"

struct Row {
  std::string label, program;
  std::vector<double> times;
  long long peak_kib = 0;
  bool floor = false;  // its answer is its own, not the task's
  std::string answer;
};

int main(int argc, char** argv) {
  if (argc < 5) return std::fprintf(stderr, "usage: timeit TASK INPUT RUNS [--floors LABEL,...] LABEL=PROGRAM...\n"), 2;
  const std::string task = argv[1];
  // The input is linked into each run's folder, never held here: a child
  // started by fork would count it in its own peak memory.
  kit::Way way;
  way.link = kit::absolute(argv[2]);
  struct stat st;
  if (stat(way.link.c_str(), &st) != 0) return std::fprintf(stderr, "timeit: cannot read %s\n", argv[2]), 2;
  const int runs = std::max(1, std::atoi(argv[3]));
  std::vector<Row> rows;
  std::string floors;
  int first = 4;
  if (argc > 5 && std::string(argv[4]) == "--floors") floors = "," + std::string(argv[5]) + ",", first = 6;
  for (int i = first; i < argc; i++) {
    const std::string a = argv[i];
    const size_t eq = a.find('=');
    if (eq == std::string::npos) return std::fprintf(stderr, "timeit: want LABEL=PROGRAM, got %s\n", argv[i]), 2;
    Row row;
    row.label = a.substr(0, eq), row.program = kit::program_path(a.substr(eq + 1));
    row.floor = floors.find("," + row.label + ",") != std::string::npos;
    rows.push_back(row);
  }
  if (rows.empty()) return std::fprintf(stderr, "timeit: no program to time\n"), 2;
  size_t judge = 0;  // the first row that answers the task: the others that do must agree with it
  while (judge + 1 < rows.size() && rows[judge].floor) judge++;
  kit::Limits lim;
  lim.seconds = 600, lim.memory = 1LL << 40, lim.own_peak = true;  // timed, not judged
  int status = 0;
  for (int r = 0; r < runs && status == 0; r++)
    for (size_t i = 0; i < rows.size() && status == 0; i++) {
      const kit::Run run = kit::run({rows[i].program}, task, "", way, lim);
      if (!run.started || run.signal || run.status != 0 || !run.has_out) {
        std::fprintf(stderr, "timeit: %s: %s\n", rows[i].label.c_str(), run.started ? kit::ending(run).c_str() : run.error.c_str());
        status = 1;
      } else {
        if (r == 0) rows[i].answer = run.out;
        const std::string& want = rows[i].floor ? rows[i].answer : rows[judge].answer;
        if (run.out != want) {
          std::fprintf(stderr, "timeit: %s answers %s, %s answers %s\n", rows[i].label.c_str(), kit::escaped(run.out).c_str(),
                       rows[i].floor ? (rows[i].label + " at first").c_str() : rows[judge].label.c_str(), kit::escaped(want).c_str());
          status = 1;
        }
      }
      rows[i].times.push_back(run.seconds);
      rows[i].peak_kib = std::max(rows[i].peak_kib, run.peak_kib);
    }
  kit::Scratch::get().remove();
  if (status) return status;
  std::printf("%d runs each, all but the floors answering %s; ratio = best time of %s / best time of the row (above 1: faster than %s)\n",
              runs, kit::escaped(rows[judge].answer, 40).c_str(), rows[0].label.c_str(), rows[0].label.c_str());
  std::printf("%-24s %10s %10s %10s %12s %8s\n", "program", "best ms", "median ms", "MB/s", "peak KiB", "ratio");
  const double mb = (double)st.st_size / 1e6;
  double base = 0;
  for (const Row& r : rows) {
    std::vector<double> t = r.times;  // r.times stay in the order of the rounds
    std::sort(t.begin(), t.end());
    const double best = t[0], median = t[t.size() / 2];
    if (base == 0) base = best;
    std::printf("%-24s %10.2f %10.2f %10.0f %12lld %8.3f\n", r.label.c_str(), best * 1e3, median * 1e3, mb / best,
                r.peak_kib, base / best);
  }
  for (const Row& f : rows)
    for (const Row& r : rows) {
      if (!f.floor || r.floor) continue;
      std::vector<double> q;
      for (int i = 0; i < runs; i++) q.push_back(r.times[i] / f.times[i]);
      std::sort(q.begin(), q.end());
      std::printf("%s / %s, round by round: median %.3f, middle half %.3f-%.3f\n", r.label.c_str(), f.label.c_str(),
                  q[q.size() / 2], q[q.size() / 4], q[(3 * q.size()) / 4]);
    }
  return 0;
}
