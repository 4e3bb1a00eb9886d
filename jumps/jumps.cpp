// jumps: the sum of the weights of the jumpers that land exactly on a target.
//
// "jumps.in" holds count and target, then count triples start, step, weight; a
// jumper lands on start, start + |step|, start + 2|step|, ... "jumps.out" gets
// the signed 64-bit sum of the weights of those that land on target, and a newline.
// An input file that cannot be opened or read is refused: one line on standard
// error with the system's reason, an empty "jumps.out", exit status 1.
//
// Time O(size of the input), memory O(1): the input streams through one fixed
// buffer and each jumper is decided as soon as it is read. The exact reader
// parses eight digits at a time; on x86-64 CPUs with AVX2 or AVX-512 a fast path
// finds the numbers of 64 bytes at once and converts four (AVX2) or eight
// (AVX-512) at a time, leaving whatever is unusual to the exact reader.
// Checked against a walker that steps through every position from start to the
// target, on thousands of seeded random inputs, and on hand-made edge cases, for
// each path; and each fast path against the exact reader on large inputs.
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef JUMPS_FORCE_SCALAR
#define JUMPS_FORCE_SCALAR 0  // 1: every number goes through the exact reader
#endif
#ifndef JUMPS_NO_AVX512
#define JUMPS_NO_AVX512 0  // 1: the fast path uses AVX2 even where AVX-512 is there
#endif
// The fast path is for x86-64 under GCC or clang, which can pick it by the
// CPU's features at run time; everything else reads with the exact reader.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(_WIN32) && !JUMPS_FORCE_SCALAR
#define JUMPS_SIMD 1
#include <immintrin.h>
#else
#define JUMPS_SIMD 0
#endif

// The fast path looks at 64 bytes from any place before the end of the data,
// and at 8 bytes from any digit among them: the room behind the buffer keeps
// those loads inside it. What they see past the end is never taken for input.
const size_t SIZE = 1 << 16;
static char room[16 + SIZE + 1 + 64 + 8];  // 16 bytes in front: the fast path also looks back from a digit
static char* const buf = room + 16;
static char *p = buf, *end = buf;  // *end is a 0, at which every scan stops
static bool dead;                  // a token failed, or there is no input: nothing more is read

// False at the end of the input. Kept out of line, so that the reader's hot
// path needs fewer registers.
__attribute__((noinline)) static bool refill() {
  p = buf;
  end = buf + fread(buf, 1, SIZE, stdin);
  *end = 0;
  return p != end;
}

