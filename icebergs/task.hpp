// The icebergs task for the kit: its generator, naive solver and contract.
//
// Shapes (* drawn when shape= is not given):
//   few*, runs*, near*, any*  rows whose heights come from a few values (0 to 3), in
//               monotone runs, mostly from -2 to 2, or from anywhere; coordinates over a
//               span of 10, 10^9 or the 32-bit range (span=), now and then at the 32-bit
//               ends or at 0 and -1
//   edges*      every coordinate at the 32-bit ends or at 0 and -1, or as near them as
//               the earlier icebergs leave room for (2^31 - 2 after -1, say)
//   widest*     n = max icebergs (131072 at the stress tool's largest size), each
//               coordinate at one end of a span of 2^31 - 1 or next to it: the
//               longest jumps the contract allows, about 3.04 * 10^9, between
//               equal and neighbouring heights
//   halfway*    two icebergs whose distance, rounded to 64 bits, lies halfway between
//               two doubles
//   neighbours* three icebergs with two jumps whose lengths are neighbouring doubles,
//               which the sums of squares in double cannot order
//   falling*, rising*, sawtooth*  heights strictly falling (the stack at its deepest),
//               strictly rising (each iceberg pops the one before) or in teeth; with
//               max=131072 (the stress tool's largest size) these are the largest inputs
//   reader      3000 to 6000 (max/2 to max) icebergs along a line, every spelling %d
//               reads, for a reader against another build
//   buffer      a row with one token astride the 64 KiB buffer end
//   bench       coordinates uniform over the 32-bit range (the benchmark's input; with
//               contract=0 only that, far apart, with no other form outside the contract)
// Inside the contract every later minus earlier coordinate fits 32 bits: each
// coordinate is drawn and then moved into the range that the earlier icebergs leave
// it, which often puts it at the widest difference that fits. contract=0 also makes
// rows with icebergs far apart, n of 0 or less, early ends and tokens that end the
// input (never n over the limit, which the program refuses with exit status 1).
// Keys: n=, max=, shape=, form= and contract= as for every task, and span= to fix the
// coordinates' span (10, 1000000000 or 2147483648).
//
// The naive solver tries every jump t < i by the rule as stated, with a square
// root found bit by bit and rounded in integers; the generator decides with
// integers alone, so a seed makes the same input on every platform.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../kit/task.hpp"
#include "answer.hpp"

namespace icebergs_kit {

const long long limit = 131072, lo32 = INT32_MIN, hi32 = INT32_MAX;

// Unsigned 128-bit integers, enough for sums of squares of 33-bit differences
// and their roots; no compiler extension, so that it builds everywhere.
struct U128 {
  uint64_t hi, lo;
};
inline U128 wide(uint64_t v) { return {0, v}; }
inline U128 mul(uint64_t a, uint64_t b) {
  const uint64_t a0 = (uint32_t)a, a1 = a >> 32, b0 = (uint32_t)b, b1 = b >> 32;
  const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const uint64_t mid = (p00 >> 32) + (uint32_t)p01 + (uint32_t)p10;
  return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), mid << 32 | (uint32_t)p00};
}
inline U128 add(U128 a, U128 b) { return {a.hi + b.hi + (a.lo + b.lo < a.lo), a.lo + b.lo}; }
inline U128 sub(U128 a, U128 b) { return {a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo}; }
inline bool less(U128 a, U128 b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }
inline bool zero(U128 a) { return a.hi == 0 && a.lo == 0; }
inline U128 shl(U128 a, int k) {  // 0 <= k < 128
  if (k == 0) return a;
  if (k >= 64) return {a.lo << (k - 64), 0};
  return {a.hi << k | a.lo >> (64 - k), a.lo << k};
}
inline U128 shr(U128 a, int k) {  // 0 <= k < 128
  if (k == 0) return a;
  if (k >= 64) return {0, a.hi >> (k - 64)};
  return {a.hi >> k, a.lo >> k | a.hi << (64 - k)};
}
inline int bits(U128 a) {
  int b = 0;
  while (!zero(a)) a = shr(a, 1), b++;
  return b;
}
inline uint64_t mag(long long v) { return v < 0 ? 0 - (uint64_t)v : (uint64_t)v; }
inline U128 square_sum(long long dx, long long dy) { return add(mul(mag(dx), mag(dx)), mul(mag(dy), mag(dy))); }

