// The fast reader of jumps against the exact one, on inputs several buffers
// long (see compare.hpp). Every jumper lands or misses by its exact start and
// step, and the weights are wide, so a number read wrong almost surely changes
// the sum.
//
// usage: jumps_paths FAST EXACT FIRST_SEED COUNT
#include "compare.hpp"

using compare::pick;
using compare::put;

// Single digits one space apart, in half the inputs two between jumpers
// ("0 1 1  0 1 1  "): numbers as dense as they come, which fill the fast
// path's queue the fastest.
static std::string digits() {
  std::string s = std::to_string(pick(8000, 12000)) + " " + std::to_string(pick(0, 9));
  for (const bool wide = pick(0, 1); s.size() < 70000; s += wide ? " " : "")
    for (int k = 0; k < 3; k++) s += " " + std::to_string(pick(0, 9));
  return s;
}

static std::string body() {
  // One input in four is single digits; in one in four, each unusual form
  // comes once in four numbers.
  const int64_t kind = pick(0, 3);
  if (kind == 0) return digits();
  compare::odds = kind == 1 ? 3 : 40;
  std::string s;
  // Far targets make long starts, and a long number before a short one is what
  // a slot of the fast path must cut apart.
  static const int64_t tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  const int64_t target = (pick(0, 1) ? 1 : -1) * pick(0, 2 * tens[pick(0, 9)]), count = pick(8000, 12000);
  put(s, count);
  put(s, target);
  const int64_t stop = pick(0, 3) ? -1 : pick(0, count - 1);  // one input in four ends early
  for (int64_t j = 0; j < count; j++) {
    const int64_t step = pick(0, 2) ? pick(1, 100000) : pick(1, 9);
    int64_t start = target - pick(0, 20000) * step + (pick(0, 1) ? 0 : pick(1, step));
    if (start < INT32_MIN || start > INT32_MAX) start = target;
    put(s, start);
    put(s, pick(0, 1) ? step : -step);
    if (j == stop) s += compare::stop();
    const int64_t kind = pick(0, 9);
    put(s, kind == 0 ? pick(INT32_MIN, INT32_MAX) : kind == 1 ? (pick(0, 1) ? INT32_MIN : INT32_MAX)
                                                             : pick(-99999, 99999));
  }
  if (pick(0, 1)) s += "\n";
  return s;
}

int main(int argc, char** argv) { return compare::main(argc, argv, "jumps", body); }