// The eight bytes at q, the first lowest.
static uint64_t load8(const char* q) {
  uint64_t w;
  memcpy(&w, q, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  w = __builtin_bswap64(w);
#endif
  return w;
}

// The value of the len digits (1 to 8) that start the eight bytes w: three
// multiplications, with no branch per digit.
static uint32_t value(uint64_t w, int len) {
  w = (w << (64 - 8 * len)) & 0x0F0F0F0F0F0F0F0F;  // the zeros shifted in are leading zeros
  w = (w * 10 + (w >> 8)) & 0x00FF00FF00FF00FF;
  w = (w * 100 + (w >> 16)) & 0x0000FFFF0000FFFF;
  return (uint32_t)(w * 10000 + (w >> 32));
}

// The digits at q, up to eight, and how many there are: the bytes that are no
// digits show in a mask, with one load. q must start with a digit and have
// eight bytes behind it.
static uint32_t eight(const char* q, int& len) {
  const uint64_t w = load8(q), hi = 0xF0F0F0F0F0F0F0F0, three = 0x3030303030303030;
  // A carry out of a byte that is no digit spoils only the bytes behind it.
  const uint64_t bad = ((w & hi) ^ three) | (((w + 0x0606060606060606) & hi) ^ three);
  len = bad ? __builtin_ctzll(bad) / 8 : 8;
  return value(w, len);
}

static bool space(char c) { return c == ' ' || (unsigned char)(c - '\t') <= '\r' - '\t'; }

// One integer as %d reads it. False at the end of the input, at a token that is
// not a decimal integer or lies outside the 32-bit range, and ever after: such a
// token ends the input. Signs come at random, so they cost no branch. This is
// what the input means; the fast path reads only what it reads alike.
static bool exact(int32_t& v) {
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

#if JUMPS_SIMD
// The fast path reads ahead into a queue, 64 bytes at a time, as long as the
// bytes are plain: digits, white space, and minus signs before a digit. The
// rest is left to the exact reader: any other byte, a sign elsewhere, a number
// of more than ten digits or outside the 32-bit range, and a number that may
// run on past what the fast path sees: the end of the buffer or the input.
const int CAP = 512;
static int32_t queue[CAP + 8];  // room for eight stored at once
static int queued, taken;

// The bytes of four 16-byte slots before the first in each that is no digit,
// given those bytes (bit i for byte i). fit says whether every slot has one
// among its first eleven bytes, that is, at most ten digits before it; then no
// borrow crosses from one slot to the next.
static uint64_t lead(uint64_t other, bool& fit) {
  fit = (((other & 0x07FF07FF07FF07FF) + 0x7FFF7FFF7FFF7FFF) & 0x8000800080008000) == 0x8000800080008000;
  return (other - 0x0001000100010001) & ~other;
}

// Converts eight numbers at once into the queue, the first n of them counting,
// given the 16-byte slots at buf + at[0..7] that end with their last digits and
// their signs (bit k for number k). Each slot is turned round so that the digits
// come first, and those up to the first byte that is no digit are kept. False,
// with nothing queued, when one of the n is too long or out of range.
__attribute__((target("avx512f,avx512bw"))) static inline bool eight512(const int32_t* at, int n, uint64_t neg) {
  const __m512i zero = _mm512_set1_epi8('0'), ten = _mm512_set1_epi8(10),
                turn = _mm512_set4_epi32(0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F);
  auto slot = [&](int k) { return _mm_loadu_si128((const __m128i*)(buf + at[k])); };
  // Numbers 0, 2, 4, 6 go into a and 1, 3, 5, 7 into b, so that packing the
  // two keeps them in order.
  __m512i a = _mm512_castsi128_si512(slot(0)), b = _mm512_castsi128_si512(slot(1));
  a = _mm512_inserti32x4(a, slot(2), 1), b = _mm512_inserti32x4(b, slot(3), 1);
  a = _mm512_inserti32x4(a, slot(4), 2), b = _mm512_inserti32x4(b, slot(5), 2);
  a = _mm512_inserti32x4(a, slot(6), 3), b = _mm512_inserti32x4(b, slot(7), 3);
  a = _mm512_shuffle_epi8(a, turn), b = _mm512_shuffle_epi8(b, turn);
  bool fit_a, fit_b;
  const uint64_t ka = lead(~_mm512_cmplt_epu8_mask(_mm512_sub_epi8(a, zero), ten), fit_a),
                 kb = lead(~_mm512_cmplt_epu8_mask(_mm512_sub_epi8(b, zero), ten), fit_b);
  // Digits, the lowest first, to groups of two, of four, of eight, then the
  // 64-bit value.
  const __m512i two = _mm512_set1_epi16(0x0A01), four = _mm512_set1_epi32(0x00640001),
                ga = _mm512_madd_epi16(_mm512_maddubs_epi16(_mm512_maskz_sub_epi8(ka, a, zero), two), four),
                gb = _mm512_madd_epi16(_mm512_maddubs_epi16(_mm512_maskz_sub_epi8(kb, b, zero), two), four),
                h = _mm512_madd_epi16(_mm512_packus_epi32(ga, gb), _mm512_set1_epi32(0x27100001));
  // The zero-masking forms, with every lane kept, spare GCC 12 a false warning.
  const __mmask8 all = 0xFF, live = (__mmask8)(0xFF >> (8 - n));
  __m512i v = _mm512_add_epi64(_mm512_maskz_mul_epu32(all, _mm512_maskz_srli_epi64(all, h, 32),
                                                      _mm512_set1_epi64(100000000)),
                               _mm512_and_si512(h, _mm512_set1_epi64(0xFFFFFFFF)));
  v = _mm512_mask_sub_epi64(v, (__mmask8)neg, _mm512_setzero_si512(), v);
  if (!fit_a || !fit_b ||
      ((_mm512_cmplt_epi64_mask(v, _mm512_set1_epi64(INT32_MIN)) |
        _mm512_cmpgt_epi64_mask(v, _mm512_set1_epi64(INT32_MAX))) & live))
    return false;
  _mm256_storeu_si256((__m256i*)(queue + queued), _mm512_maskz_cvtepi64_epi32(all, v));
  queued += n;
  return true;
}

// Reads on from p in blocks of 64 bytes at fixed places, so that finding the
// numbers of one block never waits for the last; a number may run from one
// block into the next. Each number is queued once its end is known, through a
// slot, eight at a time, up to the first byte that is no digit, white space or
// minus sign before a digit. When eight fail, the exact reader takes over at the
// first of them; else at the end of the last one queued.
__attribute__((target("avx512f,avx512bw,bmi2,popcnt"))) static void fill_avx512() {
  int32_t at[8 + 64 + 16] = {};  // slots waiting, fewer than eight before each block
  int waiting = 0, begun = 0;     // numbers begun: their signs are the low bits of neg
  uint64_t neg = 0, was_digit = 0, was_sign = 0;  // the last byte of the block before
  const __m512i iota = _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  char* resume = p;  // just past the last number queued
  for (char* q = p;; q += 64) {
    const __m512i c = _mm512_loadu_si512(q);
    const uint64_t digit = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(c, _mm512_set1_epi8('0')), _mm512_set1_epi8(10)),
                   white = _mm512_cmpeq_epi8_mask(c, _mm512_set1_epi8(' ')) |
                           _mm512_cmplt_epu8_mask(_mm512_sub_epi8(c, _mm512_set1_epi8('\t')), _mm512_set1_epi8(5)),
                   next = digit >> 1 | (uint64_t)((unsigned char)(q[64] - '0') < 10) << 63,  // byte i + 1 a digit
                   sign = _mm512_cmpeq_epi8_mask(c, _mm512_set1_epi8('-')) & next,
                   odd = ~(digit | sign | white), before = (odd & -odd) - 1,  // the bytes before the first odd one
                   first = digit & ~(digit << 1 | was_digit) & before;
    uint64_t ends = digit & ~next & before;
    // A number may go on past the end of the buffer: the exact reader takes it.
    if ((uint64_t)(end - 1 - q) < 64) ends &= ~(UINT64_C(1) << (end - 1 - q));
    neg |= _pext_u64(sign << 1 | was_sign, first) << begun;
    begun += __builtin_popcountll(first);
    was_digit = digit >> 63, was_sign = sign >> 63;
    // The slots of the block's numbers, sixteen bytes at a time.
    __m512i at_i = _mm512_add_epi32(iota, _mm512_set1_epi32((int)(q - buf) - 15));
    for (int i = 0; i < 64; i += 16, at_i = _mm512_add_epi32(at_i, _mm512_set1_epi32(16))) {
      const __mmask16 m = (__mmask16)(ends >> i);
      _mm512_storeu_si512(at + waiting, _mm512_maskz_compress_epi32(m, at_i));
      waiting += __builtin_popcount(m);
    }
    int k = 0;
    for (; waiting - k >= 8; k += 8, neg >>= 8) {
      if (!eight512(at + k, 8, neg)) return void(p = resume);
      resume = buf + at[k + 7] + 16;
    }
    _mm256_storeu_si256((__m256i*)at, _mm256_loadu_si256((const __m256i*)(at + k)));  // the fewer than 8 left
    waiting -= k, begun -= k;
    if (odd || queued + waiting > CAP - 48) break;
  }
  if (waiting > 0) {
    for (int i = waiting; i < 8; i++) at[i] = at[waiting - 1];
    if (eight512(at, waiting, neg)) resume = buf + at[waiting - 1] + 16;
  }
  p = resume;
}

// The masks of 32 bytes at q: digits, white space and minus signs.
__attribute__((always_inline, target("avx2"))) static inline void masks32(const char* q, uint64_t& digit,
                                                                          uint64_t& white, uint64_t& minus) {
  const __m256i c = _mm256_loadu_si256((const __m256i*)q), d = _mm256_sub_epi8(c, _mm256_set1_epi8('0')),
                t = _mm256_sub_epi8(c, _mm256_set1_epi8('\t'));
  digit = (uint32_t)_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(d, _mm256_set1_epi8(9)), d));
  white = (uint32_t)_mm256_movemask_epi8(_mm256_or_si256(
      _mm256_cmpeq_epi8(c, _mm256_set1_epi8(' ')), _mm256_cmpeq_epi8(_mm256_min_epu8(t, _mm256_set1_epi8(4)), t)));
  minus = (uint32_t)_mm256_movemask_epi8(_mm256_cmpeq_epi8(c, _mm256_set1_epi8('-')));
}

