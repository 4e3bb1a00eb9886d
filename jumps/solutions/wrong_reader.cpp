// Wrong on purpose: a hand-made reader, faster than scanf, that skips blanks,
// line ends and carriage returns but not tabs, vertical tabs or form feeds,
// and knows a minus sign but not a plus: such a byte reads as a 0 and the
// numbers after it shift. Task files jumps.in and jumps.out.
#include <cstdio>

static int next() {
  int c = getchar();
  while (c == ' ' || c == '\n' || c == '\r') c = getchar();
  const bool neg = c == '-';
  if (neg) c = getchar();
  long long v = 0;
  for (; c >= '0' && c <= '9'; c = getchar()) v = v * 10 + (c - '0');
  return (int)(neg ? -v : v);
}

int main() {
  if (!freopen("jumps.in", "r", stdin) || !freopen("jumps.out", "w", stdout)) return 1;
  const int count = next(), target = next();
  long long total = 0;
  for (int j = 0; j < count && !feof(stdin); j++) {
    const int start = next(), step = next(), weight = next();
    const long long s = step < 0 ? -(long long)step : step;
    if (start <= target && (s == 0 ? start == target : ((long long)target - start) % s == 0)) total += weight;
  }
  printf("%lld\n", total);
}
