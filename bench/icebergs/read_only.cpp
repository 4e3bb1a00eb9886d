// The baseline of the icebergs benchmark: the program's own binding and reader,
// with the same tables, but no pass. It writes a checksum of what it read, so
// the reading cannot be optimised away.
#define main icebergs_main
#include "../../icebergs/icebergs.cpp"
#undef main

int main() {
  dead = !freopen("icebergs.in", "r", stdin);
  if (!freopen("icebergs.out", "w", stdout)) return 1;
  read(n);
  if (n > N) return 1;
  for (int32_t i = 0; i < n && read(x[i]) && read(y[i]); i++) {}
  int64_t sum = 0;
  for (int32_t i = 0; i < n; i++) sum += (int64_t)x[i] - y[i];
  printf("%lld\n", (long long)sum);
  return fflush(stdout) != 0;
}
