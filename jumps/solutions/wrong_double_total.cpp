// Wrong on purpose: the sum of the weights is kept in a double, exact while it
// stays within 2^53 and rounded beyond: more than 2^22 landing jumpers with
// weights of one sign near the 32-bit ends. Standard input and output.
// Otherwise right.
#include <cstdio>

int main() {
  long long count = 0, target = 0, start, step, weight;
  double total = 0;
  if (scanf("%lld %lld", &count, &target) != 2) count = 0;
  for (long long j = 0; j < count && scanf("%lld %lld %lld", &start, &step, &weight) == 3; j++) {
    if (start > target) continue;
    const long long m = step < 0 ? -step : step;
    if (m == 0 ? start == target : (target - start) % m == 0) total += (double)weight;
  }
  printf("%.0f\n", total);
}
