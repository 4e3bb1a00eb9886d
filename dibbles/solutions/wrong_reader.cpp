// dibbles, wrong: a hand-made reader that skips blanks and line ends (CR too)
// but no tab, vertical tab or form feed, and knows no + sign: such a byte reads
// as an extra 0 and shifts the row.
// Standard-I/O style (getchar): reads standard input, writes standard output.
// Otherwise right: each interval's least costs merged from its two parts.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

static long long a[2010];

static long long read() {
  int c = getchar();
  while (c == ' ' || c == '\n' || c == '\r') c = getchar();
  bool neg = c == '-';
  if (neg) c = getchar();
  long long x = 0;
  while (c >= '0' && c <= '9') x = x * 10 + (c - '0'), c = getchar();
  return neg ? -x : x;
}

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
  long long n = read(), k = read();
  if (n <= 0 || n > 2009) return puts("0"), 0;
  for (int i = 0; i < n; i++) a[i] = read();
  std::vector<long long> c = costs(0, (int)n - 1, 0);
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (c[q] <= k) answer = q;
  printf("%d\n", answer);
}
