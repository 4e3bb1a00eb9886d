// The fast reader against the exact one: large inputs, several buffers long,
// each run at every shift of 0 to 15 bytes of leading white space, so that every
// kind of token straddles the end of the 64 KiB buffer at every one of its
// offsets. Both builds must give the same output, exit status and messages.
// Every jumper lands or misses by the exact start and step, and the weights are
// wide, so a number read wrong almost surely changes the sum.
//
// usage: jumps_paths FAST EXACT FIRST_SEED COUNT
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "judge.hpp"

// mt19937_64 is the same on every standard library; its draws are bounded here.
static std::mt19937_64 rng;
static int64_t pick(int64_t lo, int64_t hi) { return lo + (int64_t)(rng() % (uint64_t)(hi - lo + 1)); }

// The number v as one of the forms that %d reads alike; now and then one that
// only the exact reader takes: a plus sign, leading zeros, or no white space
// before a minus sign.
static void put(std::string& s, int64_t v) {
  static const char* const gaps[] = {" ", "\n", "\r\n", "\t", " \v\f\r ", "  "};
  const int odd = (int)pick(0, 40);
  if (odd == 0 && v < 0 && !s.empty() && s.back() >= '0' && s.back() <= '9') {
  } else if (pick(0, 200) == 0) {
    s += std::string((size_t)pick(60, 140), pick(0, 1) ? ' ' : '\n');  // more than a window of white space
  } else {
    s += gaps[pick(0, 5)];
  }
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (odd == 1) digits = std::string((size_t)pick(1, 20), '0') + digits;
  s += (v < 0 ? "-" : odd == 2 ? "+" : "") + digits;
}

static std::string body() {
  std::string s;
  // Far targets make long starts, and a long number before a short one is what
  // a slot of the fast path must cut apart.
  static const int64_t tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  const int64_t target = (pick(0, 1) ? 1 : -1) * pick(0, 2 * tens[pick(0, 9)]), count = pick(8000, 12000);
  put(s, count);
  put(s, target);
  // One input in four ends early, at a token that is out of range or no number.
  const int64_t stop = pick(0, 3) ? -1 : pick(0, count - 1);
  for (int64_t j = 0; j < count; j++) {
    const int64_t step = pick(0, 2) ? pick(1, 100000) : pick(1, 9);
    int64_t start = target - pick(0, 20000) * step + (pick(0, 1) ? 0 : pick(1, step));
    if (start < INT32_MIN || start > INT32_MAX) start = target;
    put(s, start);
    put(s, pick(0, 1) ? step : -step);
    if (j == stop) {
      static const char* const ends[] = {" 2147483648", " -2147483649", " 99999999999", " 10000000000000000005",
                                         " x", " -", " +-1", " 1x"};
      s += ends[pick(0, 7)];
    }
    const int64_t kind = pick(0, 9);
    put(s, kind == 0 ? pick(INT32_MIN, INT32_MAX) : kind == 1 ? (pick(0, 1) ? INT32_MIN : INT32_MAX)
                                                             : pick(-99999, 99999));
  }
  if (pick(0, 1)) s += "\n";
  return s;
}

int main(int argc, char** argv) {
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
      const judge::Run a = judge::run(fast, "jumps", &input), b = judge::run(exact, "jumps", &input);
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
