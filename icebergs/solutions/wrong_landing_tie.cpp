// A wrong icebergs solution, in standard-I/O style (iostream): it takes an
// iceberg as high as the landing one for a wall, though only a higher one blocks
// the jump, so after popping an iceberg of equal height it stops looking deeper.
// Wrong on rows such as (0, 10), (50, 5), (1, 5), where 0 -> 2 is allowed.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

int main() {
  std::ios::sync_with_stdio(false);
  int n;
  if (!(std::cin >> n) || n <= 0) return 0;
  std::vector<long long> x(n), y(n);
  for (int i = 0; i < n; i++) std::cin >> x[i] >> y[i];
  std::vector<double> best(n, 1e20);
  best[0] = 0;
  std::vector<int> st = {0};
  for (int i = 1; i < n; i++) {
    while (!st.empty()) {
      const int t = st.back();
      const double dx = (double)(x[i] - x[t]), dy = (double)(y[i] - y[t]);
      best[i] = std::min(best[i], std::max(best[t], std::sqrt(dx * dx + dy * dy)));
      if (y[t] > y[i]) break;
      st.pop_back();
      if (y[t] == y[i]) break;  // the fault: an equal height does not block
    }
    st.push_back(i);
  }
  printf("%.10f\n", best[n - 1]);
}
