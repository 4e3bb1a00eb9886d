// jumps: the sum of the weights of the jumpers that land exactly on a target.
//
// "jumps.in" holds count and target, then count triples start, step, weight; a
// jumper lands on start, start + |step|, start + 2|step|, ... "jumps.out" gets
// the signed 64-bit sum of the weights of those that land on target, and a newline.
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
// bytes are plain: digits, white space, and signs before a digit. The rest is
// left to the exact reader: any other byte, a sign elsewhere, a number outside
// the 32-bit range, and a number that may run on past what the fast path sees:
// the end of the buffer or the input.
const int CAP = 512;
static int32_t queue[CAP];
static int queued, taken;

// The bytes of four 16-byte slots before the first in each that is no digit,
// given those bytes (bit i for byte i). fit says whether every slot has one;
// then no borrow crosses from one slot to the next.
static uint64_t lead(uint64_t other, bool& fit) {
  fit = ((((other & 0x7FFF7FFF7FFF7FFF) + 0x7FFF7FFF7FFF7FFF) | other) & 0x8000800080008000) == 0x8000800080008000;
  return (other - 0x0001000100010001) & ~other;
}

// Where the numbers of the 64 bytes at q end, given the masks of its digits,
// white space and signs (bit i for byte i): the last digits of those that end
// before the first odd byte, which is one that is no digit, white space or sign
// before a digit. next gets the bytes followed by a digit, odd the odd bytes. A
// number may go on past the end of the buffer: that one is left out.
__attribute__((always_inline)) static inline uint64_t ends(const char* q, uint64_t digit, uint64_t white,
                                                          uint64_t sign, uint64_t& next, uint64_t& odd) {
  next = digit >> 1 | (uint64_t)((unsigned char)(q[64] - '0') < 10) << 63;
  odd = ~(digit | white | (sign & next));
  uint64_t e = digit & ~next & ((odd & -odd) - 1);
  if ((uint64_t)(end - 1 - q) < 64) e &= ~(UINT64_C(1) << (end - 1 - q));
  return e;
}

#define AVX512 "avx512f,avx512bw,avx512dq,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt"

// The constants of the AVX-512 path, 64 bytes each, in one table. fill_avx512
// hides from GCC what it holds: GCC would build a constant that it can see in
// the loop again from a general register, which costs more than a load.
#define B8(x) x, x, x, x, x, x, x, x
#define B64(x) {B8(x), B8(x), B8(x), B8(x), B8(x), B8(x), B8(x), B8(x)}
#define Q64(...) {__VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__}
#define I8(i) i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, i + 7
#define I64(i) {I8(i), I8(i + 8), I8(i + 16), I8(i + 24), I8(i + 32), I8(i + 40), I8(i + 48), I8(i + 56)}
#define G64(k) {B8(k), B8(k + 1), B8(k + 2), B8(k + 3), B8(k + 4), B8(k + 5), B8(k + 6), B8(k + 7)}
#define TENS 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 0, 0, 0, 0, 0
enum { KINDS, IOTA, BEFORE, SPREAD, TENS_ = SPREAD + 4, B64_, B2, B4, B8_, B16, ZERO, TEN, MARK, LOW7, BACK, W100,
       W10000, E8, MIN32, MAX32, ROWS };
alignas(64) static const unsigned char fast[ROWS][64] = {
    // KINDS: what a byte below 64 is, by its low six bits: 0x80 a digit; 2 a
    // digit, white space or a sign; 4 a sign; 8 a minus sign; 16 a zero.
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 14, 0, 0, 0x92, 0x82, 0x82, 0x82, 0x82, 0x82, 0x82, 0x82, 0x82, 0x82,
     0, 0, 0, 0, 0, 0},
    I64(0), I64(63),  // IOTA; BEFORE: byte i - 1 of two blocks
    G64(0), G64(8), G64(16), G64(24),  // SPREAD + g: byte 8k + i holds 8g + k
    {TENS, TENS, TENS, TENS},          // byte i: 10i
    B64(64), B64(2), B64(4), B64(8), B64(16), B64('0'), B64(10), B64(0x80), B64(0x7F),
    Q64(0x40, 0x3E, 0x3C, 0x3A, 0x38, 0x36, 0x34, 0x32),  // BACK, byte i: 64 - 2i
    Q64(1, 100, 1, 100, 1, 100, 1, 100),                  // W100: pairs of bytes
    Q64(1, 0, 0x10, 0x27, 1, 0, 0x10, 0x27),              // W10000: pairs of 16-bit words, 1 and 10000
    Q64(0x00, 0x1F, 0x0A, 0xFA, 0, 0, 0, 0),              // E8: 2^32 - 10^8
    Q64(0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF),           // MIN32: INT32_MIN
    Q64(0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0)};             // MAX32: UINT32_MAX
