// Wrong on purpose: the jumpers are kept in a table of 300000, with no check,
// as if no input held more; a larger one writes past its end. The table lies
// on the stack, whose end lies a few KiB above it: writing on runs into
// unmapped memory and the program crashes.
// Standard input and output.
#include <cstdio>

struct Jumper {
  int start, step, weight;
};

int main() {
  Jumper a[300000];
  int count = 0, target = 0, n = 0;
  if (scanf("%d %d", &count, &target) != 2) count = 0;
  while (n < count && scanf("%d %d %d", &a[n].start, &a[n].step, &a[n].weight) == 3) n++;
  long long total = 0;
  for (int j = 0; j < n; j++) {
    const long long s = a[j].step < 0 ? -(long long)a[j].step : a[j].step;
    if (a[j].start <= target && (s || a[j].start == target) && ((long long)target - a[j].start) % (s ? s : 1) == 0)
      total += a[j].weight;
  }
  printf("%lld\n", total);
}
