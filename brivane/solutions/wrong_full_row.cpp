// A deliberately wrong brivane, task-file style (brivane.in to brivane.out): a
// missed case. A ship too long for a column lies along the hit row, and one
// position is left when the hit is at an end of the row; the case of a ship
// that fills the whole row, also a single position, is forgotten.
#include <algorithm>
#include <cstdio>
#include <utility>

int main() {
  freopen("brivane.in", "r", stdin);
  freopen("brivane.out", "w", stdout);
  long long r, c, x, y, k;
  scanf("%lld%lld%lld%lld%lld", &r, &c, &x, &y, &k);
  if (r > c) std::swap(r, c), std::swap(x, y);
  auto fits = [&](long long p, long long n) -> long long { return k <= p && k <= n - p + 1; };
  long long res;
  if (k == 1) res = 0;
  else if (k > r) res = y == 1 || y == c ? k - 1 : k;
  else if ((x == 1 || x == r) && (y == 1 || y == c)) res = k;
  else if (x == 1 || x == r) res = k + fits(y, c);
  else if (y == 1 || y == c) res = k + fits(x, r);
  else res = k + std::min((k < r) + fits(y, c), (k < c) + fits(x, r));
  printf("%lld\n", res);
}
