// dibbles, wrong: too slow. A memo over intervals and quotas whose split loop
// tries every share of the left part, also those the right part cannot take:
// cubic on a strictly decreasing row, whose left parts hold all but one value,
// some seconds at 2009 values.
// Task-file style: reads dibbles.in, writes dibbles.out.
#include <algorithm>
#include <cstdio>
#include <vector>

const long long INF = (long long)4e18;
static int n, k, a[2010];
static std::vector<int> piv;             // piv[lo * n + hi]: the leftmost smallest of lo..hi
static std::vector<std::vector<long long>> memo;  // memo[lo * n + hi][quota]

static long long best(int lo, int hi, int quota, long long level) {
  if (quota < 0) return INF;
  if (lo > hi) return quota ? INF : 0;
  if (quota > hi - lo + 1) return INF;
  std::vector<long long>& m = memo[(size_t)lo * n + hi];
  if (m.empty()) m.assign(hi - lo + 2, -1);
  if (m[quota] >= 0) return m[quota];
  if (quota == 0) return m[quota] = 0;
  const int p = piv[(size_t)lo * n + hi];
  long long b = INF;
  for (int left = 0; left <= p - lo; left++) {
    long long l = best(lo, p - 1, left, a[p]), r = best(p + 1, hi, quota - 1 - left, a[p]);
    if (l < INF && r < INF) b = std::min(b, l + r + a[p] - level);
  }
  return m[quota] = b;
}

int main() {
  freopen("dibbles.in", "r", stdin);
  freopen("dibbles.out", "w", stdout);
  scanf("%d %d", &n, &k);
  if (n <= 0) return printf("0"), 0;
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  piv.assign((size_t)n * n, 0);
  memo.assign((size_t)n * n, {});
  for (int lo = 0; lo < n; lo++)
    for (int hi = lo, p = lo; hi < n; hi++) {
      if (a[hi] < a[p]) p = hi;
      piv[(size_t)lo * n + hi] = p;
    }
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (best(0, n - 1, q, 0) <= k) answer = q;
  printf("%d", answer);
}
