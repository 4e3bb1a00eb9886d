// A deliberately wrong brivane, task-file style (brivane.in to brivane.out):
// it marks the cells of the hit row and column that some position of the ship
// covers in tables of 2^21 cells and counts the positions from them. It stops
// at its tables' end, so on a board wider than that, with the ship reaching
// past it, the positions beyond are lost and the count comes out too small.
#include <algorithm>
#include <cstdio>

const int N = 1 << 21;
char row_cell[N], col_cell[N];
long long rows, cols, hr, hc, len;

// Marks the cells within len - 1 of p on a line of n cells; the positions of
// the ship there are the marked cells less len - 1, when they hold one at all.
long long positions(char* cell, long long p, long long n) {
  long long marked = 0;
  for (long long i = std::max(1LL, p - len + 1); i <= std::min(n, p + len - 1) && i < N; i++) cell[i] = 1, marked++;
  return std::max(0LL, marked - len + 1);
}

int main() {
  freopen("brivane.in", "r", stdin);
  freopen("brivane.out", "w", stdout);
  scanf("%lld %lld %lld %lld %lld", &rows, &cols, &hr, &hc, &len);
  if (len == 1) return printf("0\n"), 0;
  const long long along_row = positions(row_cell, hc, cols), along_col = positions(col_cell, hr, rows);
  // Along one line only, a second position costs one miss.
  long long misses;
  if (along_row == 0 || along_col == 0) {
    misses = along_row + along_col >= 2;
  } else {
    const long long row_both = len <= hc && len <= cols - hc + 1, col_both = len <= hr && len <= rows - hr + 1;
    misses = 1 + std::min((along_col >= 2) + row_both, (along_row >= 2) + col_both);
  }
  printf("%lld\n", len - 1 + misses);
}
