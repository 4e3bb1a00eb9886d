// The main routines of each task's generator and naive solver: every task
// folder's gen.cpp and brute.cpp is one call of these with its task's
// description (the checker's main is check_main.hpp). Standard C++ only, so
// that the generator makes the same bytes on every platform it is built for.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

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

}  // namespace kit
