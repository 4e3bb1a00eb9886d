// icebergs: the least possible length of the longest jump of a route from the
// first iceberg to the last, by forward jumps that pass only icebergs lower than
// the start and not higher than the landing.
//
// "icebergs.in" holds n, then x and y of each iceberg in order. "icebergs.out"
// gets that length in fixed notation with 10 decimals, and a newline; for n <= 0
// it stays empty. An input file that cannot be opened or read is refused: one
// line on standard error with the system's reason, an empty "icebergs.out",
// exit status 1.
//
// Time O(n): one left-to-right pass over a stack of indices that are each higher
// than everything after them, so every index is pushed once and popped once
// and at most 2(n - 1) jumps are looked at; a square root is taken only for a
// jump whose sum of squares cannot settle its comparisons.
// Memory: three static tables of 131072 entries (2 MiB) and the stack.
// The digits are the same on every platform: a distance is the exact sum of
// squares, its square root rounded to 64 significant bits, then rounded to a
// double with ties to even. The x87 extended format gives that directly; the
// integer path gives it anywhere (-DICEBERGS_FORCE_PORTABLE=1 forces it), with
// unsigned __int128 where the compiler has it and otherwise with two 64-bit
// words (-DICEBERGS_NO_INT128=1 forces those, as a compiler without GNU
// extensions gets them).
// Checked against a quadratic search over every pair that applies the jump rule
// as stated, with its own bit-by-bit square root, on thousands of seeded rows in
// the x87, integer and two-word builds, and on hand-made edge and rounding
// cases; also built and checked for i386 (x87 and SSE2), aarch64, s390x and Windows.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#ifndef ICEBERGS_FORCE_PORTABLE
#define ICEBERGS_FORCE_PORTABLE 0
#endif
#ifndef ICEBERGS_NO_INT128
#define ICEBERGS_NO_INT128 0
#endif

static_assert(std::numeric_limits<double>::is_iec559, "doubles must be IEEE 754 binary64");

const int32_t N = 131072;
static int32_t n, x[N], y[N];
static double dp[N];

// The benchmark's reference build brings the reader this one replaced and
// defines ICEBERGS_OTHER_READER, so that the two builds differ in it alone.
#ifndef ICEBERGS_OTHER_READER
static char buf[(1 << 16) + 1];
static char *p = buf, *end = buf;  // *end is a 0, at which every scan stops
static bool dead;                  // a token failed, or the input ended: nothing more is read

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
  int64_t v64 = 0;
  bool whole = false;  // the number is read to its end
  if (end - p >= 16) {  // most coordinates have nine or ten digits: two loads take them
    static const uint32_t ten[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    int len;
    v64 = eight(p, len), p += len, whole = len < 8;
    if (!whole && *p >= '0' && *p <= '9') {
      const uint32_t low = eight(p, len);
      v64 = v64 * ten[len] + low, p += len, whole = len < 8;
    }
  }
  while (!whole) {
    for (; *p >= '0' && *p <= '9'; p++)
      if (v64 <= INT64_C(1) << 31) v64 = v64 * 10 + (*p - '0');  // past 2^31 it is out of range anyway
    whole = p != end || !refill();
  }
  v64 *= 1 - 2 * neg;
  if (v64 < INT32_MIN || v64 > INT32_MAX) return dead = true, false;
  v = (int32_t)v64;
  return true;
}
#endif

