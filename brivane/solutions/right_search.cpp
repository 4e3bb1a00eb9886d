// A correct brivane, task-file style (brivane.in to brivane.out), by a game
// search: every order of shots against every answer, on a small board that
// stands in for the real one. Along each line the game depends only on whether
// the line holds no position of the ship, one, several, or a position ending
// and one beginning at the hit cell; each is represented by the arms of a ship
// of 3 cells (nothing, one cell each way, two and one, two each way), so a
// ship longer than 3 is played as one of 3 and the extra hits are added back.
// A ship of 3 cells or fewer is played as it lies. At most 9 cells and 6
// positions: the search is instant on any board.
#include <algorithm>
#include <cstdio>
#include <vector>

typedef unsigned mask;
std::vector<mask> pos;  // each position of the ship, as its cells

// The most shots still needed when the positions in ALIVE remain and the cells
// in SHOT have been shot; a position is over once all its cells are shot.
int worst(mask alive, mask shot) {
  mask left = 0;
  for (size_t i = 0; i < pos.size(); i++)
    if ((alive >> i & 1) && (pos[i] & ~shot)) left |= 1u << i;
  if (!left) return 0;
  mask cells = 0;
  for (size_t i = 0; i < pos.size(); i++)
    if (left >> i & 1) cells |= pos[i];
  int best = 1 << 20;
  for (int c = 0; c < 32; c++) {
    if (!(cells >> c & 1) || (shot >> c & 1)) continue;
    mask hit = 0, miss = 0;
    for (size_t i = 0; i < pos.size(); i++)
      if (left >> i & 1) (pos[i] >> c & 1 ? hit : miss) |= 1u << i;
    int w = 0;
    if (hit) w = std::max(w, worst(hit, shot | 1u << c));
    if (miss) w = std::max(w, worst(miss, shot | 1u << c));
    best = std::min(best, 1 + w);
  }
  return best;
}

// The arms of a line: the cells before and after the hit that a ship of len
// could use, at most len - 1 each way; for len > 3, the stand-in arms of a ship of 3.
void arms(long long len, long long p, long long n, int& before, int& after) {
  long long b = std::min(p - 1, len - 1), a = std::min(n - p, len - 1);
  if (len > 3) {
    const long long windows = b + a - len + 2;
    if (windows <= 0) b = 0, a = 0;
    else if (windows == 1) b = 1, a = 1;
    else if (b == len - 1 && a == len - 1) b = 2, a = 2;
    else b = 2, a = 1;
  }
  before = (int)b, after = (int)a;
}

int main() {
  freopen("brivane.in", "r", stdin);
  freopen("brivane.out", "w", stdout);
  long long rows, cols, hr, hc, len;
  if (scanf("%lld %lld %lld %lld %lld", &rows, &cols, &hr, &hc, &len) != 5) return 1;
  if (len == 1) return printf("0\n"), 0;
  const int k = (int)std::min(len, 3LL);
  int left, right, up, down;
  arms(len, hc, cols, left, right);
  arms(len, hr, rows, up, down);
  // Cells: 0 the hit, then the row's from left to right, then the column's.
  auto row_cell = [&](int d) { return d == 0 ? 0 : d < 0 ? -d : left + d; };
  auto col_cell = [&](int d) { return d == 0 ? 0 : d < 0 ? left + right - d : left + right + up + d; };
  for (int s = -left; s + k - 1 <= right; s++)
    if (s <= 0 && s + k - 1 >= 0) {
      mask m = 0;
      for (int d = s; d < s + k; d++) m |= 1u << row_cell(d);
      pos.push_back(m);
    }
  for (int s = -up; s + k - 1 <= down; s++)
    if (s <= 0 && s + k - 1 >= 0) {
      mask m = 0;
      for (int d = s; d < s + k; d++) m |= 1u << col_cell(d);
      pos.push_back(m);
    }
  const int shots = worst((1u << pos.size()) - 1, 1u);
  printf("%lld\n", shots + (len - k));
}
