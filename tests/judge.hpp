// Runs a program the way a judge does, for the brute-force checks: a fresh
// scratch folder holding TASK.in, the program started there with no arguments
// and no standard input, TASK.out read back and compared byte for byte with
// what a naive solver says.
//
// A check is one executable per program: `oracle PROGRAM FIRST_SEED COUNT`
// generates COUNT inputs from the seeds FIRST_SEED, FIRST_SEED+1, ..., and stops
// at the first disagreement, printing the failing seed, its input and both answers.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace judge {

struct Run {
  int status = -1;  // exit status, or 128 + signal
  std::string out;  // TASK.out; missing reads as empty, with has_out false
  bool has_out = false;
  std::string err;  // standard error
};

inline std::string slurp(const std::string& path, bool* found = nullptr) {
  std::ifstream f(path, std::ios::binary);
  if (found) *found = bool(f);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void spit(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
  if (!f) { std::perror(path.c_str()); std::exit(2); }
}

inline const std::string& scratch_root() {
  static std::string root = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string t = std::string(tmp && *tmp ? tmp : "/tmp") + "/judge.XXXXXX";
    if (!mkdtemp(&t[0])) { std::perror("mkdtemp"); std::exit(2); }
    return t;
  }();
  return root;
}

// Runs PROGRAM (an absolute path) on INPUT as TASK.in; a null INPUT leaves no TASK.in.
inline Run run(const std::string& program, const std::string& task, const std::string* input) {
  static long serial = 0;
  const std::string dir = scratch_root() + "/" + std::to_string(serial++);
  if (mkdir(dir.c_str(), 0700) != 0) { std::perror(dir.c_str()); std::exit(2); }
  const std::string in = dir + "/" + task + ".in", out = dir + "/" + task + ".out",
                    err = dir + ".err";
  if (input) spit(in, *input);
  // posix_spawn, not fork: a sanitizer build of this harness maps terabytes of
  // shadow memory, which fork would copy page table by page table.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), &fa, nullptr, argv, environ) != 0) { std::perror(program.c_str()); std::exit(2); }
  posix_spawn_file_actions_destroy(&fa);
  int ws = 0;
  while (waitpid(pid, &ws, 0) < 0) {}
  Run r;
  r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  r.out = slurp(out, &r.has_out);
  r.err = slurp(err);
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  rmdir(dir.c_str());
  return r;
}

inline std::string shown(const std::string& s) {
  std::string t = s.size() > 2000 ? s.substr(0, 2000) + "...(cut)" : s;
  std::string r;
  for (char c : t) {
    if (c == '\n') r += "\\n\n";
    else if (c == '\r') r += "\\r";
    else r += c;
  }
  return r;
}

// True when PROGRAM answers INPUT with exactly EXPECTED, status 0 and nothing on
// standard error; otherwise says why on standard output and returns false.
inline bool agrees(const std::string& program, const std::string& task, const std::string& label,
                   const std::string& input, const std::string& expected) {
  Run r = run(program, task, &input);
  if (r.status == 0 && r.has_out && r.out == expected && r.err.empty()) return true;
  std::printf("DISAGREE %s: status %d\n--- input\n%s\n--- oracle\n%s\n--- program\n%s\n",
              label.c_str(), r.status, shown(input).c_str(), shown(expected).c_str(),
              r.has_out ? shown(r.out).c_str() : "(no output file)");
  if (!r.err.empty()) std::printf("--- standard error\n%s\n", shown(r.err).c_str());
  return false;
}

inline std::string absolute(const char* path) {
  if (path[0] == '/') return path;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) { std::perror("getcwd"); std::exit(2); }
  return std::string(cwd) + "/" + path;
}

// The usual main of a check: GEN makes an input from a seeded generator and
// SOLVE is the naive answer for it.
template <class Gen, class Solve>
int seeded_main(int argc, char** argv, const char* task, Gen gen, Solve solve) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s PROGRAM FIRST_SEED COUNT\n", argv[0]);
    return 2;
  }
  const std::string program = absolute(argv[1]);
  const unsigned long long first = std::strtoull(argv[2], nullptr, 10), count = std::strtoull(argv[3], nullptr, 10);
  int status = 0;
  unsigned long long done = 0;
  for (; done < count; done++) {
    std::mt19937_64 rng(first + done);
    const std::string input = gen(rng);
    if (!agrees(program, task, "seed " + std::to_string(first + done), input, solve(input))) { status = 1; break; }
  }
  rmdir(scratch_root().c_str());
  std::printf("%llu passed, %d failed\n", done, status);
  return status;
}

}  // namespace judge
