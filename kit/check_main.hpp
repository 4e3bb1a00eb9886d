// The checker's main: NAME_check as the tests and the stress tool run it, and
// (built with KIT_JUDGE) as a judge runs an output validator. It knows a task
// by its Answer alone, so that the packaged checker holds the comparison and
// this main, and nothing of the generator or the naive solver.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "check.hpp"
#include "text.hpp"

namespace kit {

// As a judge runs an output validator: VALIDATOR INPUT ANSWER FEEDBACK_DIR
// [FLAGS] < OUTPUT, the same comparison; the reason goes to
// FEEDBACK_DIR/judgemessage.txt, and the exit status is 42 accepted, 43 wrong
// answer (a presentation error is one too), 1 when the checker itself fails,
// which a judge never takes for the contestant's verdict. The flag exact
// compares as text.
inline int judge_check(const Answer& t, int argc, char** argv) {
  if (argc < 4) return std::fprintf(stderr, "usage: %s_check INPUT ANSWER FEEDBACK_DIR [exact] < OUTPUT\n", t.name.c_str()), 1;
  bool exact = false;
  for (int i = 4; i < argc; i++) exact |= std::string(argv[i]) == "exact";
  std::string input, answer;
  for (const char* path : {argv[1], argv[2]})
    if (!slurp(path, path == argv[1] ? input : answer))
      return std::fprintf(stderr, "fail: cannot read %s: %s\n", path, std::strerror(errno)), 1;
  std::ostringstream s;
  s << std::cin.rdbuf();
  const Verdict v = compare(s.str(), answer, t.real, exact, t.eps);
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
inline int check_main(const Answer& t, int argc, char** argv) {
#ifdef KIT_JUDGE
  return judge_check(t, argc, argv);
#endif
  const std::string usage = "usage: " + t.name + "_check [--exact] INPUT OUTPUT ANSWER\n";
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::printf("%sCompares a contestant's OUTPUT for INPUT with the jury's ANSWER and says why on one line of\n"
                "standard error. Exit status 0 accepted, 1 wrong answer, 2 presentation error (no number, or\n"
                "more than one), 3 the checker failed (a file cannot be read, the answer is no number, a usage\n"
                "error). ",
                usage.c_str());
    if (t.real)
      std::printf("Reals are accepted within %g, absolute or relative; --exact wants the answer's digits.\n", t.eps);
    else std::printf("Integers are compared as integers between white space; --exact compares them as text.\n");
    return 0;
  }
  const bool exact = argc == 5 && std::string(argv[1]) == "--exact";
  if (argc != 4 + exact) return std::fprintf(stderr, "%s", usage.c_str()), FAILED;
  std::string file[3];
  for (int i = 0; i < 3; i++)
    if (!slurp(argv[1 + exact + i], file[i]))
      return std::fprintf(stderr, "fail: cannot read %s: %s\n", argv[1 + exact + i], std::strerror(errno)), FAILED;
  const Verdict v = compare(file[1], file[2], t.real, exact, t.eps);
  std::fprintf(stderr, "%s%s\n", v.code == WRONG ? "wrong answer: " : v.code == PRESENTATION ? "presentation error: "
                                 : v.code == FAILED ? "fail: " : "", v.why.c_str());
  return v.code;
}

}  // namespace kit
