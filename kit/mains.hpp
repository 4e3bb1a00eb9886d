// The main routines of each task's generator, naive solver and checker: every
// task folder's gen.cpp, brute.cpp and check.cpp is one call of these with its
// task's description. Standard C++ only, so that the generator makes the same
// bytes on every platform it is built for.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "check.hpp"
#include "task.hpp"
#include "text.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace kit {

inline bool seed_arg(const char* s, unsigned long long& v) {
  char* end;
  errno = 0;
  v = std::strtoull(s, &end, 10);
  return *s >= '0' && *s <= '9' && *end == 0 && errno == 0;
}

// KEY=VALUE arguments from ARGV[FROM] on, into P; false at the first that is not one.
inline bool key_args(int argc, char** argv, int from, Params& p, std::string& bad) {
  for (int i = from; i < argc; i++) {
    const char* eq = std::strchr(argv[i], '=');
    if (!eq || eq == argv[i]) return bad = argv[i], false;
    p.set(std::string(argv[i], (size_t)(eq - argv[i])), eq + 1);
  }
  return true;
}

inline std::string gen_usage(const Task& t) {
  return "usage: " + t.name + "_gen SEED [KEY=VALUE ...]\n       " + t.name + "_gen --help\n";
}

// NAME_gen SEED [KEY=VALUE ...]: one input on standard output.
inline int gen_main(const Task& t, int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::printf("%s\nWrites one %s input to standard output: %s. The same seed and keys give the same bytes\n"
                "on every platform. Exit status 0, or 2 for a usage error.\n\n%s",
                gen_usage(t).c_str(), t.name.c_str(), t.summary.c_str(), keys_help(t).c_str());
    return 0;
  }
  unsigned long long seed;
  Params p;
  std::string bad;
  if (argc < 2 || !seed_arg(argv[1], seed)) return std::fprintf(stderr, "%s", gen_usage(t).c_str()), 2;
  if (!key_args(argc, argv, 2, p, bad))
    return std::fprintf(stderr, "%s_gen: %s is no KEY=VALUE\n%s", t.name.c_str(), bad.c_str(), gen_usage(t).c_str()), 2;
  std::string text;
  try {
    check_keys(t, p);
    p.seed = seed;
    Rng rng(seed);
    text = t.gen(rng, p);
  } catch (const Usage& u) {
    return std::fprintf(stderr, "%s_gen: %s\n", t.name.c_str(), u.what()), 2;
  }
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // the same bytes as everywhere: no CR before each LF
#endif
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// NAME_brute: reads NAME.in and writes NAME.out in the working folder, as the
// program does, with the naive answer.
inline int brute_main(const Task& t, int argc, char** argv) {
  if (argc > 1) {
    std::printf("usage: %s_brute\nReads %s.in in the working folder and writes the naive solver's answer to %s.out,\n"
                "as %s does: the plainly right answer to check the program against, slow on large inputs.\n",
                t.name.c_str(), t.name.c_str(), t.name.c_str(), t.name.c_str());
    return std::string(argv[1]) == "--help" ? 0 : 2;
  }
  std::string input;
  if (!slurp(t.name + ".in", input))
    return std::fprintf(stderr, "%s_brute: cannot read %s.in: %s\n", t.name.c_str(), t.name.c_str(), std::strerror(errno)), 1;
  const std::string answer = t.solve(input);
  std::ofstream out(t.name + ".out", std::ios::binary);
  out << answer;
  out.flush();
  if (!out) return std::fprintf(stderr, "%s_brute: cannot write %s.out\n", t.name.c_str(), t.name.c_str()), 1;
  return 0;
}

// As a judge runs an output validator: VALIDATOR INPUT ANSWER FEEDBACK_DIR
// [FLAGS] < OUTPUT, the same comparison; the reason goes to
// FEEDBACK_DIR/judgemessage.txt, and the exit status is 42 accepted, 43 wrong
// answer (a presentation error is one too), 1 when the checker itself fails,
// which a judge never takes for the contestant's verdict. The flag exact
// compares as text.
inline int judge_check(const Task& t, int argc, char** argv) {
  if (argc < 4) return std::fprintf(stderr, "usage: %s_check INPUT ANSWER FEEDBACK_DIR [exact] < OUTPUT\n", t.name.c_str()), 1;
  bool exact = false;
  for (int i = 4; i < argc; i++) exact |= std::string(argv[i]) == "exact";
  std::string input, answer;
  for (const char* path : {argv[1], argv[2]})
    if (!slurp(path, path == argv[1] ? input : answer))
      return std::fprintf(stderr, "fail: cannot read %s: %s\n", path, std::strerror(errno)), 1;
  std::ostringstream s;
  s << std::cin.rdbuf();
  const Verdict v = compare(s.str(), answer, t.real, exact);
  const std::string message = std::string(argv[3]) + "/judgemessage.txt";
  std::ofstream m(message, std::ios::binary);
  m << v.why << "\n";
  m.close();
  if (!m) return std::fprintf(stderr, "fail: cannot write %s\n", message.c_str()), 1;
  if (v.code == FAILED) return std::fprintf(stderr, "fail: %s\n", v.why.c_str()), 1;
  return v.code == OK ? 42 : 43;
}

// NAME_check [--exact] INPUT OUTPUT ANSWER: one line on standard error, and
// the testlib exit status. Built with KIT_JUDGE defined: judge_check().
inline int check_main(const Task& t, int argc, char** argv) {
#ifdef KIT_JUDGE
  return judge_check(t, argc, argv);
#endif
  const std::string usage = "usage: " + t.name + "_check [--exact] INPUT OUTPUT ANSWER\n";
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::printf("%sCompares a contestant's OUTPUT for INPUT with the jury's ANSWER and says why on one line of\n"
                "standard error. Exit status 0 accepted, 1 wrong answer, 2 presentation error (no number, or\n"
                "more than one), 3 the checker failed (a file cannot be read, the answer is no number, a usage\n"
                "error). %s\n",
                usage.c_str(),
                t.real ? "Reals are accepted within 1e-6, absolute or relative; --exact wants the answer's digits."
                       : "Integers are compared as integers between white space; --exact compares them as text.");
    return 0;
  }
  const bool exact = argc == 5 && std::string(argv[1]) == "--exact";
  if (argc != 4 + exact) return std::fprintf(stderr, "%s", usage.c_str()), FAILED;
  std::string file[3];
  for (int i = 0; i < 3; i++)
    if (!slurp(argv[1 + exact + i], file[i]))
      return std::fprintf(stderr, "fail: cannot read %s: %s\n", argv[1 + exact + i], std::strerror(errno)), FAILED;
  const Verdict v = compare(file[1], file[2], t.real, exact);
  std::fprintf(stderr, "%s%s\n", v.code == WRONG ? "wrong answer: " : v.code == PRESENTATION ? "presentation error: "
                                 : v.code == FAILED ? "fail: " : "", v.why.c_str());
  return v.code;
}

}  // namespace kit
