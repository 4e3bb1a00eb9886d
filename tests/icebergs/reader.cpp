// The reader of icebergs against the byte-at-a-time reader it replaced (the
// benchmark's reference build, which differs from it in the reader alone), on
// inputs several buffers long (see compare.hpp). The icebergs lie evenly along
// a line with heights rising or falling, so only jumps to the next iceberg are
// allowed and all are equally long: any coordinate read wrong lengthens one of
// them, and the answer shows it.
//
// usage: icebergs_reader FAST EXACT FIRST_SEED COUNT
#include "compare.hpp"

using compare::pick;
using compare::put;

static std::string body() {
  std::string s;
  static const int64_t tens[] = {1, 10, 100, 1000, 10000, 100000};
  const int64_t n = pick(3000, 6000), dx = pick(-3, 3) * tens[pick(0, 5)],
                dy = (pick(0, 1) ? 1 : -1) * pick(1, 3 * tens[pick(0, 5)]);
  auto first = [&](int64_t d) {  // coordinates short and long, but all in range
    const int64_t reach = n * (d < 0 ? -d : d);
    return pick(0, 1) ? pick(-1000, 1000) - d * n / 2 : pick(INT32_MIN + reach, INT32_MAX - reach);
  };
  const int64_t x0 = first(dx), y0 = first(dy), stop = pick(0, 3) ? -1 : pick(0, n - 1);
  put(s, n);
  for (int64_t i = 0; i < n; i++) {
    put(s, x0 + i * dx);
    if (i == stop) s += compare::stop();  // one input in four ends early
    put(s, y0 + i * dy);
  }
  if (pick(0, 1)) s += "\n";
  return s;
}

int main(int argc, char** argv) { return compare::main(argc, argv, "icebergs", body); }
