// Brute-force check of jumps: the oracle walks each jumper forward from its
// start one jump at a time and sees whether it meets the target.
// Positions are small so the walk stays short; steps of 0 and negative steps,
// starts beyond the target and counts of 0 or less all come up often, and now
// and then a jumper starts 2^31 - 1 or 2^31 below the target, with a long step. The input
// uses every kind of white space, plus signs and leading zeros, now and then a
// run that puts the next number astride the end of the reader's first 64 KiB,
// and now and then a token that ends the input (not a number, out of range, or
// 20 digits long), after which nothing counts.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "judge.hpp"

static std::string gen(judge::Rng& rng) {
  std::vector<std::string> t;
  auto put = [&](long long v) { t.push_back(judge::spelled(rng, v)); };
  const long long count = rng.pick(0, 9) == 0 ? rng.pick(-3, 0) : rng.pick(1, 12);
  const long long target = rng.pick(-30, 30);
  put(count);
  put(target);
  for (long long j = 0; j < count; j++) {
    if (rng.pick(0, 19) == 0) {
      // At the widest distance below the target that 32 bits hold, or one
      // beyond it; the long step keeps the walk short and lands now and then.
      put(std::max<long long>(INT32_MIN, target - 2147483647 - rng.pick(0, 1)));
      const long long step = rng.pick(0, 1) ? 2147483647 : rng.pick(268435456, 2147483647);
      put(rng.pick(0, 1) ? step : -step);
    } else {
      put(rng.pick(-40, 40));
      put(rng.pick(-7, 7));
    }
    put(rng.pick(0, 4) ? rng.pick(-9, 9) : rng.pick(-2000000000, 2000000000));
  }
  if (rng.pick(0, 3) == 0) put(rng.pick(-5, 5)), put(1), put(1);  // numbers past the last jumper are not read
  judge::spoil(rng, t, 5);
  std::string s;
  for (const std::string& token : t) {
    const long long wide = s.size() < 65536 && rng.pick(0, 30) == 0 ? 65536 - (long long)s.size() - rng.pick(0, 12) : 0;
    s += wide > 0 ? std::string(wide, rng.pick(0, 1) ? ' ' : '\n') : judge::gap(rng);
    s += token;
  }
  if (rng.pick(0, 1)) s += "\n";
  return s;
}

static std::string solve(const std::string& input) {
  judge::Numbers in(input);
  long long count = 0, target = 0, total = 0;
  if (in.next(count) && in.next(target))
    for (long long j = 0; j < count; j++) {
      long long start, step, weight;
      if (!(in.next(start) && in.next(step) && in.next(weight))) break;  // a jumper not read in full adds nothing
      if (step < 0) step = -step;
      for (long long p = start; p <= target; p += step) {
        if (p == target) { total += weight; break; }
        if (step == 0) break;
      }
    }
  return std::to_string(total) + "\n";
}

// Inside the contract: count and target, then exactly count triples (none when
// count is 0 or less); every jumper that starts at or below the target has a
// non-zero step and lies at most 2147483647 below it.
static bool valid(const std::string& input) {
  std::vector<long long> v;
  if (!judge::contract_numbers(input, v) || v.size() < 2) return false;
  const long long count = v[0], target = v[1];
  if ((long long)v.size() != 2 + 3 * std::max(count, 0LL)) return false;
  for (long long j = 0; j < count; j++) {
    const long long start = v[2 + 3 * j], step = v[3 + 3 * j];
    if (start <= target && (step == 0 || target - start > 2147483647)) return false;
  }
  return true;
}

int main(int argc, char** argv) { return judge::seeded_main(argc, argv, "jumps", gen, solve, valid); }
