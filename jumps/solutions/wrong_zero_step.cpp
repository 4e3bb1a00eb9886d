// Wrong on purpose: the remainder is taken before the start is compared with
// the target, so a jumper beyond the target with a step of 0 (which the task
// allows there) divides by zero and the program dies. Task files jumps.in and
// jumps.out.
#include <cstdio>

int main() {
  if (!freopen("jumps.in", "r", stdin) || !freopen("jumps.out", "w", stdout)) return 1;
  int count = 0, target = 0, start, step, weight;
  long long total = 0;
  if (scanf("%d %d", &count, &target) != 2) count = 0;
  for (int j = 0; j < count && scanf("%d %d %d", &start, &step, &weight) == 3; j++) {
    const long long diff = (long long)target - start, rest = diff % step;
    if (rest == 0 && diff >= 0) total += weight;
  }
  printf("%lld\n", total);
}