#undef B8
#undef B64
#undef Q64
#undef I8
#undef I64
#undef G64
#undef TENS

typedef const unsigned char (*rows)[64];
__attribute__((target(AVX512))) static inline __m512i get(rows t, int row) { return _mm512_load_si512(t[row]); }

// Converts numbers 8g to 8g + 7 of a block into out + 8g, given the pairs of
// the block and of the one before it (see fill_avx512), the bytes where the
// block's numbers end (at), and in marks bit 8g + k for the sign of number
// 8g + k and bit 32 + 8g + k when that number counts. A number's slot is the
// pair at its last digit, the one two bytes before, and so on: its value in
// base 100, the lowest digits first, up to the first pair marked as an end.
// False when one has no end among its eight pairs or lies out of range.
template <int g>
__attribute__((target(AVX512))) static inline bool eight512(rows t, __mmask64 borrow, __m512i was, __m512i cur,
                                                           __m512i at, __mmask64 marks, int32_t* out) {
  const __mmask64 every = ~UINT64_C(0);
  const __m512i s = _mm512_permutex2var_epi8(
      was, _mm512_add_epi8(_mm512_maskz_permutexvar_epi8(every, get(t, SPREAD + g), at), get(t, BACK)), cur);
  // The pairs up to the first end, with its mark cleared: the borrow of
  // subtracting 1 from the marks of each slot runs up to the first. One past
  // the numbers that count may have none; its borrow spoils only the slots
  // above it.
  const __mmask64 ends = _mm512_movepi8_mask(s), kept = _kxor_mask64(ends, _kadd_mask64(ends, borrow));
  const __mmask8 all = 0xFF;
  const __m512i w = _mm512_madd_epi16(
      _mm512_maddubs_epi16(_mm512_maskz_mov_epi8(kept, _mm512_and_si512(s, get(t, LOW7))), get(t, W100)),
      get(t, W10000));
  // w holds the value of the low eight digits, then of the high ones, in 32
  // bits each.
  __m512i v = _mm512_sub_epi64(w, _mm512_maskz_mul_epu32(all, _mm512_maskz_srli_epi64(all, w, 32), get(t, E8)));
  v = _mm512_mask_sub_epi64(v, (__mmask8)_kshiftri_mask64(marks, 8 * g), _mm512_setzero_si512(), v);
  const __mmask8 live = (__mmask8)_kshiftri_mask64(marks, 32 + 8 * g),
                 bad = _mm512_mask_testn_epi64_mask(live, s, get(t, MARK)) |
                       _mm512_mask_cmpgt_epu64_mask(live, _mm512_sub_epi64(v, get(t, MIN32)), get(t, MAX32));
  if (!_kortestz_mask8_u8(bad, bad)) return false;
  _mm256_storeu_si256((__m256i*)(out + 8 * g), _mm512_maskz_cvtepi64_epi32(all, v));
  return true;
}

// The n numbers of a block into out, eight at a time from number 8g on: how
// many are converted before eight fail.
template <int g>
__attribute__((target(AVX512))) static inline int convert(rows t, __mmask64 borrow, __m512i was, __m512i cur, __m512i at,
                                                         int n, __mmask64 marks, int32_t* out) {
  if (!eight512<g>(t, borrow, was, cur, at, marks, out)) return 8 * g;
  if constexpr (g < 3)
    if (n > 8 * (g + 1)) return convert<g + 1>(t, borrow, was, cur, at, n, marks, out);
  return n;
}

// Queues the numbers that end in the block at q (e, bit i for byte i), given
// the pairs of the block before (was) and of this one (cur), where they end
// (at) and their marks (see eight512). False when eight fail: then p is where
// the exact reader takes over, at the first of them.
__attribute__((target(AVX512))) static inline bool take(rows t, __mmask64 borrow, __m512i was, __m512i cur, __m512i at,
                                                       __mmask64 marks, uint64_t e, char* q, int& k, char*& resume) {
  const int n = __builtin_popcountll(e), done = convert<0>(t, borrow, was, cur, at, n, marks, queue + k);
  if (done < n) {
    queued = k + done;
    p = done > 0 ? q + __builtin_ctzll(_pdep_u64(UINT64_C(1) << (done - 1), e)) + 1 : resume;
    return false;
  }
  k += n;
  resume = q + 64 - __builtin_clzll(e);
  return true;
}

