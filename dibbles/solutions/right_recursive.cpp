// A right dibbles solution that recurses down the row's decomposition: each
// call splits its stretch at the leftmost smallest value, solves the two parts
// and merges their least costs, holding its left part's costs in an array of
// its own on the stack. A sorted row of 2009 values goes 2009 calls deep, about
// 31 MiB of stack: more than a shell's 8 MiB, well within a judge's 64.
// Task files dibbles.in and dibbles.out. O(n^2).
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

static int n;
static long long a[2010];

// OUT[q], q from 0 to hi - lo + 1: the least cost of q positions of lo..hi
// below a split at value LEVEL.
static void solve(int lo, int hi, long long level, long long* out) {
  if (hi < lo) {
    out[0] = 0;
    return;
  }
  int p = lo;
  for (int i = lo; i <= hi; i++)
    if (a[i] < a[p]) p = i;
  long long left[2010];
  solve(lo, p - 1, a[p], left);
  std::vector<long long> right(hi - p + 1);
  solve(p + 1, hi, a[p], right.data());
  std::fill(out, out + (hi - lo + 2), LLONG_MAX);
  out[0] = 0;
  for (int x = 0; x <= p - lo; x++)
    for (int y = 0; y <= hi - p; y++) out[1 + x + y] = std::min(out[1 + x + y], left[x] + right[y] + a[p] - level);
}

int main() {
  FILE* in = freopen("dibbles.in", "r", stdin);
  FILE* out = freopen("dibbles.out", "w", stdout);
  long long k = 0;
  if (!in || !out || fscanf(in, "%d %lld", &n, &k) != 2 || n <= 0) return out && fprintf(out, "0\n") < 0;
  for (int i = 0; i < n; i++)
    if (fscanf(in, "%lld", &a[i]) != 1) a[i] = 0;
  static long long best[2011];
  solve(0, n - 1, 0, best);
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (best[q] <= k) answer = q;
  fprintf(out, "%d\n", answer);
  fclose(out);
}
