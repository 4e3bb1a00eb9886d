// A wrong icebergs solution, in task-file style (icebergs.in, icebergs.out): it
// keeps an iceberg as high as the new one on the stack, so a later jump may pass
// an iceberg as high as its start, which must block it. Wrong on rows with equal
// heights, such as (0, 5), (100, 5), (1, 6).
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
  std::vector<int> st = {0};
  for (int i = 1; i < n; i++) {
    while (!st.empty()) {
      int t = st.back();
      double c = std::max(dp[t], std::hypot((double)(x[i] - x[t]), (double)(y[i] - y[t])));
      dp[i] = std::min(dp[i], c);
      if (y[t] >= y[i]) break;  // the fault: > is right
      st.pop_back();
    }
    st.push_back(i);
  }
  printf("%.10f\n", dp[n - 1]);
}
