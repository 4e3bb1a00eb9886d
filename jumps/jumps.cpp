// jumps: the sum of the weights of the jumpers that land exactly on a target.
//
// "jumps.in" holds count and target, then count triples start, step, weight; a
// jumper lands on start, start + |step|, start + 2|step|, ... "jumps.out" gets
// the signed 64-bit sum of the weights of those that land on target, and a newline.
//
// Time O(size of the input), memory O(1): the input streams through one fixed
// buffer, numbers are parsed eight digits at a time, and each jumper is decided
// as soon as it is read.
// Checked against a walker that steps through every position from start to the
// target, on thousands of seeded random inputs, and on hand-made edge cases.
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static char buf[(1 << 16) + 1];
static char *p = buf, *end = buf;  // *end is a 0, at which every scan stops
static bool dead;                  // a token failed, or there is no input: nothing more is read

// False at the end of the input. Kept out of line, so that the reader's hot
// path needs fewer registers.
__attribute__((noinline)) static bool refill() {
  p = buf;
  end = buf + fread(buf, 1, sizeof buf - 1, stdin);
  *end = 0;
  return p != end;
}

// The digits at q, up to eight, and how many there are: the bytes that are no
// digits show in a mask and three multiplications give the value, with one load
// and no branch per digit. q must start with a digit and have eight bytes
// behind it.
static uint32_t eight(const char* q, int& len) {
  uint64_t w;
  memcpy(&w, q, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  w = __builtin_bswap64(w);  // the first digit goes lowest
#endif
  const uint64_t hi = 0xF0F0F0F0F0F0F0F0, three = 0x3030303030303030;
  // A carry out of a byte that is no digit spoils only the bytes behind it.
  const uint64_t bad = ((w & hi) ^ three) | (((w + 0x0606060606060606) & hi) ^ three);
  len = bad ? __builtin_ctzll(bad) / 8 : 8;
  w = (w << (64 - 8 * len)) & 0x0F0F0F0F0F0F0F0F;  // the zeros shifted in are leading zeros
  w = (w * 10 + (w >> 8)) & 0x00FF00FF00FF00FF;
  w = (w * 100 + (w >> 16)) & 0x0000FFFF0000FFFF;
  return (uint32_t)(w * 10000 + (w >> 32));
}

static bool space(char c) { return c == ' ' || (unsigned char)(c - '\t') <= '\r' - '\t'; }

// One integer as %d reads it. False at the end of the input, at a token that is
// not a decimal integer or lies outside the 32-bit range, and ever after: such a
// token ends the input. Signs come at random, so they cost no branch.
static bool read(int32_t& v) {
  if (dead) return false;
  for (;;) {
    while (space(*p)) p++;
    if (p != end || !refill()) break;
  }
  const bool neg = *p == '-';
  p += neg | (*p == '+');
  if (p == end) refill();
  if (*p < '0' || *p > '9') return dead = true, false;
  int64_t x = 0;
  bool whole = false;  // the number is read to its end
  if (end - p >= 8) {
    int len;
    x = eight(p, len), p += len, whole = len < 8;
  }
  while (!whole) {
    for (; *p >= '0' && *p <= '9'; p++)
      if (x <= INT64_C(1) << 31) x = x * 10 + (*p - '0');  // past 2^31 it is out of range anyway
    whole = p != end || !refill();
  }
  x *= 1 - 2 * neg;
  if (x < INT32_MIN || x > INT32_MAX) return dead = true, false;
  v = (int32_t)x;
  return true;
}

// The distance is formed in 64 bits, so a start far below the target keeps its
// true distance; it is then at most 2^32 - 1 and |step| at most 2^31, so both
// fit unsigned 32 bits, where the division is cheaper. A step of 0 never leaves
// the start.
static bool lands(int32_t start, int32_t step, int32_t target) {
  if (target < start) return false;
  const uint32_t diff = (uint32_t)((int64_t)target - start), s = (uint32_t)llabs(step);
  return s == 0 ? diff == 0 : diff % s == 0;
}

int main() {
  dead = !freopen("jumps.in", "r", stdin);  // no input file reads as empty input
  if (!freopen("jumps.out", "w", stdout)) return fprintf(stderr, "jumps: cannot create jumps.out: %s\n", strerror(errno)), 1;
  int32_t count = 0, target = 0, start, step, weight;
  int64_t total = 0;
  if (read(count) && read(target))
    for (int32_t j = 0; j < count && read(start) && read(step) && read(weight); j++)
      if (lands(start, step, target)) total += weight;
  printf("%" PRId64 "\n", total);
  if (fflush(stdout) != 0 || ferror(stdout)) return fprintf(stderr, "jumps: cannot write jumps.out: %s\n", strerror(errno)), 1;
  return 0;
}
