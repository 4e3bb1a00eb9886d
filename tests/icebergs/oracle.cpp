// Brute-force check of icebergs: the oracle tries every jump t < i, allowed when
// every iceberg between is lower than t and not higher than i, and takes the
// least longest jump into each iceberg in turn. Its distance finds the root bit
// by bit and leaves the final rounding to the double conversion.
// Rows are short; heights come from a few values or in monotone runs, and
// coordinates span the whole 32-bit range, so differences leave it. Some rows
// are a pair at a distance that tests the rounding; some inputs stop early or
// end in a token that cannot be read.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "judge.hpp"

__extension__ typedef unsigned __int128 u128;

static u128 floor_root(u128 m) {
  u128 r = 0;
  for (int b = 63; b >= 0; b--) {
    u128 c = r | (u128)1 << b;
    if (c * c <= m) r = c;
  }
  return r;
}

static u128 square_sum(long long dx, long long dy) {
  return (u128)(dx < 0 ? -dx : dx) * (u128)(dx < 0 ? -dx : dx) + (u128)(dy < 0 ? -dy : dy) * (u128)(dy < 0 ? -dy : dy);
}

// sqrt(s) rounded to nearest at 64 significant bits, as an integer q times 2^-k.
static u128 root64(u128 s, int& k) {
  k = 64;
  for (u128 r = floor_root(s); r > 0; r >>= 1) k--;
  u128 m = s << (2 * k), q = floor_root(m);
  return q + (m - q * q > q);  // sqrt(m) > q + 1/2
}

// That root converted to double.
static double dist(long long dx, long long dy) {
  u128 s = square_sum(dx, dy);
  if (s == 0) return 0;
  int k;
  u128 q = root64(s, k);
  return std::ldexp((double)q, -k);
}

// Two icebergs whose distance, rounded to 64 bits, lies halfway between two
// doubles: one rounding straight to double, or a 64-bit rounding that truncates,
// gives another answer. About one distance in a thousand is such.
static std::string halfway_pair(std::mt19937_64& rng, long long span) {
  std::uniform_int_distribution<long long> c(-span, std::min(span, 2147483647LL));
  for (;;) {
    long long x0 = c(rng), y0 = c(rng), x1 = c(rng), y1 = c(rng);
    u128 s = square_sum(x1 - x0, y1 - y0);
    int k;
    if (s > ((u128)1 << 60) && (root64(s, k) & 0x7ff) == 0x400)
      return "2\n" + std::to_string(x0) + " " + std::to_string(y0) + "\n" + std::to_string(x1) + " " + std::to_string(y1) + "\n";
  }
}

static std::string gen(std::mt19937_64& rng) {
  auto pick = [&](long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(rng); };
  const int n = (int)pick(1, 14), heights = (int)pick(0, 3);
  const long long span = pick(0, 2) == 0 ? 10 : pick(0, 1) ? 1000000000 : 2147483648LL;
  auto coord = [&]() {
    if (pick(0, 9) == 0) return pick(0, 1) ? -2147483648LL : 2147483647LL;
    return std::min(pick(-span, span), 2147483647LL);
  };
  if (span > 10 && pick(0, 4) == 0) return halfway_pair(rng, span);
  std::ostringstream s;
  s << n << "\n";
  long long h = coord(), dir = pick(-1, 1);
  std::vector<long long> row;
  for (int i = 0; i < n; i++) {
    long long xi = coord(), yi;
    if (heights == 0) yi = pick(0, 3);                                       // many equal heights
    else if (heights == 1) yi = h = std::max(-2147483648LL, std::min(2147483647LL, h + dir * pick(0, 3)));  // a monotone run
    else if (heights == 2) yi = pick(0, 3) ? pick(-2, 2) : coord();
    else yi = coord();
    if (heights == 1 && pick(0, 5) == 0) dir = pick(-1, 1);
    row.push_back(xi), row.push_back(yi);
  }
  size_t keep = row.size();
  if (pick(0, 7) == 0) keep = (size_t)pick(0, (long long)keep);  // the input stops early
  for (size_t j = 0; j < keep; j++) s << row[j] << (j % 2 ? '\n' : ' ');
  if (keep < row.size() && pick(0, 1)) s << (pick(0, 1) ? "x 7 7" : "2147483648 7 7");
  return s.str();
}

static std::string solve(const std::string& input) {
  std::istringstream in(input);
  auto get = [&](long long& v) {  // a token outside the 32-bit range ends the input too
    long long t;
    if (!(in >> t) || t < INT32_MIN || t > INT32_MAX) return in.setstate(std::ios::failbit), false;
    return v = t, true;
  };
  long long n = 0;
  get(n);
  std::vector<long long> x(n, 0), y(n, 0);
  for (long long i = 0; i < n && get(x[i]) && get(y[i]); i++) {}
  std::vector<double> dp(n, 1e20);
  dp[0] = 0;
  for (long long i = 1; i < n; i++) {
    long long between = 0;  // the highest iceberg strictly between t and i
    for (long long t = i - 1; t >= 0; t--) {
      if (t == i - 1 || (between < y[t] && between <= y[i]))
        dp[i] = std::min(dp[i], std::max(dp[t], dist(x[i] - x[t], y[i] - y[t])));
      between = t == i - 1 ? y[t] : std::max(between, y[t]);
    }
  }
  char line[64];
  std::snprintf(line, sizeof line, "%.10f\n", dp[n - 1]);
  return line;
}

int main(int argc, char** argv) { return judge::seeded_main(argc, argv, "icebergs", gen, solve); }
