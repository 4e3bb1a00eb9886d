// dibbles, wrong: too slow. The recursion over intervals and quotas keeps no
// memo. On a chain each call makes one call below, so sorted and strictly
// decreasing rows stay quadratic, but a balanced decomposition (the ruler row
// 9 8 9 7 9 8 9 6 ...) recomputes every part for every share: exponential,
// seconds at 127 values.
// Standard-I/O style: reads standard input, writes standard output.
#include <algorithm>
#include <cstdio>

const long long INF = (long long)4e18;
static int n, k, a[2010], piv[2010][2010];  // piv[lo][hi]: the leftmost smallest of lo..hi

static long long best(int lo, int hi, int quota, long long level) {
  if (quota == 0) return 0;
  if (quota < 0 || quota > hi - lo + 1) return INF;
  const int p = piv[lo][hi];
  long long b = INF;
  // only the shares both parts can take
  for (int left = std::max(0, quota - 1 - (hi - p)); left <= std::min(p - lo, quota - 1); left++)
    b = std::min(b, best(lo, p - 1, left, a[p]) + best(p + 1, hi, quota - 1 - left, a[p]) + a[p] - level);
  return b;
}

int main() {
  scanf("%d %d", &n, &k);
  for (int i = 0; i < n; i++) scanf("%d", &a[i]);
  for (int lo = 0; lo < n; lo++)
    for (int hi = lo, p = lo; hi < n; hi++) {
      if (a[hi] < a[p]) p = hi;
      piv[lo][hi] = p;
    }
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (best(0, n - 1, q, 0) <= k) answer = q;
  printf("%d\n", answer);
}
