// The reference for the jumps benchmark: the same answer, every number read
// with its own scanf call.
#include <cinttypes>
#include <cstdint>
#include <cstdio>

int main() {
  if (!freopen("jumps.in", "r", stdin) || !freopen("jumps.out", "w", stdout)) return 1;
  int count = 0, target = 0, start, step, weight;
  int64_t total = 0;
  if (scanf("%d%d", &count, &target) != 2) return 1;
  for (int j = 0; j < count; j++) {
    if (scanf("%d%d%d", &start, &step, &weight) != 3) return 1;
    int64_t diff = (int64_t)target - start, s = step < 0 ? -(int64_t)step : step;
    if (diff >= 0 && (s == 0 ? diff == 0 : diff % s == 0)) total += weight;
  }
  printf("%" PRId64 "\n", total);
  return 0;
}
