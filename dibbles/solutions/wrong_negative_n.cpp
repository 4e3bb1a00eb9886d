// dibbles, wrong: sizes its row by n as read, so a negative n (an empty row,
// whose answer is 0) asks for a vector of some 2^64 values and the program
// dies of the exception.
// Task-file style: reads dibbles.in, writes dibbles.out.
// Otherwise right: each interval's least costs merged from its two parts.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

static std::vector<long long> costs(const std::vector<int>& a, int lo, int hi, long long level) {
  if (lo > hi) return {0};
  int p = lo;
  for (int i = lo; i <= hi; i++)
    if (a[i] < a[p]) p = i;
  std::vector<long long> l = costs(a, lo, p - 1, a[p]), r = costs(a, p + 1, hi, a[p]);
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
  std::vector<int> a(n);
  for (int& v : a) scanf("%d", &v);
  std::vector<long long> c = costs(a, 0, n - 1, 0);
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (c[q] <= k) answer = q;
  printf("%d", answer);
}
