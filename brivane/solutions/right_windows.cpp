// A correct brivane, standard-I/O style (scanf, printf), written from the game
// rather than from the case analysis: it counts the positions of the ship
// along the hit row and the hit column and charges the misses from them. Along
// one line only, a second position costs one miss. When both lines hold a
// position, the first miss is sure, and then settling one line first costs a
// miss more when the other line holds a second position, and another when the
// first line lets the ship both end and begin at the hit cell; the cheaper
// order wins. No normalisation of the board; 64-bit arithmetic; constant time.
#include <algorithm>
#include <cstdio>

long long len;

// The positions of a ship of len cells along a line of n cells that cover p.
long long windows(long long n, long long p) {
  if (len > n) return 0;
  return std::min(std::min(p, n - p + 1), std::min(len, n - len + 1));
}

long long both_ways(long long n, long long p) { return len <= p && len <= n - p + 1; }

int main() {
  long long rows, cols, hr, hc;
  if (scanf("%lld %lld %lld %lld %lld", &rows, &cols, &hr, &hc, &len) != 5) return 1;
  long long misses = 0;
  if (len > 1) {
    const long long along_row = windows(cols, hc), along_col = windows(rows, hr);
    if (along_row == 0 || along_col == 0)
      misses = along_row + along_col >= 2;
    else
      misses = 1 + std::min((along_col >= 2) + both_ways(cols, hc), (along_row >= 2) + both_ways(rows, hr));
  }
  printf("%lld\n", len > 1 ? len - 1 + misses : 0);
}
