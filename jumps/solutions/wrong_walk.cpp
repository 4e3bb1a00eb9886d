// Wrong on purpose, too slow: each jumper walks to the target one jump at a
// time, so a start many jumps below it costs that many steps; right answers,
// but millions of jumpers far below run out of time. Standard input and output.
#include <cstdio>

int main() {
  int count = 0, target = 0, start, step, weight;
  long long total = 0;
  if (scanf("%d %d", &count, &target) != 2) count = 0;
  for (int j = 0; j < count && scanf("%d %d %d", &start, &step, &weight) == 3; j++) {
    const long long s = step < 0 ? -(long long)step : step;
    for (long long p = start; p <= target; p += s) {
      if (p == target) {
        total += weight;
        break;
      }
      if (s == 0) break;
    }
  }
  printf("%lld\n", total);
}
