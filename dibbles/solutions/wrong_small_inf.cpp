// dibbles, wrong: "cannot be met" is 10^9, below the least costs of rows whose
// values lie far apart: a least cost above it never replaces the mark, so it
// reads as 10^9, and a large budget fits too much.
// Task-file style: reads dibbles.in, writes dibbles.out.
// Otherwise right: a memo over (pivot, quota), since every interval of the
// decomposition has its own pivot, with a table of the leftmost smallest values.
#include <algorithm>
#include <cstdio>

const long long INF = 1000000000;
static int n, k, a[2010], piv[2010][2010];
static long long dp[2010][2010];
static bool done[2010][2010];

static long long best(int lo, int hi, int quota, long long level) {
  if (quota == 0) return 0;
  if (lo > hi || quota > hi - lo + 1) return INF;
  const int p = piv[lo][hi];
  if (done[p][quota]) return dp[p][quota];
  long long b = INF;
  for (int left = std::max(0, quota - 1 - (hi - p)); left <= std::min(p - lo, quota - 1); left++)
    b = std::min(b, best(lo, p - 1, left, a[p]) + best(p + 1, hi, quota - 1 - left, a[p]) + a[p] - level);
  done[p][quota] = true;
  return dp[p][quota] = b;
}

int main() {
  freopen("dibbles.in", "r", stdin);
  freopen("dibbles.out", "w", stdout);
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
  printf("%d", answer);
}
