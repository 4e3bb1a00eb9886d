// Runs a program the way a judge does, for the brute-force checks: a fresh
// scratch folder holding TASK.in, the program started there with no arguments
// and no standard input, TASK.out read back and compared byte for byte with
// what a naive solver says.
//
// A check is one executable per program:
//   oracle PROGRAM FIRST_SEED COUNT [STEP]
//                                     runs the inputs of the seeds FIRST_SEED,
//                                     FIRST_SEED+STEP, ... (STEP 1 when not given)
//                                     and stops at the first failure
//   oracle --input SEED               prints the input of SEED and runs nothing
//   oracle --validate VALIDATOR FIRST_SEED COUNT [STEP]
//                                     runs the validator on the same inputs, each a
//                                     file named on its command line, and stops at the
//                                     first verdict that differs from the oracle's own
//                                     reading of the input contract
// A seed's input is the same on every machine and standard library: the
// generator is splitmix64 with its own bounded draw, never a library
// distribution. A run past the time limit is killed and counts as a failure.
// A failure keeps the whole input as a file, shows its first lines and both
// answers, and prints the one command that replays that seed.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace judge {

// Far above what any program here needs on any input an oracle makes, even sanitized.
const int time_limit_s = 5;

// splitmix64: a fixed algorithm, so a seed means the same numbers everywhere.
class Rng {
  uint64_t state;

 public:
  explicit Rng(uint64_t seed) : state(seed) {}
  uint64_t next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  // Uniform in lo..hi. Draws below 2^64 mod the range's size are redrawn, so
  // that the rest splits into equal blocks and no value is favoured.
  long long pick(long long lo, long long hi) {
    const uint64_t size = (uint64_t)hi - (uint64_t)lo + 1;  // 0 for the whole 64-bit range
    if (size == 0) return (long long)next();
    const uint64_t skip = -size % size;
    uint64_t r;
    do r = next();
    while (r < skip);
    return (long long)((uint64_t)lo + r % size);
  }
};

// The numbers of an input as %d reads them, each in turn: white space, an
// optional sign, digits, converted by the C library. A token that is no such
// number, or lies outside the signed 32-bit range, ends the input: next() is
// false from there on.
class Numbers {
  std::string text;
  const char* p;
  bool dead = false;

 public:
  explicit Numbers(const std::string& s) : text(s), p(text.c_str()) {}
  bool next(long long& v) {
    if (dead) return false;
    char* end;
    errno = 0;
    const long long t = std::strtoll(p, &end, 10);
    if (end == p || errno == ERANGE || t < INT32_MIN || t > INT32_MAX) return dead = true, false;
    p = end;
    v = t;
    return true;
  }
};

// The numbers of INPUT if every token is one the input contract allows, as a
// reader of the task states it: the tokens lie between runs of the white space
// %d skips, and each is an optional sign and decimal digits whose value lies in
// the signed 32-bit range. False, with V incomplete, if some token is not.
inline bool contract_numbers(const std::string& input, std::vector<long long>& v) {
  const std::string white = " \t\n\v\f\r";
  v.clear();
  size_t at = 0;
  for (;;) {
    while (at < input.size() && white.find(input[at]) != std::string::npos) at++;
    if (at == input.size()) return true;
    size_t end = at;
    while (end < input.size() && white.find(input[end]) == std::string::npos) end++;
    const std::string token = input.substr(at, end - at);
    at = end;
    const bool minus = token[0] == '-', sign = minus || token[0] == '+';
    std::string digits = token.substr(sign);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 10) return false;
    const long long value = minus ? -std::stoll(digits) : std::stoll(digits);
    if (value < INT32_MIN || value > INT32_MAX) return false;
    v.push_back(value);
  }
}

// White space of every kind that may separate numbers, CR line ends included.
inline std::string gap(Rng& rng) {
  static const char* const gaps[] = {" ", " ", " ", "\n", "\r\n", "\t", "\r", "  \v\f "};
  return gaps[rng.pick(0, 7)];
}

