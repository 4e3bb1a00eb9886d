// Reference for the benchmark: the task files bound and one line written,
// nothing read: the cost of a judge's run alone.
#include <cstdio>

int main() {
  if (!freopen("brivane.in", "r", stdin) || !freopen("brivane.out", "w", stdout)) return 1;
  puts("0");
  return 0;
}