// floor(sqrt(m)), found bit by bit.
inline uint64_t floor_root(U128 m) {
  uint64_t r = 0;
  for (int b = 63; b >= 0; b--) {
    const uint64_t c = r | (uint64_t)1 << b;
    if (!less(m, mul(c, c))) r = c;
  }
  return r;
}

// sqrt(s) rounded to nearest at 64 significant bits, as q * 2^-k (q may be 2^64).
inline U128 root64(U128 s, int& k) {
  k = 64;
  for (uint64_t r = floor_root(s); r > 0; r >>= 1) k--;
  const U128 m = shl(s, 2 * k);
  const uint64_t q = floor_root(m);
  const U128 rest = sub(m, mul(q, q));
  return add(wide(q), wide(less(wide(q), rest)));  // sqrt(m) > q + 1/2
}

// A double as integers: m * 2^e with 2^52 <= m < 2^53, or m = 0.
struct Dbl {
  uint64_t m;
  int e;
};
// n * 2^e rounded to 53 significant bits, ties to even.
inline Dbl round53(U128 n, int e) {
  const int b = bits(n);
  if (b == 0) return {0, 0};
  if (b <= 53) return {shl(n, 53 - b).lo, e - (53 - b)};
  const int drop = b - 53;
  uint64_t m = shr(n, drop).lo;
  const U128 rest = sub(n, shl(shr(n, drop), drop)), half = shl(wide(1), drop - 1);
  if (less(half, rest) || (!less(rest, half) && (m & 1))) m++;
  if (m >> 53) return {m >> 1, e + drop + 1};
  return {m, e + drop};
}
inline bool below(Dbl a, Dbl b) {
  if (a.m == 0 || b.m == 0) return b.m != 0;
  return a.e != b.e ? a.e < b.e : a.m < b.m;
}
inline double value(Dbl d) { return std::ldexp((double)d.m, d.e); }  // exact: m is below 2^53

// The distance, its root rounded to 64 bits and then to a double, ties to even.
inline Dbl dist(long long dx, long long dy) {
  const U128 s = square_sum(dx, dy);
  if (zero(s)) return {0, 0};
  int k;
  const U128 q = root64(s, k);
  return round53(q, -k);
}

// The sum of squares as a double computes it: each square rounded, then the sum.
inline Dbl double_sum(long long dx, long long dy) {
  const Dbl xx = round53(mul(mag(dx), mag(dx)), 0), yy = round53(mul(mag(dy), mag(dy)), 0);
  // Both are integers: the squares below 2^53 are exact, and above it e >= 0.
  auto integer = [](Dbl d) { return d.e >= 0 ? shl(wide(d.m), d.e) : shr(wide(d.m), -d.e); };
  return round53(add(integer(xx), integer(yy)), 0);
}

// d * d in double.
inline Dbl squared(Dbl d) { return round53(mul(d.m, d.m), 2 * d.e); }

// Where the next coordinate may lie: later minus earlier must fit 32 bits for
// every earlier iceberg, which the least and greatest earlier values settle.
struct Fit {
  bool on;
  long long least = hi32, most = lo32;
  long long operator()(long long v) {
    if (on) {
      const long long lo = std::max(lo32, most - (1LL << 31)), hi = std::min(hi32, least + hi32);
      v = std::max(lo, std::min(hi, v));
    }
    least = std::min(least, v), most = std::max(most, v);
    return v;
  }
};

struct Row {
  long long n;  // as written; the icebergs may be more, when n <= 0
  std::vector<long long> x, y;
};