// V spelled as %d reads it, now and then with a plus sign or leading zeros.
inline std::string spelled(Rng& rng, long long v) {
  std::string digits = std::to_string(v < 0 ? -(unsigned long long)v : (unsigned long long)v);
  if (rng.pick(0, 15) == 0) digits = std::string(rng.pick(1, 12), '0') + digits;
  return (v < 0 ? "-" : rng.pick(0, 15) ? "" : "+") + digits;
}

// A token at which the input ends: no number at all, a number outside the
// 32-bit range (some so long that they wrap 64 bits), or a number with
// something glued to it, which reads and then ends the input.
inline std::string bad_token(Rng& rng) {
  static const char* const bad[] = {
      "x", "-", "+", "+-1", "--1", "0x1f", "3.5", "12x", "1,2",
      "\357\273\2777",  // a UTF-8 byte order mark before a 7
      "2147483648", "-2147483649", "4294967296", "-4294967297",
      "12345678901234567890", "-99999999999999999999", "18446744073709551617"};
  return bad[rng.pick(0, sizeof bad / sizeof *bad - 1)];
}

// Now and then (one time in ONE_IN) one of TOKENS becomes a token that ends the input.
inline void spoil(Rng& rng, std::vector<std::string>& tokens, int one_in) {
  if (!tokens.empty() && rng.pick(1, one_in) == 1) tokens[rng.pick(0, (long long)tokens.size() - 1)] = bad_token(rng);
}

// TOKENS with a gap before each, and now and then a line end after the last.
inline std::string joined(Rng& rng, const std::vector<std::string>& tokens) {
  std::string s;
  for (const std::string& t : tokens) s += (s.empty() && rng.pick(0, 1) ? "" : gap(rng)) + t;
  if (rng.pick(0, 1)) s += rng.pick(0, 1) ? "\n" : "\r\n";
  return s;
}

struct Run {
  int status = -1;  // exit status, or 128 + signal
  bool timed_out = false;
  std::string out;  // TASK.out; missing reads as empty, with has_out false
  bool has_out = false;
  std::string err;  // standard error
  std::string std_out;  // standard output, kept only for a run with an argument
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

// Waits for PID for at most time_limit_s and kills it past that. SIGCHLD stays
// blocked in the harness, so that sigtimedwait can sleep until the child ends.
inline bool wait_limited(pid_t pid, int& ws) {
  sigset_t child;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  timespec now, deadline;
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += time_limit_s;
  for (;;) {
    if (waitpid(pid, &ws, WNOHANG) == pid) return true;
    clock_gettime(CLOCK_MONOTONIC, &now);
    long long left_ns = (deadline.tv_sec - now.tv_sec) * 1000000000LL + (deadline.tv_nsec - now.tv_nsec);
    if (left_ns <= 0) break;
    if (left_ns > 100000000) left_ns = 100000000;  // wakes now and then, should a SIGCHLD go astray
    const timespec left = {(time_t)(left_ns / 1000000000), (long)(left_ns % 1000000000)};
    sigtimedwait(&child, nullptr, &left);
  }
  kill(pid, SIGKILL);
  while (waitpid(pid, &ws, 0) < 0 && errno == EINTR) {}
  return false;
}

// Runs PROGRAM (an absolute path) in a fresh scratch folder holding INPUT as
// FILE; a null INPUT leaves no FILE. With AS_ARGUMENT, FILE is its one argument
// and its standard output is kept. TASK.out is read back either way.
inline Run run_in(const std::string& program, const std::string& task, const std::string& file,
                  const std::string* input, bool as_argument) {
  static long serial = 0;
  static const sigset_t unblocked = [] {
    sigset_t child, none;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    sigprocmask(SIG_BLOCK, &child, nullptr);
    sigemptyset(&none);
    return none;
  }();
  const std::string dir = scratch_root() + "/" + std::to_string(serial++);
  if (mkdir(dir.c_str(), 0700) != 0) { std::perror(dir.c_str()); std::exit(2); }
  const std::string in = dir + "/" + file, out = dir + "/" + task + ".out", err = dir + ".err",
                    std_out = dir + ".stdout";
  if (input) spit(in, *input);
  // posix_spawn, not fork: a sanitizer build of this harness maps terabytes of
  // shadow memory, which fork would copy page table by page table.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  if (as_argument) posix_spawn_file_actions_addopen(&fa, 1, std_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  else posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  posix_spawnattr_t attr;  // the program starts with no signal blocked
  posix_spawnattr_init(&attr);
  posix_spawnattr_setsigmask(&attr, &unblocked);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  char* argv[] = {const_cast<char*>(program.c_str()), as_argument ? const_cast<char*>(file.c_str()) : nullptr,
                  nullptr};
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), &fa, &attr, argv, environ) != 0) { std::perror(program.c_str()); std::exit(2); }
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&attr);
  int ws = 0;
  Run r;
  r.timed_out = !wait_limited(pid, ws);
  r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  r.out = slurp(out, &r.has_out);
  r.err = slurp(err);
  if (as_argument) r.std_out = slurp(std_out);
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  std::remove(std_out.c_str());
  rmdir(dir.c_str());
  return r;
}