// The slots buf + at[j] and buf + at[k], turned round as eight512 turns them.
__attribute__((always_inline, target("avx2"))) static inline __m256i pair(const int32_t* at, int j, int k) {
  const __m256i turn = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10,
                                        9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  const __m128i lo = _mm_loadu_si128((const __m128i*)(buf + at[j])), hi = _mm_loadu_si128((const __m128i*)(buf + at[k]));
  return _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1), turn);
}

// Byte i all ones where bit i of bits is set.
__attribute__((always_inline, target("avx2"))) static inline __m256i bytes(uint32_t bits) {
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3,
                                          3, 3, 3, 3, 3, 3),
                bit = _mm256_set1_epi64x(INT64_C(0x7F40201008040201) | INT64_MIN);
  const __m256i x = _mm256_and_si256(_mm256_shuffle_epi8(_mm256_set1_epi32((int)bits), spread), bit);
  return _mm256_cmpeq_epi8(x, bit);
}

// eight512 with AVX2, four numbers at a time. The sign of each is the byte
// before its first digit, in its slot.
__attribute__((target("avx2"))) static inline bool four256(const int32_t* at, int n) {
  const __m256i a = pair(at, 0, 2), b = pair(at, 1, 3), zero = _mm256_set1_epi8('0'), nine = _mm256_set1_epi8(9),
                da = _mm256_sub_epi8(a, zero), db = _mm256_sub_epi8(b, zero);
  const uint32_t other_a = ~(uint32_t)_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(da, nine), da)),
                 other_b = ~(uint32_t)_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(db, nine), db));
  bool fit_a, fit_b;  // the two slots that are not there have no digits
  const uint32_t ka = (uint32_t)lead(other_a | UINT64_C(0xFFFFFFFF00000000), fit_a),
                 kb = (uint32_t)lead(other_b | UINT64_C(0xFFFFFFFF00000000), fit_b);
  const __m256i two = _mm256_set1_epi16(0x0A01), four = _mm256_set1_epi32(0x00640001),
                ga = _mm256_madd_epi16(_mm256_maddubs_epi16(_mm256_and_si256(da, bytes(ka)), two), four),
                gb = _mm256_madd_epi16(_mm256_maddubs_epi16(_mm256_and_si256(db, bytes(kb)), two), four),
                h = _mm256_madd_epi16(_mm256_packus_epi32(ga, gb), _mm256_set1_epi32(0x27100001));
  __m256i v = _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(h, 32), _mm256_set1_epi64x(100000000)),
                               _mm256_and_si256(h, _mm256_set1_epi64x(0xFFFFFFFF)));
  const __m256i minus = _mm256_set1_epi8('-');
  const uint32_t na = (uint32_t)_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, minus)) & (ka + 0x00010001),
                 nb = (uint32_t)_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, minus)) & (kb + 0x00010001);
  const int neg = ((na & 0xFFFF) != 0) | ((nb & 0xFFFF) != 0) << 1 | (na >> 16 != 0) << 2 | (nb >> 16 != 0) << 3;
  const __m256i lanes = _mm256_setr_epi64x(1, 2, 4, 8),
                m = _mm256_cmpeq_epi64(_mm256_and_si256(_mm256_set1_epi64x(neg), lanes), lanes);
  v = _mm256_sub_epi64(_mm256_xor_si256(v, m), m);
  const __m256i bad = _mm256_or_si256(_mm256_cmpgt_epi64(v, _mm256_set1_epi64x(INT32_MAX)),
                                      _mm256_cmpgt_epi64(_mm256_set1_epi64x(INT32_MIN), v));
  if (!fit_a || !fit_b || (_mm256_movemask_pd(_mm256_castsi256_pd(bad)) & (0xF >> (4 - n)))) return false;
  const __m256i low = _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6));
  _mm_storeu_si128((__m128i*)(queue + queued), _mm256_castsi256_si128(low));
  queued += n;
  return true;
}