// Two icebergs whose 64-bit root ends in a half: one rounding straight to double,
// or a 64-bit rounding that truncates, gives another answer. About one distance
// in a thousand is such.
inline Row halfway(kit::Rng& rng, long long span, bool fit) {
  const long long hi = std::min(span, hi32);
  for (;;) {
    const long long x0 = rng.pick(-span, hi), y0 = rng.pick(-span, hi), x1 = rng.pick(-span, hi), y1 = rng.pick(-span, hi);
    if (fit && (x1 - x0 < lo32 || x1 - x0 > hi32 || y1 - y0 < lo32 || y1 - y0 > hi32)) continue;
    const U128 s = square_sum(x1 - x0, y1 - y0);
    int k;
    if (less(shl(wide(1), 60), s) && (root64(s, k).lo & 0x7ff) == 0x400) return {2, {x0, x1}, {y0, y1}};
  }
}

// Three icebergs whose two jumps have lengths that are neighbouring doubles,
// where the sums of squares in double cannot order them: a shortcut that trusts
// those sums without a margin gets the answer wrong in its last digits. Either
// the second jump is a double longer than the first, whose squared length its
// rounded sum does not exceed; or the direct jump from the first iceberg to the
// last is a double shorter than the jump over the middle one, whose squared
// length its rounded sum is not below. The lengths have mantissas near the
// square root of 2, with sums of squares just above 2^53 or 2^55, where the
// rounding of the sums is widest against the spacing of the lengths; the second
// kind needs 2^55, as no sum of two squares is 3 mod 4.
inline Row neighbours(kit::Rng& rng) {
  const bool longer = rng.pick(0, 1);
  const int e = longer && rng.pick(0, 1) ? 53 : 55;
  const long long X = rng.pick(-1900000000, 1900000000), Y = rng.pick(-1900000000, 1900000000);
  for (;;) {
    // The jumps differ by (u, v), and by gap in their sums of squares.
    const long long u = rng.pick(-3, 3), v = rng.pick(-3, -1), gap = rng.pick(1, 12);
    if (u == 0) continue;
    long long b = (long long)floor_root(wide(((uint64_t)1 << e) * (uint64_t)(u * u) / (uint64_t)(u * u + v * v))) +
                  rng.pick(0, 1000000);
    if (longer) b = -b;  // the first iceberg no higher than the middle one, so no jump passes it
    const long long twice = (longer ? gap : -gap) - 2 * b * v - u * u - v * v;
    if (twice % (2 * u)) continue;
    const long long a = twice / (2 * u);
    const Dbl first = dist(a, b), second = dist(a + u, b + v), s = double_sum(a + u, b + v);
    if (longer && below(first, second) && !below(squared(first), s))  // 0 -> 1 -> 2, the middle one at (X, Y)
      return {3, {X + a, X, X + a + u}, {Y + b, Y, Y + b + v}};
    if (!longer && below(second, first) && !below(s, squared(first)))  // 0 -> 2 passes 1, lower than both
      return {3, {X, X + u, X + u + a}, {Y, Y + v, Y + v + b}};
  }
}

// The ends of the 32-bit range, and 0 and -1, which lie exactly 2^31 - 1 and 2^31
// from them: the widest differences that fit, and the first that do not.
inline long long edge(kit::Rng& rng) {
  static const std::vector<long long> e = {lo32, hi32, 0, -1};
  return rng.among(e);
}

// The shapes of rows, one for each row of the table but reader, which has
// its own generator.
enum class S { few, runs, near, any, edges, widest, halfway, neighbours, falling, rising, sawtooth, buffer, bench };

// Heights for the largest shapes: falling, rising or in teeth, in steps that
// keep the whole row within 2^31 - 1, so that no height needs moving.
inline std::vector<long long> heights(kit::Rng& rng, S shape, long long n) {
  const long long step = rng.pick(1, std::max(1LL, std::min(1000000LL, hi32 / n))), top = rng.pick(lo32, hi32 - step * n);
  std::vector<long long> y((size_t)n);
  if (shape != S::sawtooth) {
    for (long long i = 0; i < n; i++) y[(size_t)i] = shape == S::rising ? top + i * step : top + (n - 1 - i) * step;
    return y;
  }
  // Teeth of some length: rising ones pop within the tooth and their peak stays,
  // falling ones fill the stack and the next tooth's first iceberg empties it.
  const bool up = rng.pick(0, 1);
  const long long teeth = rng.pick(1, std::max(1LL, n / 2));
  for (long long i = 0, at = 0; i < n; i++, at++) {
    if (rng.one_in(std::max(1LL, n / teeth))) at = 0;
    y[(size_t)i] = top + (up ? at : n - 1 - at) * step;
  }
  return y;
}

