// A wrong icebergs solution, in task-file style: right answers, but it tries
// every jump t < i with a running maximum of the heights between, in O(n^2)
// time, which at 131072 icebergs takes far beyond the time limit.
#include <cmath>
#include <cstdio>
#include <vector>

int main() {
  if (!freopen("icebergs.in", "r", stdin) || !freopen("icebergs.out", "w", stdout)) return 1;
  int n;
  if (scanf("%d", &n) != 1 || n <= 0) return 0;
  std::vector<long long> x(n), y(n);
  for (int i = 0; i < n && scanf("%lld %lld", &x[i], &y[i]) == 2; i++) {}
  std::vector<double> dp(n, 1e20);
  dp[0] = 0;
  for (int i = 1; i < n; i++) {
    long long high = y[i - 1];  // the highest iceberg strictly between t and i
    dp[i] = std::max(dp[i - 1], std::hypot((double)(x[i] - x[i - 1]), (double)(y[i] - y[i - 1])));
    for (int t = i - 2; t >= 0; t--) {
      if (high < y[t] && high <= y[i])
        dp[i] = std::min(dp[i], std::max(dp[t], std::hypot((double)(x[i] - x[t]), (double)(y[i] - y[t]))));
      if (y[t] > high) high = y[t];
    }
  }
  printf("%.10f\n", dp[n - 1]);
}
