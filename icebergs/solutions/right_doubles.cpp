// A right icebergs solution, in standard-I/O style, on doubles: the stack pass,
// with each length taken as sqrt(dx * dx + dy * dy) in double and printed with
// %.10f. Its lengths differ from ours in the last bits now and then (ours round
// the exact sum of squares' root to 64 bits and then to a double), far inside
// the checker's 1e-6, so it passes by default and fails only with --exact. O(n).
#include <cmath>
#include <cstdio>
#include <vector>

int main() {
  int n;
  if (scanf("%d", &n) != 1 || n <= 0) return 0;
  std::vector<double> x(n), y(n), best(n);
  for (int i = 0; i < n && scanf("%lf %lf", &x[i], &y[i]) == 2; i++) {}
  // down: the icebergs higher than every one after them, highest first
  std::vector<int> down;
  down.reserve(n);
  down.push_back(0);
  best[0] = 0;
  for (int i = 1; i < n; i++) {
    double b = INFINITY;
    while (!down.empty()) {
      const int t = down.back();
      const double dx = x[i] - x[t], dy = y[i] - y[t], len = sqrt(dx * dx + dy * dy);
      b = fmin(b, fmax(best[t], len));
      if (y[t] > y[i]) break;
      down.pop_back();
    }
    best[i] = b;
    down.push_back(i);
  }
  printf("%.10f\n", best[n - 1]);
}