// Reads on from p in blocks of 64 bytes, and queues the numbers that end in
// each block, up to the first odd byte. Each byte of a block gets the pair
// that ends there: ten times the digit before plus its own. The pair at a
// number's first significant digit is marked as an end (0x80), and so is every
// byte that holds no significant digit (a leading zero holds none), with 0 for
// its pair. The slots gather the pairs of the block and of the one before,
// held in registers. Signs and leading zeros are found from masks, with
// carries from block to block. A block's numbers are converted while the next
// block is read, so that the two chains of work overlap. When eight fail, the
// exact reader takes over at the first of them; else at the end of the last
// one queued.
__attribute__((target(AVX512))) static void fill_avx512() {
  rows t = fast;
  asm("" : "+r"(t));
  const __mmask64 borrow = _cvtu64_mask64(-UINT64_C(0x0101010101010101));
  // p is never inside a number, so nothing before it counts.
  __m512i was = get(t, MARK), was_digits = _mm512_setzero_si512();
  uint64_t was_digit = 0, was_minus = 0, was_sig = 0;  // the last byte of the block before
  unsigned char in_neg = 0, in_zeros = 0;             // a negative number, or leading zeros, go on into this block
  // The block before, read but not yet queued.
  __m512i last_was = was, last_cur = was, last_at = was;
  __mmask64 last_marks = 0;
  uint64_t last_e = 0;
  char *last_q = p, *resume = p;  // just past the last number queued
  int k = queued;
  for (char* q = p;; q += 64) {
    const __m512i c = _mm512_loadu_si512(q),
                  kind = _mm512_maskz_permutexvar_epi8(_mm512_cmplt_epu8_mask(c, get(t, B64_)), c, get(t, KINDS));
    const __mmask64 digit_k = _mm512_movepi8_mask(kind),
                    next_k = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(_mm512_loadu_si512(q + 1), get(t, ZERO)), get(t, TEN)),
                    odd_k = _mm512_testn_epi8_mask(kind, get(t, B2)) | _mm512_mask_test_epi8_mask(~next_k, kind, get(t, B4));
    const uint64_t digit = _cvtmask64_u64(digit_k),
                   minus = _cvtmask64_u64(_mm512_mask_test_epi8_mask(next_k, kind, get(t, B8_))),
                   zeros = _cvtmask64_u64(_mm512_test_epi8_mask(kind, get(t, B16)));
    __mmask64 e_k = digit_k & ~next_k;
    uint64_t e = _cvtmask64_u64(e_k);
    const bool odd = !_kortestz_mask64_u8(odd_k, odd_k);
    if (odd || (uint64_t)(end - 1 - q) < 64) {
      const uint64_t o = _cvtmask64_u64(odd_k);
      e &= (o & -o) - 1;
      // A number may go on past the end of the buffer: the exact reader takes it.
      if ((uint64_t)(end - 1 - q) < 64) e &= ~(UINT64_C(1) << (end - 1 - q));
      e_k = _cvtu64_mask64(e);
    }
    // A carry runs through the digits of a number from its first, when that
    // follows a minus sign, and through the zeros it starts with.
    const uint64_t first = digit & ~(digit << 1 | was_digit);
    unsigned long long sum;
    in_neg = _addcarry_u64(in_neg, digit, first & (minus << 1 | was_minus), &sum);
    const uint64_t neg = digit & ~sum;
    in_zeros = _addcarry_u64(in_zeros, zeros, first & zeros, &sum);
    const uint64_t sig = digit & ~(zeros & ~sum);
    const __m512i digits = _mm512_maskz_sub_epi8(digit_k, c, get(t, ZERO)),
                  cur = _mm512_mask_blend_epi8(
                      _cvtu64_mask64(sig & (sig << 1 | was_sig)), _mm512_or_si512(digits, get(t, MARK)),
                      _mm512_add_epi8(digits, _mm512_shuffle_epi8(get(t, TENS_), _mm512_permutex2var_epi8(
                                                                              was_digits, get(t, BEFORE), digits))));
    was_digit = digit >> 63, was_minus = minus >> 63, was_sig = sig >> 63;
    if (last_e && !take(t, borrow, last_was, last_cur, last_at, last_marks, last_e, last_q, k, resume)) return;
    const int n = __builtin_popcountll(e);
    last_was = was, last_cur = cur, last_at = _mm512_maskz_compress_epi8(e_k, get(t, IOTA));
    last_marks = _cvtu64_mask64(_pext_u64(neg, e) | _bzhi_u64(~UINT64_C(0), n) << 32);
    last_e = e, last_q = q;
    was = cur, was_digits = digits;
    if (odd || k + n > CAP - 32) break;  // a block holds at most 32 numbers
  }
  if (last_e && !take(t, borrow, last_was, last_cur, last_at, last_marks, last_e, last_q, k, resume)) return;
  queued = k;
  p = resume;
}