// fill_avx512 with AVX2: the same blocks, the slots four at a time.
__attribute__((target("avx2,bmi"))) static void fill_avx2() {
  int32_t at[4 + 64] = {};  // slots waiting, fewer than four before each block
  int waiting = 0;
  char* resume = p;  // just past the last number queued
  for (char* q = p;; q += 64) {
    uint64_t digit, white, minus, d, w, m;
    masks32(q, digit, white, minus);
    masks32(q + 32, d, w, m);
    digit |= d << 32, white |= w << 32, minus |= m << 32;
    const uint64_t next = digit >> 1 | (uint64_t)((unsigned char)(q[64] - '0') < 10) << 63,
                   odd = ~(digit | (minus & next) | white), before = (odd & -odd) - 1;
    uint64_t ends = digit & ~next & before;
    if ((uint64_t)(end - 1 - q) < 64) ends &= ~(UINT64_C(1) << (end - 1 - q));
    for (const int base = (int)(q - buf) - 15; ends; ends &= ends - 1) at[waiting++] = base + __builtin_ctzll(ends);
    int k = 0;
    for (; waiting - k >= 4; k += 4) {
      if (!four256(at + k, 4)) return void(p = resume);
      resume = buf + at[k + 3] + 16;
    }
    _mm_storeu_si128((__m128i*)at, _mm_loadu_si128((const __m128i*)(at + k)));  // the fewer than 4 left
    waiting -= k;
    if (odd || queued + waiting > CAP - 48) break;
  }
  if (waiting > 0) {
    for (int i = waiting; i < 4; i++) at[i] = at[waiting - 1];
    if (four256(at, waiting)) resume = buf + at[waiting - 1] + 16;
  }
  p = resume;
}

