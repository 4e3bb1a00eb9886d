// jumps: the sum of the weights of the jumpers that land exactly on a target.
//
// "jumps.in" holds count and target, then count triples start, step, weight; a
// jumper lands on start, start + |step|, start + 2|step|, ... "jumps.out" gets
// the signed 64-bit sum of the weights of those that land on target, and a newline.
//
// Time O(size of the input), memory O(1): the input streams through one fixed
// buffer and each jumper is decided as soon as it is read.
// Checked against a walker that steps through every position from start to the
// target, on thousands of seeded random inputs, and on hand-made edge cases.
#include <cinttypes>
#include <cstdint>
#include <cstdio>

static char buf[1 << 16];
static size_t len, pos;
static bool dead;  // a token failed, or there is no input: nothing more is read

static int peek() {
  if (pos == len) {
    pos = 0;
    len = fread(buf, 1, sizeof buf, stdin);
    if (len == 0) return EOF;
  }
  return (unsigned char)buf[pos];
}

// One integer as %d reads it. False at the end of the input, at a token that is
// not a decimal integer or lies outside the 32-bit range, and ever after: such a
// token ends the input.
static bool read(int32_t& v) {
  if (dead) return false;
  int c = peek();
  while (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f') pos++, c = peek();
  bool neg = c == '-';
  if (c == '-' || c == '+') pos++, c = peek();
  if (c < '0' || c > '9') return dead = true, false;
  int64_t x = 0;
  for (; c >= '0' && c <= '9'; pos++, c = peek())
    if (x <= INT64_C(1) << 31) x = x * 10 + (c - '0');  // past 2^31 it is out of range anyway
  if (neg) x = -x;
  if (x < INT32_MIN || x > INT32_MAX) return dead = true, false;
  v = (int32_t)x;
  return true;
}

// The distance and |step| are formed in 64 bits: a start far below the target
// keeps its true distance, and a step of -2^31 its magnitude. A step of 0 never
// leaves the start.
static bool lands(int32_t start, int32_t step, int32_t target) {
  if (target < start) return false;
  int64_t diff = (int64_t)target - start, s = step < 0 ? -(int64_t)step : step;
  return s == 0 ? diff == 0 : diff % s == 0;
}

int main() {
  dead = !freopen("jumps.in", "r", stdin);  // no input file reads as empty input
  if (!freopen("jumps.out", "w", stdout)) return fputs("jumps: cannot create jumps.out\n", stderr), 1;
  int32_t count = 0, target = 0, start, step, weight;
  int64_t total = 0;
  if (read(count) && read(target))
    for (int32_t j = 0; j < count && read(start) && read(step) && read(weight); j++)
      if (lands(start, step, target)) total += weight;
  printf("%" PRId64 "\n", total);
  if (fflush(stdout) != 0 || ferror(stdout)) return fputs("jumps: cannot write jumps.out\n", stderr), 1;
  return 0;
}
