// The dibbles task for the kit: its generator, naive solver and contract.
//
// An input is n and the budget k, then the n values of the row. The shapes
// (dibbles_gen --help lists them with the keys):
//   ties, small, ends, random  values from -3..3, from 0..20, at the 32-bit ends or
//                    anywhere in 32 bits, from -10^9..10^9; the row as drawn, sorted
//                    either way, or all equal to its first value (key order=: drawn,
//                    up, down, equal)
//   chain            a non-decreasing row, often with runs of ties: one chain of
//                    right parts
//   decreasing       a strictly decreasing row: one chain of left parts, the longest
//                    split loops
//   equal            one value throughout
//   ruler            9 8 9 7 9 8 9 6 ..., scaled and shifted: a balanced decomposition
//                    with intervals of every size, where only the memo keeps the
//                    search quadratic
//   cliffs           n = max values (2009 at the stress tool's largest size), each at
//                    a 32-bit end or next to it: positions that cost up to 2^32 - 1,
//                    cheapest choices of up to about 8.6 * 10^12, equal and
//                    neighbouring values throughout
//   empty            n of 0 or less, and no row
//   buffer           (not drawn by default) a short row with one token astride the
//                    readers' 64 KiB buffer end
// The size is n (n= fixes it, also at 0 or below; max=, 10 by default, caps it); a
// shape that takes it draws n = max one time in four. The budget is the least cost of some quota, or one more or one less
// (budget=near), or any 32-bit value (budget=any); near five times in six.
// With contract=0 the file now and then ends early, holds a number past the
// row, or has a token that ends the input; what is missing counts as 0.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "../kit/task.hpp"
#include "answer.hpp"

