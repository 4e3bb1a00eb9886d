// A correct solution, written apart from jumps.cpp: the whole file is read at
// once and parsed by hand; a jumper lands when the quotient of its distance by
// |step|, multiplied back, gives the distance again, all in unsigned 32-bit
// arithmetic (the distance is below 2^32, |step| at most 2^31), and the sum is
// kept in unsigned 64 bits, whose wrap-around gives the signed sum. Task files
// jumps.in and jumps.out.
#include <cstdint>
#include <cstdio>
#include <string>

static std::string text;
static size_t at;

// The next integer, false at the end of the input.
static bool next(int64_t& v) {
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) at++;
  const bool neg = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) at++;
  if (at == text.size() || text[at] < '0' || text[at] > '9') return false;
  uint64_t x = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; at++) x = x * 10 + (uint64_t)(text[at] - '0');
  v = neg ? -(int64_t)x : (int64_t)x;
  return true;
}

int main() {
  FILE* in = freopen("jumps.in", "rb", stdin);
  char block[1 << 16];
  for (size_t got; in && (got = fread(block, 1, sizeof block, in)) > 0;) text.append(block, got);
  int64_t count = 0, target = 0, start, step, weight;
  uint64_t total = 0;
  if (next(count) && next(target))
    for (int64_t j = 0; j < count && next(start) && next(step) && next(weight); j++) {
      if (start > target) continue;
      const uint32_t diff = (uint32_t)(target - start), s = (uint32_t)(step < 0 ? -step : step);
      if (s == 0 ? diff == 0 : diff / s * s == diff) total += (uint64_t)weight;
    }
  FILE* out = freopen("jumps.out", "w", stdout);
  fprintf(out, "%lld\n", (long long)total);
  fclose(out);
}
