// A deliberately wrong brivane, task-file style (brivane.in to brivane.out):
// an off-by-one in a bound. The test whether the ship could both end and begin
// at the hit cell uses < where the ends of the line are allowed, so a ship that
// would just reach the edge is taken not to fit there.
#include <algorithm>
#include <cstdio>
#include <utility>

int rows, cols, hr, hc, len;

// Can a ship along a line of n cells end at p, and also begin there?
int both(long long p, long long n) { return len < p && len < n - p + 1; }

int main() {
  freopen("brivane.in", "r", stdin);
  freopen("brivane.out", "w", stdout);
  scanf("%d %d %d %d %d", &rows, &cols, &hr, &hc, &len);
  if (rows > cols) std::swap(rows, cols), std::swap(hr, hc);
  long long ans;
  if (len == 1) ans = 0;
  else if (len > rows) ans = len == cols || hc == 1 || hc == cols ? len - 1 : len;
  else {
    bool ce = hr == 1 || hr == rows, re = hc == 1 || hc == cols;
    if (ce && re) ans = len;
    else if (ce) ans = len + both(hc, cols);
    else if (re) ans = len + both(hr, rows);
    else ans = len + std::min((len < rows) + both(hc, cols), (len < cols) + both(hr, rows));
  }
  printf("%lld\n", ans);
  return 0;
}
