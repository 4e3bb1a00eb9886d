// A deliberately wrong brivane, standard-I/O style (scanf, printf): right
// answers, quadratic time. Whether the ship could both end and begin at the hit
// cell is found by walking every position of the ship along the line and every
// cell of each, which is instant on small boards and takes ages on a board and
// a ship of a million cells or more.
#include <algorithm>
#include <cstdio>
#include <utility>

long long len;

// Among the positions of the ship along a line of n cells, is there one that
// ends at p and one that begins at p? Each position is checked cell by cell.
long long both(long long p, long long n) {
  bool ends = false, begins = false;
  for (long long start = 1; start + len - 1 <= n; start++) {
    bool on_line = true, covers = false;
    for (long long cell = start; cell < start + len; cell++) {
      if (cell < 1 || cell > n) on_line = false;
      if (cell == p) covers = true;
    }
    if (on_line && covers && start + len - 1 == p) ends = true;
    if (on_line && covers && start == p) begins = true;
  }
  return ends && begins;
}

int main() {
  long long rows, cols, hr, hc;
  scanf("%lld %lld %lld %lld %lld", &rows, &cols, &hr, &hc, &len);
  if (rows > cols) std::swap(rows, cols), std::swap(hr, hc);
  long long ans;
  if (len == 1) ans = 0;
  else if (len > rows) ans = len == cols || hc == 1 || hc == cols ? len - 1 : len;
  else if ((hr == 1 || hr == rows) && (hc == 1 || hc == cols)) ans = len;
  else if (hr == 1 || hr == rows) ans = len + both(hc, cols);
  else if (hc == 1 || hc == cols) ans = len + both(hr, rows);
  else ans = len + std::min((len < rows) + both(hc, cols), (len < cols) + both(hr, rows));
  printf("%lld\n", ans);
}