// One input's icebergs, by shape.
inline Row row(kit::Rng& rng, const kit::Params& p, S shape, bool contract) {
  const long long size = p.has("n") ? p.num("n", 1, 1, limit) : shape == S::widest ? kit::cap(p, limit) : rng.size(kit::cap(p, limit));
  const long long span =
      p.has("span") ? p.num("span", 10, 1, 1LL << 31) : rng.pick(0, 2) == 0 ? 10 : rng.pick(0, 1) ? 1000000000 : 1LL << 31;
  // The benchmark's spread is the far-apart one whole, and nothing else.
  const bool bench = shape == S::bench;
  Fit fx{contract || (!bench && rng.pick(0, 1))}, fy{fx.on};
  if (shape == S::halfway) return halfway(rng, span == 10 ? 1000000000 : span, fx.on);
  if (shape == S::neighbours) return neighbours(rng);
  Row r{size, {}, {}};
  if (!contract && !bench && rng.one_in(16)) r.n = rng.pick(-3, 0);  // then come icebergs that are not read
  const long long count = r.n > 0 ? r.n : 3;
  // widest: a span of 2^31 - 1 from a low end at or below 0, so that every
  // difference fits; each coordinate at an end of it or one inside.
  const long long low = shape == S::widest ? rng.among(std::vector<long long>{lo32, lo32 + 1, -(1LL << 30), -1, 0}) : 0;
  auto coord = [&]() {
    if (shape == S::widest) {
      const bool high = rng.pick(0, 1);
      const long long inside = rng.pick(0, 2) ? 0 : 1;  // next to the end, one time in three
      return high ? low + hi32 - inside : low + inside;
    }
    if (shape == S::edges || rng.one_in(7)) return edge(rng);
    return std::min(rng.pick(-span, span), hi32);
  };
  std::vector<long long> y;
  if (shape == S::falling || shape == S::rising || shape == S::sawtooth) y = heights(rng, shape, count);
  const int kind = shape == S::few ? 0 : shape == S::runs ? 1 : shape == S::near ? 2 : 3;
  long long h = coord(), dir = rng.pick(-1, 1);
  for (long long i = 0; i < count; i++) {
    r.x.push_back(fx(bench ? rng.pick(lo32, hi32) : coord()));
    long long yi;
    if (!y.empty()) yi = y[(size_t)i];
    else if (bench) yi = rng.pick(lo32, hi32);
    else if (kind == 0) yi = rng.pick(0, 3);  // many equal heights
    else if (kind == 1) yi = h = std::max(lo32, std::min(hi32, h + dir * rng.pick(0, 3)));  // a monotone run
    else if (kind == 2) yi = rng.pick(0, 3) ? rng.pick(-2, 2) : coord();
    else yi = coord();
    if (kind == 1 && rng.one_in(6)) dir = rng.pick(-1, 1);
    r.y.push_back(fy(yi));
  }
  return r;
}

