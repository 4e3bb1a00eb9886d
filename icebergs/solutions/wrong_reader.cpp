// A wrong icebergs solution, in task-file style, which reads n with scanf and the
// coordinates with a getchar reader of its own, for speed: that one skips only
// blanks and line feeds, so a tab, a CR of a CR LF line end, a form feed or a +
// sign reads as a 0 and every number after it lands one place later. Right on
// inputs spelled plainly, wrong on the others.
#include <cmath>
#include <cstdio>
#include <vector>

static long long get() {
  int c = getchar();
  while (c == ' ' || c == '\n') c = getchar();
  bool neg = false;
  if (c == '-') neg = true, c = getchar();
  long long r = 0;
  while (c >= '0' && c <= '9') r = r * 10 + (c - '0'), c = getchar();
  return neg ? -r : r;
}

int main() {
  if (!freopen("icebergs.in", "r", stdin) || !freopen("icebergs.out", "w", stdout)) return 1;
  int n;
  if (scanf("%d", &n) != 1 || n <= 0) return 0;
  std::vector<long long> x(n), y(n);
  for (int i = 0; i < n; i++) x[i] = get(), y[i] = get();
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
  printf("%.10f\n", dp[n - 1]);
}
