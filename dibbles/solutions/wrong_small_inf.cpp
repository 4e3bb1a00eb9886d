// dibbles, wrong: the least costs start from a "cannot be met" of 10^9, below
// the costs of rows whose values lie far apart, so a least cost above it reads
// as 10^9 and fits a large budget.
// Task-file style: reads dibbles.in, writes dibbles.out.
// Otherwise right: each interval's least costs merged from its two parts.
#include <algorithm>
#include <cstdio>
#include <vector>

const long long INF = 1000000000;
static int n, k, a[2010];

static std::vector<long long> costs(int lo, int hi, long long level) {
  if (lo > hi) return {0};
  int p = lo;
  for (int i = lo; i <= hi; i++)
    if (a[i] < a[p]) p = i;
  std::vector<long long> l = costs(lo, p - 1, a[p]), r = costs(p + 1, hi, a[p]);
  std::vector<long long> c(l.size() + r.size(), INF);
  c[0] = 0;
  for (size_t x = 0; x < l.size(); x++)
    for (size_t y = 0; y < r.size(); y++) c[1 + x + y] = std::min(c[1 + x + y], l[x] + r[y] + a[p] - level);
  return c;
}

int main() {
  freopen("dibbles.in", "r", stdin);
  freopen("dibbles.out", "w", stdout);
  scanf("%d %d", &n, &k);
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  std::vector<long long> c = costs(0, n - 1, 0);
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (c[q] <= k) answer = q;
  printf("%d", answer);
}