// The best fast path this CPU has, or none.
static void (*pick())() {
  __builtin_cpu_init();
  if (!JUMPS_NO_AVX512 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
      __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt"))
    return fill_avx512;
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi")) return fill_avx2;
  return nullptr;
}
static void (*const fill)() = pick();
#endif

#if JUMPS_SIMD
// Makes the queue hold at least want numbers, those left first, then what the
// fast path reads, then what the exact reader reads; false when the input
// ends before.
__attribute__((noinline)) static bool more(int want) {
  for (int i = taken; i < queued; i++) queue[i - taken] = queue[i];  // at most two
  queued -= taken, taken = 0;
  if (fill && !dead) fill();
  while (queued < want && exact(queue[queued])) queued++;
  return queued >= want;
}

// The next integer, and the next three, as the exact reader reads them.
static inline bool read(int32_t& v) {
  if (taken == queued && !more(1)) return false;
  return v = queue[taken++], true;
}
static inline bool read3(int32_t& a, int32_t& b, int32_t& c) {
  if (queued - taken < 3 && !more(3)) return false;
  return a = queue[taken], b = queue[taken + 1], c = queue[taken + 2], taken += 3, true;
}
#else
static bool read(int32_t& v) { return exact(v); }
static bool read3(int32_t& a, int32_t& b, int32_t& c) { return exact(a) && exact(b) && exact(c); }
#endif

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
  // The output is created even when the input cannot be opened, so that a
  // refused run always leaves jumps.out there and empty.
  const bool bound = freopen("jumps.in", "r", stdin);
  const int why = errno;
  if (!freopen("jumps.out", "w", stdout)) return fprintf(stderr, "jumps: cannot create jumps.out: %s\n", strerror(errno)), 1;
  if (!bound) return fprintf(stderr, "jumps: cannot read jumps.in: %s\n", strerror(why)), 1;
  int32_t count = 0, target = 0, start, step, weight;
  int64_t total = 0;
  if (read(count) && read(target))
    for (int32_t j = 0; j < count && read3(start, step, weight); j++)
      if (lands(start, step, target)) total += weight;
  // To the reader a failed read is the end of the input; only the error flag
  // tells them apart. A directory opens on Linux and fails at its first read.
  if (ferror(stdin)) return fprintf(stderr, "jumps: cannot read jumps.in: %s\n", strerror(errno)), 1;
  printf("%" PRId64 "\n", total);
  if (fflush(stdout) != 0 || ferror(stdout)) return fprintf(stderr, "jumps: cannot write jumps.out: %s\n", strerror(errno)), 1;
  return 0;
}
