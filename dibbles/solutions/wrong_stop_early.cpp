// dibbles, wrong: the scan over the quotas stops at the first that does not
// fit. Past the quota 1 the least costs never fall, but the quota 0 costs 0:
// a negative budget that the row's negative smallest value fits gives 0 here.
// Standard-I/O style (iostream): reads standard input, writes standard output.
// Otherwise right: each interval's least costs merged from its two parts.
#include <algorithm>
#include <climits>
#include <iostream>
#include <vector>

static std::vector<long long> a;

static std::vector<long long> costs(int lo, int hi, long long level) {
  if (lo > hi) return {0};
  int p = lo;
  for (int i = lo; i <= hi; i++)
    if (a[i] < a[p]) p = i;
  std::vector<long long> l = costs(lo, p - 1, a[p]), r = costs(p + 1, hi, a[p]);
  std::vector<long long> c(l.size() + r.size(), LLONG_MAX);
  c[0] = 0;
  for (size_t x = 0; x < l.size(); x++)
    for (size_t y = 0; y < r.size(); y++) c[1 + x + y] = std::min(c[1 + x + y], l[x] + r[y] + a[p] - level);
  return c;
}

int main() {
  std::ios::sync_with_stdio(false);
  long long n = 0, k = 0;
  std::cin >> n >> k;
  if (n < 0) n = 0;
  a.resize(n);
  for (auto& v : a) std::cin >> v;
  std::vector<long long> c = costs(0, (int)n - 1, 0);
  int answer = 0;
  for (int q = 0; q <= n && c[q] <= k; q++) answer = q;
  std::cout << answer << "\n";
}
