// A wrong icebergs solution, in standard-I/O style (scanf and printf): the stack
// pass is right, but each difference is squared in 32-bit int, which wraps as
// soon as a difference passes 46340. Wrong wherever such a jump decides the answer.
#include <cmath>
#include <cstdio>
#include <vector>

int main() {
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
      int dx = x[i] - x[t], dy = y[i] - y[t];
      unsigned sq = (unsigned)dx * (unsigned)dx + (unsigned)dy * (unsigned)dy;  // the fault: 32 bits
      double c = std::max(dp[t], std::sqrt((double)sq));
      if (c < dp[i]) dp[i] = c;
      if (y[t] > y[i]) break;
      st.pop_back();
    }
    st.push_back(i);
  }
  printf("%.10f\n", dp[n - 1]);
}
