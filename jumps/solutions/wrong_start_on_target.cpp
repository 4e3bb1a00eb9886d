// Wrong on purpose, an off-by-one in the bound: only jumpers strictly below
// the target are tested, so one that starts on the target never counts. Task
// files jumps.in and jumps.out.
#include <cstdio>

int main() {
  if (!freopen("jumps.in", "r", stdin) || !freopen("jumps.out", "w", stdout)) return 1;
  int count = 0, target = 0, start, step, weight;
  long long total = 0;
  if (scanf("%d %d", &count, &target) != 2) count = 0;
  for (int j = 0; j < count && scanf("%d %d %d", &start, &step, &weight) == 3; j++)
    if (start < target && ((long long)target - start) % step == 0) total += weight;
  printf("%lld\n", total);
}
