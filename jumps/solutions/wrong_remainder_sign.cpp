// Wrong on purpose: a jumper lands when its start and the target leave the
// same remainder by the step; but % keeps the sign of a negative start, so
// start -1, step 3 misses target 2. Task files jumps.in and jumps.out.
#include <cstdio>
#include <cstdlib>

int main() {
  if (!freopen("jumps.in", "r", stdin) || !freopen("jumps.out", "w", stdout)) return 1;
  int count = 0, target = 0, start, step, weight;
  long long total = 0;
  if (scanf("%d %d", &count, &target) != 2) count = 0;
  for (int j = 0; j < count && scanf("%d %d %d", &start, &step, &weight) == 3; j++) {
    const long long s = llabs(step);
    if (start <= target && start % s == target % s) total += weight;
  }
  printf("%lld\n", total);
}
