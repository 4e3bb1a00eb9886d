// A deliberately wrong brivane, standard-I/O style (scanf from standard input,
// printf to standard output): the case analysis without the normalisation, so
// a board with more rows than columns is taken as it stands and its two axes
// are mixed up. Right on every board with rows <= cols.
#include <algorithm>
#include <cstdio>

int main() {
  long long rows, cols, hr, hc, len;
  if (scanf("%lld %lld %lld %lld %lld", &rows, &cols, &hr, &hc, &len) != 5) return 1;
  auto both = [&](long long p, long long n) -> long long { return len <= p && len <= n - p + 1; };
  long long ans;
  if (len == 1)
    ans = 0;
  else if (len > rows)
    ans = len == cols || hc == 1 || hc == cols ? len - 1 : len;
  else {
    bool col_end = hr == 1 || hr == rows, row_end = hc == 1 || hc == cols;
    if (col_end && row_end) ans = len;
    else if (col_end) ans = len + both(hc, cols);
    else if (row_end) ans = len + both(hr, rows);
    else ans = len + std::min((len < rows) + both(hc, cols), (len < cols) + both(hr, rows));
  }
  printf("%lld\n", ans);
}