// The reader shape: icebergs evenly along a line with heights rising or
// falling, so only jumps to the next iceberg are allowed and all are equally
// long: any coordinate read wrong lengthens one of them, and the answer shows
// it. Numbers come in every form that %d reads alike, now and then one that a
// fast reader may leave to an exact one: a plus sign, leading zeros, a long run
// of white space; with contract=0 also a minus sign right after a number, and
// one input in four ends at a token that ends the input.
inline kit::Input reader(kit::Rng& rng, const kit::Params& p, bool contract) {
  const long long cap = p.num("max", 6000, 1, limit);
  const long long n = p.has("n") ? p.num("n", 1, 1, limit) : rng.pick(std::max(1LL, cap / 2), cap);
  static const long long tens[] = {1, 10, 100, 1000, 10000, 100000};
  // One draw a declaration: the order of two draws in one expression is unspecified.
  const long long dx_sign = rng.pick(-3, 3), dx = dx_sign * tens[rng.pick(0, 5)];
  const long long dy_sign = rng.pick(0, 1) ? 1 : -1, dy_ten = tens[rng.pick(0, 5)], dy = dy_sign * rng.pick(1, 3 * dy_ten);
  auto first = [&](long long d) {  // coordinates short and long, but all in range
    const long long reach = n * (d < 0 ? -d : d);
    return rng.pick(0, 1) ? rng.pick(-1000, 1000) - d * n / 2 : rng.pick(lo32 + reach, hi32 - reach);
  };
  const long long x0 = first(dx), y0 = first(dy), stop = !contract && rng.one_in(4) ? rng.pick(0, n - 1) : -1;
  kit::Input in;
  auto put = [&](long long v) {
    static const std::vector<std::string> gaps = {" ", "\n", "\r\n", "\t", " \v\f\r ", "  "};
    const long long odd = rng.pick(0, 40);
    std::string gap;
    const bool glued = !contract && odd == 0 && v < 0 && in.size() > 0 && in.token.back().back() >= '0' &&
                       in.token.back().back() <= '9';
    if (glued) {
      in.token.back() += "-" + kit::digits_of(v);  // one token to the splitter, two numbers to %d
      return;
    }
    if (rng.one_in(201)) {
      const size_t run = (size_t)rng.pick(60, 140);
      gap = std::string(run, rng.pick(0, 1) ? ' ' : '\n');
    } else {
      gap = rng.among(gaps);
    }
    std::string d = kit::digits_of(v);
    if (odd == 1) d = std::string((size_t)rng.pick(1, 20), '0') + d;
    in.push(gap, (v < 0 ? "-" : odd == 2 ? "+" : "") + d);
  };
  put(n);
  for (long long i = 0; i < n; i++) {
    put(x0 + i * dx);
    if (i == stop) in.push(" ", rng.among(kit::bad_tokens()));
    put(y0 + i * dy);
  }
  if (rng.pick(0, 1)) in.tail = "\n";
  return in;
}

// One input of a shape of rows: the row drawn, spelled by the form, and
// outside the contract spoiled now and then.
inline std::string rows(kit::Rng& rng, const kit::Params& p, S shape) {
  const bool contract = kit::in_contract(p);
  const kit::Form form = kit::form(p);
  const Row r = row(rng, p, shape, contract);
  kit::Writer w(rng, form);
  w.num(r.n);
  for (size_t i = 0; i < r.x.size(); i++) w.line().num(r.x[i]).num(r.y[i]);
  kit::Input in = w.done();
  if (!contract && shape != S::bench) {
    kit::cut(rng, in, 8);
    kit::spoil(rng, in, 6);
    // Near the end of the input a fast reader leaves its tokens to an exact one.
    if (in.size() > 0 && rng.one_in(12)) in.token.back() = rng.among(kit::bad_tokens());
  }
  if (shape == S::buffer) kit::astride(rng, in);
  return in.text();
}

template <S shape>
std::string rows_of(kit::Rng& rng, const kit::Params& p) {
  return rows(rng, p, shape);
}

inline std::string along(kit::Rng& rng, const kit::Params& p) { return reader(rng, p, kit::in_contract(p)).text(); }

inline std::string gen(kit::Rng& rng, const kit::Params& p);
inline std::string solve(const std::string& input);
inline bool valid(const std::string& input);

