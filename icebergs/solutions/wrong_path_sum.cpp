// A wrong icebergs solution, standard input and output: it finds the route of
// the least total length, as a shortest path, and prints the longest jump of
// that route. Where every route must take one long jump the two agree; on rows
// with many allowed jumps (heights falling, or a few equal ones) the shortest
// route need not have the shortest longest jump.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main() {
  int n;
  if (scanf("%d", &n) != 1 || n <= 0) return 0;
  std::vector<long long> x(n), y(n);
  for (int i = 0; i < n; i++) scanf("%lld %lld", &x[i], &y[i]);
  std::vector<double> total(n, 1e300), longest(n, 0);
  total[0] = 0;
  std::vector<int> st = {0};
  for (int i = 1; i < n; i++) {
    while (!st.empty()) {
      const int t = st.back();
      const double d = std::hypot((double)(x[i] - x[t]), (double)(y[i] - y[t]));
      if (total[t] + d < total[i]) total[i] = total[t] + d, longest[i] = std::max(longest[t], d);
      if (y[t] > y[i]) break;
      st.pop_back();
    }
    st.push_back(i);
  }
  printf("%.10f\n", longest[n - 1]);
}
