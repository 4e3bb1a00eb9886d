// dibbles, wrong: the scan over the quotas ends one short, at n - 1, so a budget
// that covers the whole row gives n - 1.
// Task-file style: reads dibbles.in, writes dibbles.out.
// Otherwise right: each interval's least costs merged from its two parts.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

static long long a[2010];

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
  freopen("dibbles.in", "r", stdin);
  freopen("dibbles.out", "w", stdout);
  int n = 0;
  long long k = 0;
  scanf("%d %lld", &n, &k);
  n = std::max(n, 0);  // an n of 0 or less is an empty row
  for (int i = 0; i < n; i++) scanf("%lld", &a[i]);
  std::vector<long long> c = costs(0, n - 1, 0);
  int answer = 0;
  for (int q = 0; q < n; q++)
    if (c[q] <= k) answer = q;
  printf("%d", answer);
}
