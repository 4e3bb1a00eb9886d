// Reference for the benchmark: the five values read with scanf("%d") and
// their sum written, to set the buffered reader of brivane against the library's.
#include <cstdio>

int main() {
  if (!freopen("brivane.in", "r", stdin) || !freopen("brivane.out", "w", stdout)) return 1;
  long long sum = 0;
  for (int i = 0, v = 0; i < 5 && scanf("%d", &v) == 1; i++) sum += v;
  printf("%lld\n", sum);
  return 0;
}
