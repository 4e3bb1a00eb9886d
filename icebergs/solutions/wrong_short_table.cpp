// A wrong icebergs solution, standard input and output: its tables hold
// 100000 icebergs, fewer than the 131072 the statement allows, and it reads
// no more than fit, so a longer row is cut short and its last iceberg is
// another one.
#include <algorithm>
#include <cmath>
#include <cstdio>

const int cap = 100000;
long long x[cap], y[cap];
double dp[cap];
int st[cap];

int main() {
  int n;
  if (scanf("%d", &n) != 1 || n <= 0) return 0;
  n = std::min(n, cap);
  for (int i = 0; i < n; i++) scanf("%lld %lld", &x[i], &y[i]);
  int top = 0;
  st[top++] = 0;
  for (int i = 1; i < n; i++) {
    dp[i] = 1e300;
    while (top > 0) {
      const int t = st[top - 1];
      dp[i] = std::min(dp[i], std::max(dp[t], std::hypot((double)(x[i] - x[t]), (double)(y[i] - y[t]))));
      if (y[t] > y[i]) break;
      top--;
    }
    st[top++] = i;
  }
  printf("%.10f\n", dp[n - 1]);
}