// The integer path needs a few operations on unsigned 128-bit values: the
// product of two 64-bit words, the sum of two, difference, comparison, shifts.
#if defined(__SIZEOF_INT128__) && !ICEBERGS_NO_INT128
__extension__ typedef unsigned __int128 u128;
static u128 mul(uint64_t a, uint64_t b) { return (u128)a * b; }
static u128 sum(uint64_t a, uint64_t b) { return (u128)a + b; }
static u128 sub(u128 a, u128 b) { return a - b; }
static bool less(u128 a, u128 b) { return a < b; }
static u128 shl(u128 a, int k) { return a << k; }
static u128 shr(u128 a, int k) { return a >> k; }
static uint64_t high(u128 a) { return (uint64_t)(a >> 64); }
static uint64_t low(u128 a) { return (uint64_t)a; }
static int bit_length(uint64_t v) { return 64 - __builtin_clzll(v); }  // v > 0
#else
struct u128 {
  uint64_t hi, lo;
};
// Four products of 32-bit halves; the middle column's carries go to the high word.
static u128 mul(uint64_t a, uint64_t b) {
  const uint64_t a0 = (uint32_t)a, a1 = a >> 32, b0 = (uint32_t)b, b1 = b >> 32;
  const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const uint64_t mid = (p00 >> 32) + (uint32_t)p01 + (uint32_t)p10;  // below 3 * 2^32
  return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), mid << 32 | (uint32_t)p00};
}
static u128 sum(uint64_t a, uint64_t b) { return {a + b < a, a + b}; }
static u128 sub(u128 a, u128 b) { return {a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo}; }
static bool less(u128 a, u128 b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }
static u128 shl(u128 a, int k) {  // 0 <= k < 128
  if (k >= 64) return {a.lo << (k - 64), 0};
  return k == 0 ? a : u128{a.hi << k | a.lo >> (64 - k), a.lo << k};
}
static u128 shr(u128 a, int k) {  // 0 < k < 64
  return {a.hi >> k, a.lo >> k | a.hi << (64 - k)};
}
static uint64_t high(u128 a) { return a.hi; }
static uint64_t low(u128 a) { return a.lo; }
// Halving search for the highest set bit, where no builtin counts leading zeros.
static int bit_length(uint64_t v) {  // v > 0
  int b = 1;
  for (int k = 32; k > 0; k /= 2)
    if (v >> k) v >>= k, b += k;
  return b;
}
#endif

// 2^e for -1022 <= e <= 1023, built from its bits (ldexp costs a call).
static double pow2(int e) {
  uint64_t bits = (uint64_t)(1023 + e) << 52;
  double p;
  memcpy(&p, &bits, sizeof p);
  return p;
}

// floor(sqrt(m)) for 2^126 <= m < 2^128, so the root has exactly 64 bits. A
// double guess is within some 2^12 of it; one Newton step, with the remainder
// (below 2^80, its last 16 bits dropped) divided in double, leaves it within 2,
// and exact squares settle it.
static uint64_t isqrt(u128 m) {
  const double g = std::sqrt((double)high(m) * 0x1p64);
  uint64_t r = g >= 0x1p64 ? UINT64_MAX : (uint64_t)g;
  const u128 rr = mul(r, r);
  if (less(m, rr)) {
    r -= (uint64_t)((double)low(shr(sub(rr, m), 16)) * 0x1p16 / (2 * g));
  } else {
    const uint64_t up = (uint64_t)((double)low(shr(sub(m, rr), 16)) * 0x1p16 / (2 * g));
    r = up > UINT64_MAX - r ? UINT64_MAX : r + up;  // the root of anything below 2^128 fits 64 bits
  }
  while (less(m, mul(r, r))) r--;
  while (r < UINT64_MAX && !less(m, mul(r + 1, r + 1))) r++;
  return r;
}

// sqrt(s) rounded to 64 significant bits, then to 53 with ties to even, in
// integers only. s is shifted by 4^k so that its root has 64 bits before the
// point; a root of an integer never lies halfway between two of those.
static double root(u128 s) {
  if (high(s) == 0 && low(s) == 0) return 0;
  const int bits = high(s) ? 64 + bit_length(high(s)) : bit_length(low(s));
  const int k = (128 - bits) / 2;
  const u128 m = shl(s, 2 * k);
  const uint64_t q = isqrt(m);
  const u128 rest = sub(m, mul(q, q));  // at most 2q, which may pass 2^64
  const uint64_t up = high(rest) || low(rest) > q;  // sqrt(m) > q + 1/2: q rounds up, perhaps to 2^64
  uint64_t hi = q >> 11, lo = (q & 0x7ff) + up;
  hi += lo >> 11, lo &= 0x7ff;
  if (lo > 0x400 || (lo == 0x400 && (hi & 1))) hi++;
  return (double)hi * pow2(11 - k);
}

