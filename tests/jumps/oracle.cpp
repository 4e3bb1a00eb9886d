// Brute-force check of jumps: the oracle walks each jumper forward from its
// start one jump at a time and sees whether it meets the target.
// Inputs are small so the walk stays short; steps of 0 and negative steps,
// starts beyond the target and counts of 0 or less all come up often.
#include <cstdint>
#include <sstream>
#include <string>

#include "judge.hpp"

static std::string gen(std::mt19937_64& rng) {
  auto pick = [&](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); };
  const long count = pick(0, 9) == 0 ? pick(-3, 0) : pick(1, 12), target = pick(-30, 30);
  std::ostringstream s;
  s << count << (pick(0, 1) ? "\n" : " ") << target << "\n";
  for (long j = 0; j < count; j++)
    s << pick(-40, 40) << ' ' << pick(-7, 7) << ' ' << (pick(0, 4) ? pick(-9, 9) : pick(-2000000000, 2000000000)) << "\n";
  if (pick(0, 3) == 0) s << pick(-5, 5) << " 1 1\n";  // numbers past the last jumper are not read
  return s.str();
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
