// Brute-force check of jumps: the oracle walks each jumper forward from its
// start one jump at a time and sees whether it meets the target.
// Positions are small so the walk stays short; steps of 0 and negative steps,
// starts beyond the target and counts of 0 or less all come up often.
#include <cstdint>
#include <sstream>
#include <string>

#include "judge.hpp"

// Separators of every kind of white space, now and then a run that puts the
// next number astride the end of the reader's first 64 KiB, and numbers now and
// then with leading zeros or a plus sign.
static std::string gen(std::mt19937_64& rng) {
  auto pick = [&](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); };
  std::string s;
  auto put = [&](long v) {
    static const char* const gaps[] = {" ", " ", "\n", "\r\n", "\t", "  \v\f "};
    const long gap = s.size() < 65536 && pick(0, 30) == 0 ? 65536 - s.size() - pick(0, 12) : 0;
    s += gap > 0 ? std::string(gap, pick(0, 1) ? ' ' : '\n') : gaps[pick(0, 5)];
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (pick(0, 15) == 0) digits = std::string(pick(1, 12), '0') + digits;
    s += (v < 0 ? "-" : pick(0, 15) ? "" : "+") + digits;
  };
  const long count = pick(0, 9) == 0 ? pick(-3, 0) : pick(1, 12);
  put(count);
  put(pick(-30, 30));
  for (long j = 0; j < count; j++) {
    put(pick(-40, 40));
    put(pick(-7, 7));
    put(pick(0, 4) ? pick(-9, 9) : pick(-2000000000, 2000000000));
  }
  if (pick(0, 3) == 0) put(pick(-5, 5)), put(1), put(1);  // numbers past the last jumper are not read
  if (pick(0, 1)) s += "\n";
  return s;
}

static std::string solve(const std::string& input) {
  std::istringstream in(input);
  long long count, target, total = 0;
  in >> count >> target;
  for (long long j = 0; j < count; j++) {
    long long start, step, weight;
    in >> start >> step >> weight;
    if (step < 0) step = -step;
    for (long long p = start; p <= target; p += step) {
      if (p == target) { total += weight; break; }
      if (step == 0) break;
    }
  }
  return std::to_string(total) + "\n";
}

int main(int argc, char** argv) { return judge::seeded_main(argc, argv, "jumps", gen, solve); }
