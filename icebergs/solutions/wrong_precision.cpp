// A wrong icebergs solution, in standard-I/O style: the answer is right, but it
// is printed with cout's default six significant digits, so a length of a few
// hundred or more loses what the checker's 1e-6 wants (1792866594.78 prints as
// 1.79287e+09).
#include <cmath>
#include <iostream>
#include <vector>

int main() {
  int n;
  if (!(std::cin >> n) || n <= 0) return 0;
  std::vector<long long> x(n), y(n);
  for (int i = 0; i < n; i++) std::cin >> x[i] >> y[i];
  std::vector<double> dp(n, 1e20);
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
  std::cout << dp[n - 1] << std::endl;  // the fault: no fixed << setprecision(10)
}
