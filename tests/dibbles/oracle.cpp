// Brute-force check of dibbles: the oracle finds the parent of every position
// by splitting the row at its leftmost smallest values, lists every subset of
// positions, keeps the closed ones (each holds the parent of each of its
// positions), takes the least cost of each size and the largest size that fits
// the budget. On every closed selection it also checks that the cost equals the
// value of its leftmost position plus every rise between chosen neighbours.
// Rows of up to 12 values: ties, negative values, both ends of the 32-bit range,
// monotone and all-equal rows; budgets on, just under and just over a least cost.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>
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

static long long pick(std::mt19937_64& rng, long long lo, long long hi) {
  return std::uniform_int_distribution<long long>(lo, hi)(rng);
}

static long long value(std::mt19937_64& rng, int shape) {
  switch (shape) {
    case 0: return pick(rng, -3, 3);  // many ties
    case 1: return pick(rng, 0, 20);
    case 2: return pick(rng, 0, 2) == 0 ? (pick(rng, 0, 1) ? INT_MIN : INT_MAX) : pick(rng, INT_MIN, INT_MAX);
    default: return pick(rng, -1000000000, 1000000000);
  }
}

static std::string gen(std::mt19937_64& rng) {
  const int n = pick(rng, 0, 15) == 0 ? (int)pick(rng, -3, 0) : (int)pick(rng, 1, 12);
  Row a(std::max(n, 0));
  const int shape = (int)pick(rng, 0, 3), order = (int)pick(rng, 0, 4);
  for (long long& v : a) v = value(rng, shape);
  if (order == 1) std::sort(a.begin(), a.end());                  // non-decreasing
  if (order == 2) std::sort(a.begin(), a.end(), std::greater<>());  // non-increasing
  if (order == 3) std::fill(a.begin(), a.end(), a.empty() ? 0 : a[0]);
  long long k;
  if (pick(rng, 0, 5) == 0 || a.empty()) {
    k = value(rng, 2);
  } else {
    std::vector<long long> c = least(a);
    k = c[pick(rng, 0, (long long)a.size())] + pick(rng, -1, 1);
    k = std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, k));
  }
  std::ostringstream s;
  s << n << (pick(rng, 0, 1) ? "\n" : " ") << k << "\n";
  for (long long v : a) s << v << (pick(rng, 0, 5) ? " " : "\r\n");
  return s.str();
}

static std::string solve(const std::string& input) {
  std::istringstream in(input);
  long long n, k;
  in >> n >> k;
  Row a(std::max(n, 0LL));
  for (long long& v : a) in >> v;
  std::vector<long long> c = least(a);
  int answer = 0;
  for (int q = 0; q <= (int)a.size(); q++)
    if (c[q] <= k) answer = q;
  return std::to_string(answer);
}

int main(int argc, char** argv) { return judge::seeded_main(argc, argv, "dibbles", gen, solve); }
