// A deliberately wrong brivane, standard-I/O style (iostream): 32-bit
// arithmetic. Whether the ship could begin at the hit cell is asked as "does
// its last cell p + len - 1 stay on the line", a sum that leaves the int range
// when the board and the ship are both near 2^31 cells long, and then wraps
// to a negative number that seems to fit.
#include <algorithm>
#include <iostream>
#include <utility>

int len;

bool ends_at(int p) { return p - len + 1 >= 1; }
bool begins_at(int p, int n) { return p + len - 1 <= n; }
int both(int p, int n) { return ends_at(p) && begins_at(p, n); }

int main() {
  int rows, cols, hr, hc;
  std::cin >> rows >> cols >> hr >> hc >> len;
  if (rows > cols) std::swap(rows, cols), std::swap(hr, hc);
  int ans;
  if (len == 1) {
    ans = 0;
  } else if (len > rows) {
    ans = len == cols || hc == 1 || hc == cols ? len - 1 : len;
  } else {
    const bool ce = hr == 1 || hr == rows, re = hc == 1 || hc == cols;
    if (ce && re) ans = len;
    else if (ce) ans = len + both(hc, cols);
    else if (re) ans = len + both(hr, rows);
    else ans = len + std::min((len < rows) + both(hc, cols), (len < cols) + both(hr, rows));
  }
  std::cout << ans << "\n";
}