// The masks of 32 bytes at q: digits, white space and signs.
__attribute__((always_inline, target("avx2"))) static inline void masks32(const char* q, uint64_t& digit,
                                                                          uint64_t& white, uint64_t& sign) {
  const __m256i c = _mm256_loadu_si256((const __m256i*)q), d = _mm256_sub_epi8(c, _mm256_set1_epi8('0')),
                t = _mm256_sub_epi8(c, _mm256_set1_epi8('\t'));
  digit = (uint32_t)_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(d, _mm256_set1_epi8(9)), d));
  white = (uint32_t)_mm256_movemask_epi8(_mm256_or_si256(
      _mm256_cmpeq_epi8(c, _mm256_set1_epi8(' ')), _mm256_cmpeq_epi8(_mm256_min_epu8(t, _mm256_set1_epi8(4)), t)));
  sign = (uint32_t)_mm256_movemask_epi8(
      _mm256_or_si256(_mm256_cmpeq_epi8(c, _mm256_set1_epi8('-')), _mm256_cmpeq_epi8(c, _mm256_set1_epi8('+'))));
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

// Converts four numbers at once into the queue, the first n of them counting,
// given the 16-byte slots at buf + at[0..3] that end with their last digits.
// Each slot is turned round so that the digits come first, and those up to the
// first byte that is no digit are kept: up to fifteen, which leaves room for
// leading zeros, since a digit that is not one puts the number out of range.
// The sign of each is the byte after its digits. False, with nothing queued,
// when one of the n has no end in its slot or is out of range.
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

// fill_avx512 with AVX2: the same blocks, but each number is converted from
// the 16 bytes in the buffer that end with its last digit, four at a time. A
// number may run from one block into the next.
__attribute__((target("avx2,bmi"))) static void fill_avx2() {
  int32_t at[4 + 64] = {};  // slots waiting, fewer than four before each block
  int waiting = 0;
  char* resume = p;  // just past the last number queued
  for (char* q = p;; q += 64) {
    uint64_t digit, white, sign, d, w, m, next, odd;
    masks32(q, digit, white, sign);
    masks32(q + 32, d, w, m);
    digit |= d << 32, white |= w << 32, sign |= m << 32;
    uint64_t e = ends(q, digit, white, sign, next, odd);
    for (const int base = (int)(q - buf) - 15; e; e &= e - 1) at[waiting++] = base + __builtin_ctzll(e);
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
      __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
      __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt"))
    return fill_avx512;
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi")) return fill_avx2;
  return nullptr;
}
static void (*const fill)() = pick();
#endif

#if JUMPS_SIMD
// Makes the queue hold at least want numbers, those left first, then what the
// fast path reads, then what the exact reader reads; false when the input
// ends before. A fast path that hands back after a few numbers costs more than
// it saves, so then the exact reader goes on alone for a while: for longer
// each time that happens again in a row, and reading ahead into the queue.
static int lag, alone;  // numbers the exact reader reads alone: the next time, and still now
__attribute__((noinline)) static bool more(int want) {
  for (int i = taken; i < queued; i++) queue[i - taken] = queue[i];  // at most two
  queued -= taken, taken = 0;
  int goal = want;
  if (alone > 0) {
    goal = alone < CAP / 2 ? alone : CAP / 2;
    alone -= goal;
    if (goal < want) goal = want;
  } else if (fill && !dead) {
    const int had = queued;
    fill();
    if (queued - had < 16)
      alone = lag = lag < 4 * CAP ? 2 * lag + 16 : lag;
    else
      lag = 0;
  }
  while (queued < goal && exact(queue[queued])) queued++;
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
  dead = !freopen("jumps.in", "r", stdin);  // no input file reads as empty input
  if (!freopen("jumps.out", "w", stdout)) return fprintf(stderr, "jumps: cannot create jumps.out: %s\n", strerror(errno)), 1;
  int32_t count = 0, target = 0, start, step, weight;
  int64_t total = 0;
  if (read(count) && read(target))
    for (int32_t j = 0; j < count && read3(start, step, weight); j++)
      if (lands(start, step, target)) total += weight;
  printf("%" PRId64 "\n", total);
  if (fflush(stdout) != 0 || ferror(stdout)) return fprintf(stderr, "jumps: cannot write jumps.out: %s\n", strerror(errno)), 1;
  return 0;
}
