// Two builds of one program against each other, for the readers: a fast build
// and the build it must agree with run on large generated inputs, each at every
// shift of 0 to 15 bytes of leading white space, so that every kind of token
// straddles the end of a 64 KiB buffer at every one of its offsets. Both must
// give the same output file, exit status and standard error.
//
// A check is one executable per program: `CHECK FAST EXACT FIRST_SEED COUNT`.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "judge.hpp"

namespace compare {

inline judge::Rng rng(0);  // seeded afresh for each input
inline int64_t pick(int64_t lo, int64_t hi) { return rng.pick(lo, hi); }

// About one number in odds + 1 takes each of put's unusual forms.
inline int64_t odds = 40;

// Appends white space and the number v in one of the forms that %d reads
// alike. Now and then it is one that a fast reader may leave to an exact one: a
// plus sign, leading zeros, no white space before a minus sign, or a run of
// white space longer than a 64-byte window.
inline void put(std::string& s, int64_t v) {
  static const char* const gaps[] = {" ", "\n", "\r\n", "\t", " \v\f\r ", "  "};
  const int odd = (int)pick(0, odds);
  if (odd == 0 && v < 0 && !s.empty() && s.back() >= '0' && s.back() <= '9') {
  } else if (pick(0, 200) == 0) {
    s += std::string((size_t)pick(60, 140), pick(0, 1) ? ' ' : '\n');
  } else {
    s += gaps[pick(0, 5)];
  }
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (odd == 1) digits = std::string((size_t)pick(1, 20), '0') + digits;
  s += (v < 0 ? "-" : odd == 2 ? "+" : "") + digits;
}

// A token that ends the input: out of range, or no number.
inline const char* stop() {
  static const char* const ends[] = {" 2147483648", " -2147483649", " 99999999999", " 10000000000000000005",
                                     " x", " -", " +-1", " 1x"};
  return ends[pick(0, 7)];
}

// Why runs A and B of the same input differ; empty when they do not.
inline std::string difference(const judge::Run& a, const judge::Run& b) {
  if (a.timed_out || b.timed_out) return std::string(a.timed_out ? "fast" : "exact") + " build timed out";
  if (a.status != b.status) return "exit status " + std::to_string(a.status) + " against " + std::to_string(b.status);
  if (a.out != b.out) return "output " + judge::escaped(a.out) + " against " + judge::escaped(b.out);
  if (a.err != b.err) return "standard error " + judge::escaped(a.err) + " against " + judge::escaped(b.err);
  return "";
}

// The usual main of a check: BODY makes an input from rng. A disagreement keeps
// the input as TASK-compare-seed-SEED-shift-SHIFT.in and prints the command that
// replays its seed.
template <class Body>
int main(int argc, char** argv, const char* task, Body body) {
  unsigned long long first, count;
  if (argc != 5 || !judge::seed_arg(argv[3], first) || !judge::seed_arg(argv[4], count))
    return std::fprintf(stderr, "usage: %s FAST EXACT FIRST_SEED COUNT\n", argv[0]), 2;
  const std::string fast = judge::absolute(argv[1]), exact = judge::absolute(argv[2]);
  int status = 0;
  unsigned long long done = 0;
  for (; done < count && !status; done++) {
    rng = judge::Rng(first + done);
    const std::string text = body();
    for (int shift = 0; shift < 16 && !status; shift++) {
      const std::string input = std::string((size_t)shift, ' ') + text;
      const judge::Run a = judge::run(fast, task, &input), b = judge::run(exact, task, &input);
      const std::string why = difference(a, b);
      if (why.empty()) continue;
      const std::string kept = judge::absolute((std::string(task) + "-compare-seed-" + std::to_string(first + done) +
                                                "-shift-" + std::to_string(shift) + ".in").c_str());
      std::ofstream(kept, std::ios::binary) << input;
      std::printf("FAIL seed %llu, shift %d: %s\n  input: %zu bytes, kept in %s\n  replay: %s %s %s %llu 1\n",
                  first + done, shift, why.c_str(), input.size(), judge::quoted(kept).c_str(),
                  judge::quoted(judge::absolute(argv[0])).c_str(), judge::quoted(fast).c_str(),
                  judge::quoted(exact).c_str(), first + done);
      status = 1;
    }
  }
  rmdir(judge::scratch_root().c_str());
  std::printf("%llu passed, %d failed\n", done - status, status);
  return status;
}

}  // namespace compare
