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
#include <random>
#include <string>

#include "judge.hpp"

namespace compare {

// mt19937_64 is the same on every standard library; its draws are bounded here.
inline std::mt19937_64 rng;
inline int64_t pick(int64_t lo, int64_t hi) { return lo + (int64_t)(rng() % (uint64_t)(hi - lo + 1)); }

// Appends white space and the number v in one of the forms that %d reads
// alike. Now and then it is one that a fast reader may leave to an exact one: a
// plus sign, leading zeros, no white space before a minus sign, or a run of
// white space longer than a 64-byte window.
inline void put(std::string& s, int64_t v) {
  static const char* const gaps[] = {" ", "\n", "\r\n", "\t", " \v\f\r ", "  "};
  const int odd = (int)pick(0, 40);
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

// The usual main of a check: BODY makes an input from rng.
template <class Body>
int main(int argc, char** argv, const char* task, Body body) {
  if (argc != 5) return std::fprintf(stderr, "usage: %s FAST EXACT FIRST_SEED COUNT\n", argv[0]), 2;
  const std::string fast = judge::absolute(argv[1]), exact = judge::absolute(argv[2]);
  const unsigned long long first = std::strtoull(argv[3], nullptr, 10), count = std::strtoull(argv[4], nullptr, 10);
  int status = 0;
  unsigned long long done = 0;
  for (; done < count && !status; done++) {
    rng.seed(first + done);
    const std::string text = body();
    for (int shift = 0; shift < 16 && !status; shift++) {
      const std::string input = std::string((size_t)shift, ' ') + text;
      const judge::Run a = judge::run(fast, task, &input), b = judge::run(exact, task, &input);
      if (a.status != b.status || a.out != b.out || a.err != b.err) {
        std::printf("DISAGREE seed %llu, shift %d (%zu bytes): fast status %d, output %s; exact status %d, output %s\n",
                    first + done, shift, input.size(), a.status, a.out.c_str(), b.status, b.out.c_str());
        status = 1;
      }
    }
  }
  rmdir(judge::scratch_root().c_str());
  std::printf("%llu passed, %d failed\n", done - status, status);
  return status;
}

}  // namespace compare