static uint64_t mag(int64_t v) { return v < 0 ? -(uint64_t)v : v; }

// The distance between icebergs i and j. The differences are formed in 64 bits,
// so icebergs far apart keep their true distance; the sum of squares is below
// 2^65 and exact. Below 2^64 it converts exactly to the 64-bit significand of
// the x87 format, whose square root is the 64-bit rounding itself.
static long double d(int32_t i, int32_t j) {
  uint64_t dx = mag((int64_t)x[i] - x[j]), dy = mag((int64_t)y[i] - y[j]);
  const u128 s = sum(dx * dx, dy * dy);  // each square is below 2^64, their sum is not
  if (!ICEBERGS_FORCE_PORTABLE && std::numeric_limits<long double>::digits == 64 && high(s) == 0)
    return std::sqrt((long double)low(s));
  return root(s);
}

// c rounded to the nearest double. Under x87 arithmetic g++ keeps a double in a
// register with 64 significant bits and, by default, rounds it only where it
// happens to be spilled, casts included; a store to volatile memory rounds it
// here and now, so dp holds doubles only and every comparison with dp[i] is a
// comparison with the value that is printed.
static double rounded(long double c) {
  volatile double r = (double)c;
  return r;
}

// dp[i] lowered by the jump t -> i to max(dp[t], d(i, t)), when that is less.
// The square root is taken only when the sum of squares cannot tell whether the
// distance lies below dp[t] (the candidate is then dp[t]) or above dp[i] (no
// change). That sum in double is within 2^-52 of the exact one, and so are the
// squares of dp, so the margin of 2^-40 leaves no doubt.
static double relax(int32_t i, int32_t t) {
  if (dp[t] >= dp[i]) return dp[i];
  double dx = (double)x[i] - x[t], dy = (double)y[i] - y[t], s = dx * dx + dy * dy;
  if (s <= dp[t] * dp[t] * (1 - 0x1p-40)) return dp[t];
  if (s >= dp[i] * dp[i] * (1 + 0x1p-40)) return dp[i];
  long double dt = d(i, t), c = dp[t] >= dt ? dp[t] : dt;
  return c < dp[i] ? rounded(c) : dp[i];
}

int main() {
  // The output is created even when the input cannot be opened, so that a
  // refused run always leaves icebergs.out there and empty.
  const bool bound = freopen("icebergs.in", "r", stdin);
  const int why = errno;
  if (!freopen("icebergs.out", "w", stdout)) return fprintf(stderr, "icebergs: cannot create icebergs.out: %s\n", strerror(errno)), 1;
  if (!bound) return fprintf(stderr, "icebergs: cannot read icebergs.in: %s\n", strerror(why)), 1;
  read(n);
  if (n > N) return fprintf(stderr, "icebergs: more than %d icebergs\n", (int)N), 1;
  for (int32_t i = 0; i < n && read(x[i]) && read(y[i]); i++) {}
  // To the reader a failed read is the end of the input; only the error flag
  // tells them apart. A directory opens on Linux and fails at its first read.
  // Checked before the stack is made, whose allocation may change errno.
  if (ferror(stdin)) return fprintf(stderr, "icebergs: cannot read icebergs.in: %s\n", strerror(errno)), 1;
  if (n > 0) {
    for (int32_t i = 1; i < n; i++) dp[i] = 1e20;  // above every distance, which is below 2^33
    std::vector<int32_t> stack{0};
    for (int32_t i = 1; i < n; i++) {
      while (!stack.empty()) {
        int32_t t = stack.back();
        dp[i] = relax(i, t);
        if (y[t] > y[i]) break;
        stack.pop_back();
      }
      stack.push_back(i);
    }
    printf("%.10f\n", dp[n - 1]);
  }
  if (fflush(stdout) != 0 || ferror(stdout)) return fprintf(stderr, "icebergs: cannot write icebergs.out: %s\n", strerror(errno)), 1;
  return 0;
}