namespace dibbles_kit {

typedef std::vector<long long> Row;

const int most = 2009;  // the longest row dibbles holds

// The parent of every position in the decomposition of lo..hi, split at the
// leftmost smallest value; UP is the parent of its pivot (-1: none).
inline void split(const Row& a, int lo, int hi, int up, std::vector<int>& parent) {
  if (hi < lo) return;
  int p = lo;
  for (int i = lo; i <= hi; i++)
    if (a[i] < a[p]) p = i;
  parent[(size_t)p] = up;
  split(a, lo, p - 1, p, parent);
  split(a, p + 1, hi, p, parent);
}

// least[q]: the least cost of a closed selection of q positions, by listing
// every subset: rows of up to about 20 values. On every closed selection it
// also checks that the cost equals the value of its leftmost position plus
// every rise between chosen neighbours.
inline std::vector<long long> least_by_subsets(const Row& a) {
  const int n = (int)a.size();
  std::vector<int> parent((size_t)n);
  split(a, 0, n - 1, -1, parent);
  std::vector<long long> best((size_t)n + 1, LLONG_MAX);
  for (unsigned long mask = 0; mask < 1ul << n; mask++) {
    long long cost = 0, walk = 0;
    int size = 0, last = -1;
    bool closed = true;
    for (int i = 0; i < n; i++) {
      if (!(mask >> i & 1)) continue;
      const int up = parent[(size_t)i];
      if (up >= 0 && !(mask >> up & 1)) closed = false;
      cost += a[(size_t)i] - (up < 0 ? 0 : a[(size_t)up]);
      walk += last < 0 ? a[(size_t)i] : std::max(0LL, a[(size_t)i] - a[(size_t)last]);
      last = i, size++;
    }
    if (!closed) continue;
    if (cost != walk) {
      std::fprintf(stderr, "dibbles_brute: a closed selection costs %lld but its walk gives %lld\n", cost, walk);
      std::exit(3);
    }
    best[(size_t)size] = std::min(best[(size_t)size], cost);
  }
  return best;
}

// The same least costs for lo..hi below a pivot of value LEVEL, merged from
// its parts: the budgets of rows too long to list. Quadratic.
inline std::vector<long long> least_by_parts(const Row& a, int lo, int hi, long long level) {
  if (hi < lo) return {0};
  int p = lo;
  for (int i = lo; i <= hi; i++)
    if (a[(size_t)i] < a[(size_t)p]) p = i;
  const std::vector<long long> l = least_by_parts(a, lo, p - 1, a[(size_t)p]), r = least_by_parts(a, p + 1, hi, a[(size_t)p]);
  std::vector<long long> c(l.size() + r.size(), LLONG_MAX);
  c[0] = 0;
  for (size_t x = 0; x < l.size(); x++)
    for (size_t y = 0; y < r.size(); y++) c[1 + x + y] = std::min(c[1 + x + y], l[x] + r[y] + a[(size_t)p] - level);
  return c;
}

enum Kind { TIES, SMALL, ENDS, RANDOM };

inline long long value(kit::Rng& rng, Kind kind) {
  switch (kind) {
    case TIES: return rng.pick(-3, 3);
    case SMALL: return rng.pick(0, 20);
    case ENDS: return rng.pick(0, 2) == 0 ? (rng.pick(0, 1) ? INT_MIN : INT_MAX) : rng.pick(INT_MIN, INT_MAX);
    default: return rng.pick(-1000000000, 1000000000);
  }
}

inline Kind any_kind(kit::Rng& rng) { return (Kind)rng.pick(0, 3); }

// The shapes, one for each row of the table.
enum class S { ties, small, ends, random, chain, decreasing, equal, ruler, cliffs, empty, buffer };

// The values of a row of N in SHAPE; ORDER (drawn, up, down, equal, or empty:
// any) for the shapes of one kind of value.
inline Row row(kit::Rng& rng, S shape, const std::string& order, int n) {
  Row a((size_t)n);
  if (n == 0) return a;
  if (shape == S::chain || shape == S::equal) {
    const Kind kind = any_kind(rng);
    for (long long& v : a) v = value(rng, kind);
    if (shape == S::equal) std::fill(a.begin(), a.end(), a[0]);
    std::sort(a.begin(), a.end());
  } else if (shape == S::decreasing) {
    // n - 1 steps of STEP from TOP down, all within 32 bits
    const long long span = 4294967295LL, step = n == 1 || rng.one_in(3) ? 1 : rng.pick(1, span / (n - 1));
    const long long top = rng.one_in(4) ? INT_MAX : rng.pick(INT_MIN + step * (n - 1), INT_MAX);
    for (int i = 0; i < n; i++) a[(size_t)i] = top - step * i;
  } else if (shape == S::cliffs) {
    static const std::vector<long long> ends = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};
    for (long long& v : a) v = rng.among(ends);
  } else if (shape == S::ruler) {
    // position i (from 1) holds base - step * (trailing zeros of i): the
    // smallest value sits at the largest power of two, halfway; below 2010
    // there are at most 10 trailing zeros, so ten steps must fit under base
    const bool named = rng.one_in(3);
    const long long step = named || rng.pick(0, 1) ? 1 : rng.pick(1, INT_MAX / 11);
    const long long base = named ? 9 : rng.pick(INT_MIN + step * 10, INT_MAX);
    for (int i = 1; i <= n; i++) {
      int zeros = 0;
      while (!(i >> zeros & 1)) zeros++;
      a[(size_t)i - 1] = base - step * zeros;
    }
    if (rng.pick(0, 1)) std::reverse(a.begin(), a.end());
  } else {
    const Kind kind = shape == S::ties ? TIES : shape == S::small ? SMALL : shape == S::ends ? ENDS : RANDOM;
    for (long long& v : a) v = value(rng, kind);
    static const std::vector<std::string> orders = {"drawn", "up", "down", "equal", "drawn"};
    const std::string o = order.empty() ? rng.among(orders) : order;
    if (o == "up") std::sort(a.begin(), a.end());
    if (o == "down") std::sort(a.begin(), a.end(), std::greater<long long>());
    if (o == "equal") std::fill(a.begin(), a.end(), a[0]);
  }
  return a;
}

