// Brute-force check of dibbles: the oracle finds the parent of every position
// by splitting the row at its leftmost smallest values, lists every subset of
// positions, keeps the closed ones (each holds the parent of each of its
// positions), takes the least cost of each size and the largest size that fits
// the budget. On every closed selection it also checks that the cost equals the
// value of its leftmost position plus every rise between chosen neighbours.
// Rows of up to 12 values: ties, negative values, both ends of the 32-bit range,
// monotone and all-equal rows; budgets on, just under and just over a least cost.
// Numbers come with plus signs, leading zeros and CR line ends, and now and then
// a token ends the input (not a number, out of range, or 20 digits long) or the
// file ends early: what is missing stays 0. Some files hold a number past the row.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "judge.hpp"

typedef std::vector<long long> Row;

static void split(const Row& a, int lo, int hi, int up, std::vector<int>& parent) {
  if (hi < lo) return;
  int p = lo;
  for (int i = lo; i <= hi; i++)
    if (a[i] < a[p]) p = i;
  parent[p] = up;
  split(a, lo, p - 1, p, parent);
  split(a, p + 1, hi, p, parent);
}

// least[q]: the least cost of a closed selection of q positions.
static std::vector<long long> least(const Row& a) {
  const int n = (int)a.size();
  std::vector<int> parent(n);
  split(a, 0, n - 1, -1, parent);
  std::vector<long long> best(n + 1, LLONG_MAX);
  for (unsigned mask = 0; mask < 1u << n; mask++) {
    long long cost = 0, walk = 0;
    int size = 0, last = -1;
    bool closed = true;
    for (int i = 0; i < n; i++) {
      if (!(mask >> i & 1)) continue;
      if (parent[i] >= 0 && !(mask >> parent[i] & 1)) closed = false;
      cost += a[i] - (parent[i] < 0 ? 0 : a[parent[i]]);
      walk += last < 0 ? a[i] : std::max(0LL, a[i] - a[last]);
      last = i, size++;
    }
    if (!closed) continue;
    if (cost != walk) {
      std::printf("ORACLE: a closed selection costs %lld but its walk gives %lld\n", cost, walk);
      std::exit(3);
    }
    best[size] = std::min(best[size], cost);
  }
  return best;
}

static long long value(judge::Rng& rng, int shape) {
  switch (shape) {
    case 0: return rng.pick(-3, 3);  // many ties
    case 1: return rng.pick(0, 20);
    case 2: return rng.pick(0, 2) == 0 ? (rng.pick(0, 1) ? INT_MIN : INT_MAX) : rng.pick(INT_MIN, INT_MAX);
    default: return rng.pick(-1000000000, 1000000000);
  }
}

static std::string gen(judge::Rng& rng) {
  const int n = rng.pick(0, 15) == 0 ? (int)rng.pick(-3, 0) : (int)rng.pick(1, 12);
  Row a(std::max(n, 0));
  const int shape = (int)rng.pick(0, 3), order = (int)rng.pick(0, 4);
  for (long long& v : a) v = value(rng, shape);
  if (order == 1) std::sort(a.begin(), a.end());                  // non-decreasing
  if (order == 2) std::sort(a.begin(), a.end(), std::greater<>());  // non-increasing
  if (order == 3) std::fill(a.begin(), a.end(), a.empty() ? 0 : a[0]);
  long long k;
  if (rng.pick(0, 5) == 0 || a.empty()) {
    k = value(rng, 2);
  } else {
    std::vector<long long> c = least(a);
    const long long q = rng.pick(0, (long long)a.size());  // one draw a statement: the order is then fixed
    k = c[q] + rng.pick(-1, 1);
    k = std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, k));
  }
  std::vector<std::string> t = {judge::spelled(rng, n), judge::spelled(rng, k)};
  for (long long v : a) t.push_back(judge::spelled(rng, v));
  if (rng.pick(0, 7) == 0) t.resize(rng.pick(0, (long long)t.size()));  // the file ends early
  else if (rng.pick(0, 7) == 0) t.push_back(judge::spelled(rng, value(rng, 1)));  // a number past the row, not read
  judge::spoil(rng, t, 5);
  return judge::joined(rng, t);
}

static std::string solve(const std::string& input) {
  judge::Numbers in(input);
  long long n = 0, k = 0;
  if (in.next(n)) in.next(k);
  Row a(std::max(n, 0LL), 0);
  for (long long& v : a)
    if (!in.next(v)) break;
  std::vector<long long> c = least(a);
  int answer = 0;
  for (int q = 0; q <= (int)a.size(); q++)
    if (c[q] <= k) answer = q;
  return std::to_string(answer);
}

// Inside the contract: n at most 2009 and the budget k, then exactly n values,
// none when n is 0 or less.
static bool valid(const std::string& input) {
  std::vector<long long> v;
  if (!judge::contract_numbers(input, v) || v.size() < 2 || v[0] > 2009) return false;
  return (long long)v.size() == 2 + std::max(v[0], 0LL);
}

int main(int argc, char** argv) { return judge::seeded_main(argc, argv, "dibbles", gen, solve, valid); }
