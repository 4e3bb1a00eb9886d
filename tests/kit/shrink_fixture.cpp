// A jumps solution that fails two ways, for the shrinker's tests: one more
// than the right total whenever some jumper weighs anything, and a crash when
// every weight is 0. Shrinking its wrong answer must stop short of the crash.
// Standard input and output.
#include <cstdio>
#include <cstdlib>

int main() {
  long long count = 0, target = 0, start, step, weight, total = 0;
  bool weighs = false;
  if (scanf("%lld %lld", &count, &target) != 2) count = 0;
  for (long long j = 0; j < count && scanf("%lld %lld %lld", &start, &step, &weight) == 3; j++) {
    weighs |= weight != 0;
    if (start > target) continue;
    const long long m = step < 0 ? -step : step;
    if (m == 0 ? start == target : (target - start) % m == 0) total += weight;
  }
  if (count > 0 && !weighs) abort();
  printf("%lld\n", total + (count > 0));
}