// Runs PROGRAM as a judge does, on INPUT as TASK.in.
inline Run run(const std::string& program, const std::string& task, const std::string* input) {
  return run_in(program, task, task + ".in", input, false);
}

// Byte C as it stands in a C string: \n, \r, \t, \0, \\, \" and \xNN for other bytes that do not print.
inline std::string escaped(unsigned char c) {
  if (c == '\n') return "\\n";
  if (c == '\r') return "\\r";
  if (c == '\t') return "\\t";
  if (c == 0) return "\\0";
  if (c == '\\' || c == '"') return std::string("\\") + (char)c;
  if (c >= 32 && c < 127) return std::string(1, (char)c);
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02x", c);
  return hex;
}

inline std::string escaped(const std::string& s) {
  std::string r = "\"";
  for (unsigned char c : s) r += escaped(c);
  return r + "\"";
}

// A path or argument as the shell reads it back.
inline std::string quoted(const std::string& s) {
  if (s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+=:,") == std::string::npos)
    return s;
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

inline std::string absolute(const char* path) {
  if (path[0] == '/') return path;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) { std::perror("getcwd"); std::exit(2); }
  return std::string(cwd) + "/" + path;
}

// The first lines of INPUT, escaped, with a run of eight or more equal bytes
// shown as its count (the 64 KiB of white space some inputs hold), each line
// cut to a screen's width.
inline void show_head(const std::string& input) {
  size_t at = 0;
  for (int line = 0; line < 8 && at < input.size(); line++) {
    std::string shown;
    bool ended = false;
    while (at < input.size() && !ended) {
      size_t run = 1;
      while (at + run < input.size() && input[at + run] == input[at]) run++;
      if (run < 8) run = 1;
      if (shown.size() < 100) shown += run == 1 ? escaped(input[at]) : "\" " + std::to_string(run) + " x \"" + escaped(input[at]) + "\" \"";
      ended = input[at] == '\n';
      at += run;
    }
    std::printf("    \"%s\"%s\n", shown.substr(0, 110).c_str(), shown.size() > 110 ? " ..." : "");
  }
  if (at < input.size()) std::printf("    ... %zu more bytes\n", input.size() - at);
}

// What is wrong with run R, whose answer should be EXPECTED; empty when nothing is.
inline std::string fault(const Run& r, const std::string& expected) {
  if (r.timed_out) return "time-out, killed after " + std::to_string(time_limit_s) + " s";
  if (r.status != 0) return "exit status " + std::to_string(r.status);
  if (!r.has_out) return "no output file";
  if (r.out != expected) return "the answer differs from the oracle's";
  if (!r.err.empty()) return "wrote to standard error";
  return "";
}

// What is wrong with validator run R on FILE, an input that the contract
// allows when VALID; empty when nothing is. A verdict is exit status 0, valid,
// with the one line "FILE: valid (...)", or 1, invalid, with lines that each
// begin "FILE:". Any other status is a fault whatever the input: 2 (a usage
// error) and 3 (the file cannot be read) are never verdicts, nor is a crash.
inline std::string verdict_fault(const Run& r, const std::string& file, bool valid) {
  if (r.timed_out) return "time-out, killed after " + std::to_string(time_limit_s) + " s";
  if (r.status != 0 && r.status != 1) return "exit status " + std::to_string(r.status) + ", neither 0 nor 1";
  if ((r.status == 0) != valid) return valid ? "a valid input refused" : "an invalid input accepted";
  if (r.has_out) return "wrote an output file";
  if (!r.err.empty()) return "wrote to standard error";
  const std::string& o = r.std_out;
  if (o.empty() || o.back() != '\n') return "no output, or no line end after it";
  if (r.status == 0 && (o.rfind(file + ": valid (", 0) != 0 || o.find('\n') != o.size() - 1 || o.compare(o.size() - 2, 2, ")\n") != 0))
    return "not the one line \"" + file + ": valid (...)\"";
  for (size_t at = 0; r.status == 1 && at < o.size(); at = o.find('\n', at) + 1)
    if (o.compare(at, file.size() + 1, file + ":") != 0) return "a line that does not begin \"" + file + ":\"";
  return "";
}

// Keeps INPUT, on which the run of SEED failed for the reason WHY, as
// TASK-seed-SEED.in in the working folder, and shows its first lines.
inline std::string keep_failed(const std::string& task, unsigned long long seed, const std::string& input,
                               const std::string& why) {
  const std::string kept = absolute((task + "-seed-" + std::to_string(seed) + ".in").c_str());
  std::ofstream f(kept, std::ios::binary);
  f << input;
  size_t lines = 0;
  for (char c : input) lines += c == '\n';
  std::printf("FAIL seed %llu: %s\n", seed, why.c_str());
  std::printf("  input: %zu bytes, %zu line ends, %s %s; it begins\n", input.size(), lines,
              f.flush() ? "kept in" : "could not be kept in", quoted(kept).c_str());
  show_head(input);
  return kept;
}

// The commands that replay SEED: MODE is what comes before SEED, as in "PROGRAM".
inline void show_replay(const char* oracle, const std::string& mode, unsigned long long seed) {
  const std::string self = quoted(absolute(oracle));
  std::printf("  replay:  %s %s %llu 1\n", self.c_str(), mode.c_str(), seed);
  std::printf("  input alone: %s --input %llu\n", self.c_str(), seed);
}

// Says why the run of SEED failed, keeps its input, and prints the command that replays it.
inline void report(const char* oracle, const std::string& program, const std::string& task, unsigned long long seed,
                   const std::string& input, const std::string& expected, const Run& r) {
  keep_failed(task, seed, input, fault(r, expected));
  std::printf("  oracle:  %s\n", escaped(expected).c_str());
  if (r.timed_out) std::printf("  program: (killed)\n");
  else std::printf("  program: %s, exit status %d\n", r.has_out ? escaped(r.out).c_str() : "(no output file)", r.status);
  if (!r.err.empty()) std::printf("  standard error: %s\n", escaped(r.err.substr(0, 500)).c_str());
  show_replay(oracle, quoted(program), seed);
}

// The same for a validator's run on a file named FILE.
inline void report_verdict(const char* oracle, const std::string& validator, const std::string& task,
                           const std::string& file, unsigned long long seed, const std::string& input, bool valid,
                           const Run& r) {
  const std::string kept = keep_failed(task, seed, input, verdict_fault(r, file, valid));
  std::printf("  oracle:    %s\n", valid ? "valid" : "invalid");
  if (r.timed_out) std::printf("  validator: (killed)\n");
  else std::printf("  validator: %s, exit status %d\n", r.status == 0 ? "valid" : r.status == 1 ? "invalid" : "no verdict", r.status);
  std::printf("  its output: %s\n", escaped(r.std_out.substr(0, 1000)).c_str());
  if (!r.err.empty()) std::printf("  standard error: %s\n", escaped(r.err.substr(0, 500)).c_str());
  show_replay(oracle, "--validate " + quoted(validator), seed);
  std::printf("  validator alone: %s %s\n", quoted(validator).c_str(), quoted(kept).c_str());
}

inline bool seed_arg(const char* s, unsigned long long& v) {
  char* end;
  errno = 0;
  v = std::strtoull(s, &end, 10);
  return *s >= '0' && *s <= '9' && *end == 0 && errno == 0;
}

// The main of every check. GEN makes the input of a seed, from an Rng seeded
// with it or, for an enumeration, from its seed itself as an index; SOLVE is the
// naive answer for an input; VALID tells whether the input contract allows it.
template <class Gen, class Solve, class Valid>
int seeded_main(int argc, char** argv, const char* task, Gen gen, Solve solve, Valid valid) {
  auto input_of = [&](unsigned long long seed) {
    if constexpr (std::is_invocable_v<Gen&, Rng&>) {
      Rng rng(seed);
      return gen(rng);
    } else {
      return gen(seed);
    }
  };
  unsigned long long first, count;
  if (argc == 3 && std::string(argv[1]) == "--input" && seed_arg(argv[2], first)) {
    const std::string input = input_of(first);
    std::fwrite(input.data(), 1, input.size(), stdout);
    return 0;
  }
  // A STEP after COUNT takes every STEP-th seed, so that a short run still spans
  // an enumeration from end to end.
  const bool validating = argc >= 2 && std::string(argv[1]) == "--validate";
  const int at = validating ? 2 : 1, given = argc - at;
  unsigned long long step = 1;
  if ((given != 3 && given != 4) || !seed_arg(argv[at + 1], first) || !seed_arg(argv[at + 2], count) ||
      (given == 4 && (!seed_arg(argv[at + 3], step) || step == 0))) {
    std::fprintf(stderr,
                 "usage: %s PROGRAM FIRST_SEED COUNT [STEP]\n       %s --validate VALIDATOR FIRST_SEED COUNT [STEP]\n"
                 "       %s --input SEED\n",
                 argv[0], argv[0], argv[0]);
    return 2;
  }
  char real[4096];
  const char* target = argv[at];
  const std::string program = realpath(target, real) ? real : absolute(target);
  // Not TASK.in, so that a validator that reads TASK.in instead of its argument finds nothing.
  const std::string file = std::string("seed-") + task + ".txt";
  int status = 0;
  unsigned long long done = 0, valid_inputs = 0;
  for (; done < count; done++) {
    const unsigned long long seed = first + done * step;
    const std::string input = input_of(seed);
    if (validating) {
      const bool ok = valid(input);
      const Run r = run_in(program, task, file, &input, true);
      if (!verdict_fault(r, file, ok).empty()) {
        report_verdict(argv[0], program, task, file, seed, input, ok, r);
        status = 1;
        break;
      }
      valid_inputs += ok;
    } else {
      const std::string expected = solve(input);
      const Run r = run(program, task, &input);
      if (!fault(r, expected).empty()) {
        report(argv[0], program, task, seed, input, expected, r);
        status = 1;
        break;
      }
    }
  }
  rmdir(scratch_root().c_str());
  if (validating) std::printf("%llu passed (%llu of them valid inputs), %d failed\n", done, valid_inputs, status);
  else std::printf("%llu passed, %d failed\n", done, status);
  return status;
}

}  // namespace judge
