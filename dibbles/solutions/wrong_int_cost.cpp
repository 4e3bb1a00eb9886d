// dibbles, wrong: a position's cost, its value minus its parent's, is taken in
// 32 bits, so 2147483647 above -2147483648 wraps to -1. Sums are 64-bit.
// Standard-I/O style: reads standard input, writes standard output.
// Otherwise right: each interval's least costs merged from its two parts.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

static int a[2010];

static std::vector<long long> costs(int lo, int hi, int level) {
  if (lo > hi) return {0};
  int p = lo;
  for (int i = lo; i <= hi; i++)
    if (a[i] < a[p]) p = i;
  std::vector<long long> l = costs(lo, p - 1, a[p]), r = costs(p + 1, hi, a[p]);
  std::vector<long long> c(l.size() + r.size(), LLONG_MAX);
  c[0] = 0;
  int own = a[p] - level;
  for (size_t x = 0; x < l.size(); x++)
    for (size_t y = 0; y < r.size(); y++) c[1 + x + y] = std::min(c[1 + x + y], l[x] + r[y] + own);
  return c;
}

int main() {
  int n = 0, k = 0;
  if (scanf("%d %d", &n, &k) != 2 || n <= 0) return puts("0"), 0;
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  std::vector<long long> c = costs(0, n - 1, 0);
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (c[q] <= k) answer = q;
  printf("%d\n", answer);
}
