// A wrong icebergs solution, in standard-I/O style: "infinity" is INT_MAX, but
// a jump may be up to 2^31 * sqrt(2) long, so where every route needs a jump
// longer than 2147483647 the answer stays at 2147483647.0000000000.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

int main() {
  int n;
  if (scanf("%d", &n) != 1 || n <= 0) return 0;
  std::vector<long long> x(n), y(n);
  for (int i = 0; i < n && scanf("%lld %lld", &x[i], &y[i]) == 2; i++) {}
  std::vector<double> dp(n, INT_MAX);  // the fault: not above every length
  dp[0] = 0;
  std::vector<int> st = {0};
  for (int i = 1; i < n; i++) {
    while (!st.empty()) {
      int t = st.back();
      dp[i] = std::min(dp[i], std::max(dp[t], std::hypot((double)(x[i] - x[t]), (double)(y[i] - y[t]))));
      if (y[t] > y[i]) break;
      st.pop_back();
    }
    st.push_back(i);
  }
  printf("%.10f\n", dp[n - 1]);
}
