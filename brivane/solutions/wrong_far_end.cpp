// A wrong brivane, standard input and output: when the ship is longer than the
// short side it can lie along the hit cell's row only, and one position is left
// when the hit cell is at an end of that row; it tests the first end only and
// takes a hit in the row's last cell for one inside.
#include <algorithm>
#include <cstdio>
#include <utility>

long long rows, cols, hr, hc, len;

// Can a ship along a line of n cells end at p, and also begin there?
int both(long long p, long long n) { return len <= p && len <= n - p + 1; }

int main() {
  scanf("%lld %lld %lld %lld %lld", &rows, &cols, &hr, &hc, &len);
  if (rows > cols) std::swap(rows, cols), std::swap(hr, hc);
  long long ans;
  if (len == 1) ans = 0;
  else if (len > rows) ans = len == cols || hc == 1 ? len - 1 : len;
  else {
    const bool ce = hr == 1 || hr == rows, re = hc == 1 || hc == cols;
    if (ce && re) ans = len;
    else if (ce) ans = len + both(hc, cols);
    else if (re) ans = len + both(hr, rows);
    else ans = len + std::min((len < rows) + both(hc, cols), (len < cols) + both(hr, rows));
  }
  printf("%lld\n", ans);
}
