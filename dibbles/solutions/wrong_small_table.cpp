// dibbles, wrong: its tables hold rows of 2000 values, fewer than the 2009 the
// statement allows, and it keeps the first 2000 values of a longer row.
// Otherwise right: each interval's least costs merged from its two parts.
// Standard input and output.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

const int cap = 2000;
long long a[cap];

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
  long long n = 0, k = 0;
  if (scanf("%lld %lld", &n, &k) != 2) return 0;
  n = std::max(0LL, std::min(n, (long long)cap));
  for (int i = 0; i < n; i++) scanf("%lld", &a[i]);
  const std::vector<long long> c = costs(0, (int)n - 1, 0);
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (c[q] <= k) answer = q;
  printf("%d", answer);
}