// One input of SHAPE, which is drawn before anything else.
inline std::string shaped(kit::Rng& rng, const kit::Params& p, S shape) {
  const kit::Form form = kit::form(p);
  const bool contract = kit::in_contract(p);
  const std::string budget = p.word("budget", rng.one_in(6) ? "any" : "near", {"near", "any"});
  const std::string order = p.word("order", "", {"drawn", "up", "down", "equal"});
  if (!order.empty() && shape != S::ties && shape != S::small && shape != S::ends && shape != S::random)
    throw kit::Usage("order= is for the shapes ties, small, ends and random");
  const long long cap = kit::cap(p, most);
  long long n;
  if (p.has("n")) n = p.num("n", 0, INT_MIN, most);
  else if (shape == S::empty) n = rng.pick(-3, 0);
  else if (shape == S::cliffs) n = cap;
  else if (shape == S::buffer) n = rng.size(std::min(cap, 12LL));
  else n = rng.one_in(4) ? cap : rng.size(cap);
  if (shape == S::empty && n > 0) throw kit::Usage("shape=empty wants n of 0 or less");
  const Row a = row(rng, shape == S::buffer ? S::random : shape, order, (int)std::max(n, 0LL));
  long long k;
  if (budget == "any" || a.empty()) {
    k = value(rng, ENDS);
  } else {
    const std::vector<long long> c = least_by_parts(a, 0, (int)a.size() - 1, 0);
    const long long q = rng.pick(0, (long long)a.size());
    k = std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, c[(size_t)q] + rng.pick(-1, 1)));
  }
  kit::Writer w(rng, form);
  w.num(n).num(k).line();
  for (long long v : a) w.num(v);
  if (!contract && rng.one_in(8)) w.num(value(rng, SMALL));  // a number past the row, not read
  kit::Input in = w.done();
  if (!contract) {
    kit::cut(rng, in, 8);
    kit::spoil(rng, in, 5);
  }
  if (shape == S::buffer) kit::astride(rng, in);
  return in.text();
}

template <S shape>
std::string shaped_as(kit::Rng& rng, const kit::Params& p) {
  return shaped(rng, p, shape);
}

const kit::Task& task();

inline std::string gen(kit::Rng& rng, const kit::Params& p) { return kit::made(rng, p, task()); }


// The program's reading: n and k, then n values, a missing one 0; n of 0 or
// less reads no row.
inline std::string solve(const std::string& input) {
  kit::Numbers in(input);
  long long n = 0, k = 0;
  if (in.next(n)) in.next(k);
  if (n > 24) {
    std::fprintf(stderr, "dibbles_brute: it lists every subset of the row, so it takes rows of at most 24 values\n");
    std::exit(1);
  }
  Row a((size_t)std::max(n, 0LL), 0);
  for (long long& v : a)
    if (!in.next(v)) break;
  const std::vector<long long> c = least_by_subsets(a);
  int answer = 0;
  for (int q = 0; q <= (int)a.size(); q++)
    if (c[(size_t)q] <= k) answer = q;
  return std::to_string(answer);
}

// Inside the contract: n at most 2009 and the budget k, then exactly n values,
// none when n is 0 or less.
inline bool valid(const std::string& input) {
  std::vector<long long> v;
  if (!kit::contract_numbers(input, v) || v.size() < 2 || v[0] > most) return false;
  return (long long)v.size() == 2 + std::max(v[0], 0LL);
}

inline const kit::Task& task() {
  static const kit::Task t = [] {
    kit::Task t;
    static_cast<kit::Answer&>(t) = answer();
    t.summary = "n and the budget k, then the n values of the row";
    t.shapes = {
        {"ties", "values from -3 to 3 in an order (key order=)", true, shaped_as<S::ties>},
        {"small", "values from 0 to 20, likewise", true, shaped_as<S::small>},
        {"ends", "values at the 32-bit ends or anywhere in 32 bits, likewise", true, shaped_as<S::ends>},
        {"random", "values from -10^9 to 10^9, likewise", true, shaped_as<S::random>},
        {"chain", "a non-decreasing row with runs of ties", true, shaped_as<S::chain>},
        {"decreasing", "a strictly decreasing row: the longest split loops", true, shaped_as<S::decreasing>},
        {"equal", "one value throughout", true, shaped_as<S::equal>},
        {"ruler", "9 8 9 7 9 8 9 6 ..., scaled and shifted: a balanced decomposition", true, shaped_as<S::ruler>},
        {"cliffs", "n = max values at the 32-bit ends or next to them: the largest costs", true, shaped_as<S::cliffs>},
        {"empty", "n of 0 or less, and no row", true, shaped_as<S::empty>},
        {"buffer", "a row of up to 12 values with one token astride the 64 KiB buffer end", false,
         shaped_as<S::buffer>}};
    t.keys = {{"budget", "near: a least cost, or one more or less (drawn 5 times in 6); any: any 32-bit value"},
              {"order", "for ties, small, ends and random: drawn (as drawn), up, down or equal; one of them drawn"}};
    t.sizes = {8, 12, 40, 300, most};
    t.head = 2, t.count_at = 0, t.per_record = 1;
    t.gen = gen, t.solve = solve, t.valid = valid;
    return t;
  }();
  return t;
}

}  // namespace dibbles_kit
