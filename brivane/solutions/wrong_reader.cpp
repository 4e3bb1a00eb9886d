// A deliberately wrong brivane, task-file style (brivane.in to brivane.out) with
// a hand-made reader for speed: it skips blanks and line ends only, so a tab,
// a vertical tab or a form feed between the numbers, or a + sign, stops it and
// the values it has not read count as 0. Right on plainly spelled input.
#include <algorithm>
#include <cstdio>
#include <utility>

static long long read_int() {
  int c = getchar();
  while (c == ' ' || c == '\n' || c == '\r') c = getchar();
  bool neg = c == '-';
  if (neg) c = getchar();
  long long v = 0;
  while (c >= '0' && c <= '9') v = v * 10 + (c - '0'), c = getchar();
  return neg ? -v : v;
}

int main() {
  freopen("brivane.in", "r", stdin);
  freopen("brivane.out", "w", stdout);
  long long rows = read_int(), cols = read_int(), hr = read_int(), hc = read_int(), len = read_int();
  if (rows > cols) std::swap(rows, cols), std::swap(hr, hc);
  auto both = [&](long long p, long long n) -> long long { return len <= p && len <= n - p + 1; };
  long long ans;
  if (len == 1) ans = 0;
  else if (len > rows) ans = len == cols || hc == 1 || hc == cols ? len - 1 : len;
  else if ((hr == 1 || hr == rows) && (hc == 1 || hc == cols)) ans = len;
  else if (hr == 1 || hr == rows) ans = len + both(hc, cols);
  else if (hc == 1 || hc == cols) ans = len + both(hr, rows);
  else ans = len + std::min((len < rows) + both(hc, cols), (len < cols) + both(hr, rows));
  printf("%lld\n", ans);
}