inline const kit::Task& task() {
  static const kit::Task t = [] {
    kit::Task t;
    static_cast<kit::Answer&>(t) = answer();
    t.summary = "n, then x and y of each of the n icebergs";
    t.shapes = {
        {"few", "heights from a few values (0 to 3): equal heights block or let through", true, rows_of<S::few>},
        {"runs", "heights in monotone runs, steps of 0 to 3", true, rows_of<S::runs>},
        {"near", "heights mostly from -2 to 2, now and then any", true, rows_of<S::near>},
        {"any", "heights from anywhere", true, rows_of<S::any>},
        {"edges", "every coordinate at the 32-bit ends or at 0 and -1, or as near as the earlier ones leave room", true,
         rows_of<S::edges>},
        {"widest", "n = max icebergs at the ends of a span of 2^31 - 1 or next to them: the longest jumps", true,
         rows_of<S::widest>},
        {"halfway", "two icebergs whose distance, rounded to 64 bits, lies halfway between two doubles", true,
         rows_of<S::halfway>},
        {"neighbours", "three icebergs with two jumps of neighbouring doubles, which sums of squares cannot order", true,
         rows_of<S::neighbours>},
        {"falling", "heights strictly falling: the stack at its deepest", true, rows_of<S::falling>},
        {"rising", "heights strictly rising: each iceberg pops the one before", true, rows_of<S::rising>},
        {"sawtooth", "heights in rising or falling teeth", true, rows_of<S::sawtooth>},
        {"reader", "max/2 to max (6000) icebergs along a line in every spelling, for a reader against another", false,
         along},
        {"buffer", "a row with one token astride the 64 KiB buffer end", false, rows_of<S::buffer>},
        {"bench", "coordinates uniform over the 32-bit range (the benchmark's input)", false, rows_of<S::bench>}};
    t.keys = {{"span", "the coordinates' span: 10, 1000000000 or 2147483648 are drawn when not given"}};
    t.sizes = {3, 8, 30, 300, 5000, limit};
    t.head = 1, t.count_at = 0, t.per_record = 2;
    t.gen = gen, t.solve = solve, t.valid = valid;
    return t;
  }();
  return t;
}

inline std::string gen(kit::Rng& rng, const kit::Params& p) {
  kit::in_contract(p), kit::form(p);  // a bad contract= or form= is an error in every shape
  return kit::made(rng, p, task());
}

// Every jump t < i, allowed when every iceberg between is lower than t and not
// higher than i, and the least longest jump into each iceberg in turn. Coordinates
// not read are 0, and differences are taken in 64 bits, as the program does; for
// n <= 0 it writes nothing.
inline std::string solve(const std::string& input) {
  kit::Numbers in(input);
  long long n = 0;
  in.next(n);
  if (n <= 0) return "";
  std::vector<long long> x((size_t)n, 0), y((size_t)n, 0);
  for (size_t i = 0; i < (size_t)n && in.next(x[i]) && in.next(y[i]); i++) {}
  std::vector<Dbl> dp((size_t)n, {0, 0});
  for (size_t i = 1; i < (size_t)n; i++) {
    bool none = true;
    long long between = 0;  // the highest iceberg strictly between t and i
    for (size_t t = i; t-- > 0;) {
      if (t == i - 1 || (between < y[t] && between <= y[i])) {
        const Dbl d = dist(x[i] - x[t], y[i] - y[t]), c = below(dp[t], d) ? d : dp[t];
        if (none || below(c, dp[i])) dp[i] = c, none = false;
      }
      between = t == i - 1 ? y[t] : std::max(between, y[t]);
    }
  }
  char line[64];
  std::snprintf(line, sizeof line, "%.10f\n", value(dp[(size_t)n - 1]));
  return line;
}

// Inside the contract: n from 1 to 131072, exactly n pairs x y, and for every
// earlier iceberg t and later i, x[i] - x[t] and y[i] - y[t] within 32 bits,
// which holds for every t when it holds for the least and the greatest earlier value.
inline bool valid(const std::string& input) {
  std::vector<long long> v;
  if (!kit::contract_numbers(input, v) || v.empty()) return false;
  const long long n = v[0];
  if (n < 1 || n > limit || (long long)v.size() != 1 + 2 * n) return false;
  for (int c = 1; c <= 2; c++) {  // x, then y
    long long least = v[(size_t)c], most = v[(size_t)c];
    for (long long i = 1; i < n; i++) {
      const long long now = v[(size_t)(2 * i + c)];
      if (now - most < lo32 || now - least > hi32) return false;
      least = std::min(least, now), most = std::max(most, now);
    }
  }
  return true;
}

}  // namespace icebergs_kit
