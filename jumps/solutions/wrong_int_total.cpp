// Wrong on purpose: the sum of the weights is kept in 32 bits, so a few large
// weights that land wrap it. Standard input and output.
#include <cstdio>

int main() {
  int count = 0, target = 0, start, step, weight, total = 0;
  if (scanf("%d %d", &count, &target) != 2) count = 0;
  for (int j = 0; j < count && scanf("%d %d %d", &start, &step, &weight) == 3; j++) {
    if (start > target) continue;
    long long diff = (long long)target - start, s = step < 0 ? -(long long)step : step;
    if (diff % s == 0) total = (int)((unsigned)total + (unsigned)weight);  // wraps as a 32-bit sum does
  }
  printf("%d\n", total);
}
