// A wrong icebergs solution, in task-file style: the squares are 64-bit, but
// their sum is too, and two differences of -2^31 (from (0, 0) to (-2147483648,
// -2147483648), say) make 2^63, which wraps to a negative number whose root is
// NaN; the jump then counts as no longer than the route before it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main() {
  if (!freopen("icebergs.in", "r", stdin) || !freopen("icebergs.out", "w", stdout)) return 1;
  int n;
  if (scanf("%d", &n) != 1 || n <= 0) return 0;
  std::vector<int> x(n), y(n);
  for (int i = 0; i < n && scanf("%d %d", &x[i], &y[i]) == 2; i++) {}
  std::vector<double> dp(n, 1e20);
  dp[0] = 0;
  std::vector<int> st = {0};
  for (int i = 1; i < n; i++) {
    while (!st.empty()) {
      int t = st.back();
      long long dx = (long long)x[i] - x[t], dy = (long long)y[i] - y[t];
      unsigned long long s = (unsigned long long)(dx * dx) + (unsigned long long)(dy * dy);
      double len = std::sqrt((double)(long long)s);  // the fault: 2^63 is no long long
      dp[i] = std::min(dp[i], std::max(dp[t], len));
      if (y[t] > y[i]) break;
      st.pop_back();
    }
    st.push_back(i);
  }
  printf("%.10f\n", dp[n - 1]);
}
