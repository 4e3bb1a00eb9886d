// Brute-force check of icebergs: the oracle tries every jump t < i, allowed when
// every iceberg between is lower than t and not higher than i, and takes the
// least longest jump into each iceberg in turn. Its distance finds the root bit
// by bit and leaves the final rounding to the double conversion.
// Rows are short; heights come from a few values or in monotone runs, and
// coordinates span the whole 32-bit range, so differences leave it. Some rows
// are a pair at a distance that tests the rounding, some three icebergs with two
// jumps whose lengths are neighbouring doubles; n is now and then 0 or
// less; some inputs stop early, and some hold a token that ends the input (not
// a number, out of range, or 20 digits long).
#include <cmath>
#include <cstdint>
#include <cstdio>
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
static std::vector<long long> halfway_pair(judge::Rng& rng, long long span) {
  const long long hi = std::min(span, 2147483647LL);
  for (;;) {
    long long x0 = rng.pick(-span, hi), y0 = rng.pick(-span, hi), x1 = rng.pick(-span, hi), y1 = rng.pick(-span, hi);
    u128 s = square_sum(x1 - x0, y1 - y0);
    int k;
    if (s > ((u128)1 << 60) && (root64(s, k) & 0x7ff) == 0x400) return {2, x0, y0, x1, y1};
  }
}

// The sum of squares as a double computes it, each square and the sum rounded
// once. Each step is one correctly rounded operation, so no platform contracts
// it into a fused multiply-add, and a seed makes the same rows everywhere.
static double double_sum(long long dx, long long dy) {
  const double xx = (double)((u128)(dx < 0 ? -dx : dx) * (u128)(dx < 0 ? -dx : dx));
  const double yy = (double)((u128)(dy < 0 ? -dy : dy) * (u128)(dy < 0 ? -dy : dy));
  return xx + yy;
}

// Three icebergs whose two jumps have lengths that are neighbouring doubles,
// where the sums of squares in double cannot order them: a shortcut that trusts
// those sums without a margin gets the answer wrong in its last digits. Either
// the second jump is a double longer than the first, whose squared length its
// rounded sum does not exceed; or the direct jump from the first iceberg to the
// last is a double shorter than the jump over the middle one, whose squared
// length its rounded sum is not below. The lengths have mantissas near the square
// root of 2, with sums of squares just above 2^53 or 2^55, where the rounding
// of the sums is widest against the spacing of the lengths; the second kind
// needs 2^55, as no sum of two squares is 3 mod 4.
static std::vector<long long> neighbour_jumps(judge::Rng& rng) {
  const bool longer = rng.pick(0, 1);
  const int e = longer && rng.pick(0, 1) ? 53 : 55;
  const long long X = rng.pick(-1900000000, 1900000000), Y = rng.pick(-1900000000, 1900000000);
  for (;;) {
    // The jumps differ by (u, v), and by gap in their sums of squares.
    const long long u = rng.pick(-3, 3), v = rng.pick(-3, -1), gap = rng.pick(1, 12);
    if (u == 0) continue;
    long long b = (long long)floor_root(((u128)1 << e) * (u * u) / (u * u + v * v)) + rng.pick(0, 1000000);
    if (longer) b = -b;  // the first iceberg no higher than the middle one, so no jump passes it
    const long long twice = (longer ? gap : -gap) - 2 * b * v - u * u - v * v;
    if (twice % (2 * u)) continue;
    const long long a = twice / (2 * u);
    const double first = dist(a, b), second = dist(a + u, b + v), s = double_sum(a + u, b + v);
    if (longer && second > first && s <= first * first)  // 0 -> 1 -> 2, the middle one at (X, Y)
      return {3, X + a, Y + b, X, Y, X + a + u, Y + b + v};
    if (!longer && second < first && s >= first * first)  // 0 -> 2 passes 1, which lies lower than both
      return {3, X, Y, X + u, Y + v, X + u + a, Y + v + b};
  }
}

static std::vector<long long> row(judge::Rng& rng) {
  const long long n = rng.pick(0, 15) == 0 ? rng.pick(-3, 0) : rng.pick(1, 14), heights = rng.pick(0, 3);
  const long long span = rng.pick(0, 2) == 0 ? 10 : rng.pick(0, 1) ? 1000000000 : 2147483648LL;
  auto coord = [&]() {
    // The ends of the 32-bit range, and 0 and -1, which lie exactly 2^31 - 1 and
    // 2^31 from them: the widest differences that fit, and the first that do not.
    static const long long edge[] = {-2147483648LL, 2147483647LL, 0, -1};
    if (rng.pick(0, 6) == 0) return edge[rng.pick(0, 3)];
    return std::min(rng.pick(-span, span), 2147483647LL);
  };
  if (span > 10 && rng.pick(0, 4) == 0) return halfway_pair(rng, span);
  if (rng.pick(0, 9) == 0) return neighbour_jumps(rng);
  std::vector<long long> v = {n};
  long long h = coord(), dir = rng.pick(-1, 1);
  for (long long i = 0; i < (n > 0 ? n : 3); i++) {  // after n <= 0 come icebergs that are not read
    long long xi = coord(), yi;
    if (heights == 0) yi = rng.pick(0, 3);  // many equal heights
    else if (heights == 1) yi = h = std::max(-2147483648LL, std::min(2147483647LL, h + dir * rng.pick(0, 3)));  // a monotone run
    else if (heights == 2) yi = rng.pick(0, 3) ? rng.pick(-2, 2) : coord();
    else yi = coord();
    if (heights == 1 && rng.pick(0, 5) == 0) dir = rng.pick(-1, 1);
    v.push_back(xi), v.push_back(yi);
  }
  return v;
}

// A row; now and then the input stops early, or a token ends it.
static std::string gen(judge::Rng& rng) {
  std::vector<long long> v = row(rng);
  if (rng.pick(0, 7) == 0) v.resize(rng.pick(0, (long long)v.size()));
  std::vector<std::string> t;
  for (long long c : v) t.push_back(judge::spelled(rng, c));
  judge::spoil(rng, t, 6);
  return judge::joined(rng, t);
}

static std::string solve(const std::string& input) {
  judge::Numbers in(input);
  long long n = 0;
  in.next(n);
  if (n <= 0) return "";
  std::vector<long long> x(n, 0), y(n, 0);
  for (long long i = 0; i < n && in.next(x[i]) && in.next(y[i]); i++) {}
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

// Inside the contract: n from 1 to 131072, exactly n pairs x y, and for every
// earlier iceberg t and later i, x[i] - x[t] and y[i] - y[t] within 32 bits.
static bool valid(const std::string& input) {
  std::vector<long long> v;
  if (!judge::contract_numbers(input, v) || v.empty()) return false;
  const long long n = v[0];
  if (n < 1 || n > 131072 || (long long)v.size() != 1 + 2 * n) return false;
  for (long long i = 1; i < n; i++)
    for (long long t = 0; t < i; t++)
      for (int c = 1; c <= 2; c++) {  // x, then y
        const long long d = v[2 * i + c] - v[2 * t + c];
        if (d < INT32_MIN || d > INT32_MAX) return false;
      }
  return true;
}

int main(int argc, char** argv) { return judge::seeded_main(argc, argv, "icebergs", gen, solve, valid); }
