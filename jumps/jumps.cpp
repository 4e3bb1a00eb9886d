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
// parses eight digits at a time. On x86-64 CPUs with AVX-512 (VL, VBMI and
// IFMA included) or AVX2 a fast path reads ahead into a queue, 64 bytes at a
// time: the AVX-512 one gathers the digit pairs of each number into one 8-byte
// slot and converts eight numbers at once, signs and leading zeros of any
// length included; the AVX2 one converts four at once from 16-byte slots, and
// a longer number on its own.
// What is unusual goes to the exact reader, which then goes on alone for a
// while when that happens often. With AVX-512 the whole triples in the queue
// are decided eight at a time, the landing test in single or double
// precision, where each is exact.
// Checked against a walker that steps through every position from start to the
// target, on thousands of seeded random inputs, and on hand-made edge cases, for
// each path; and each fast path against the exact reader on large inputs, with
// unusual forms in most numbers or single digits as dense as they come.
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
#include <cpuid.h>
#include <immintrin.h>
#else
#define JUMPS_SIMD 0
#endif

// The fast paths look at 64 bytes from one before to one after any place
// before the end of the data, and at the 16 bytes that end with a digit; the
// exact reader at 8 bytes from a digit. The room around the buffer keeps those
// loads inside it. What they see past the end is never taken for input.
const size_t SIZE = 1 << 16;
static char room[16 + SIZE + 1 + 64 + 8];  // 16 bytes in front, where the fast paths look back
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
// the end of the buffer or the input. A longer queue hands back to the reader
// fewer times; its length costs nothing but memory.
const int CAP = 4096;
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

#define AVX512 "avx512f,avx512bw,avx512dq,avx512vl,avx512ifma,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt"

// The constants of the AVX-512 path, 64 bytes each, in one table. fill_avx512
// hides from GCC what it holds: GCC would build a constant that it can see in
// the loop again from a general register, which costs more than a load.
#define B8(x) x, x, x, x, x, x, x, x
#define B64(x) {B8(x), B8(x), B8(x), B8(x), B8(x), B8(x), B8(x), B8(x)}
#define Q64(...) {__VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__}
#define I8(i) i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, i + 7
#define I64_(i) I8(i), I8(i + 8), I8(i + 16), I8(i + 24), I8(i + 32), I8(i + 40), I8(i + 48), I8(i + 56)
#define I64(i) {I64_(i)}
#define I128(i) {I64_(i), I64_(i + 64)}
#define G64(k) {B8(k), B8(k + 1), B8(k + 2), B8(k + 3), B8(k + 4), B8(k + 5), B8(k + 6), B8(k + 7)}
#define TENS 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 0, 0, 0, 0, 0
enum { KINDS, PLACES = KINDS + 2, NEGATIVE, SPREAD, TENS_ = SPREAD + 4, B8_, B16, B32, B64_, B7F, ZERO, MARK, BACK, FORCE,
       ONE, W100, W10000, E8, TOP, ROWS };
alignas(64) static const unsigned char fast[ROWS][64] = {
    // KINDS, two rows: what a byte below 128 is: 0x80 a digit, 0x40 a digit,
    // white space or a sign, 0x20 a sign, 0x10 a minus sign, 8 a zero. A byte
    // of 128 or more is looked up as 0x7F, which is none of these.
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0x40, 0x40, 0x40, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x60, 0, 0x70, 0, 0, 0xC8, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0,
     0, 0, 0, 0, 0, 0},
    {},
    // PLACES, NEGATIVE: byte i of the block as a place in two blocks (64 + i),
    // and so for a negative number (0x80 more)
    I64(64), I64(0xC0),
    G64(0), G64(8), G64(16), G64(24),  // SPREAD + g: byte 8k + i holds 8g + k
    {TENS, TENS, TENS, TENS},          // byte i: 10i
    B64(8), B64(16), B64(0x20), B64(0x40), B64(0x7F), B64('0'), B64(0x80),
    Q64(0, 0xFE, 0xFC, 0xFA, 0xF8, 0xF6, 0xF4, 0xF2),  // BACK, byte i: -2i
    Q64(0, 0, 0, 0, 0, 0, 0, 0x81),                    // FORCE
    Q64(1, 0, 0, 0, 0, 0, 0, 0),                        // ONE
    Q64(1, 100, 1, 100, 1, 100, 1, 100),                // W100: pairs of bytes
    Q64(1, 0, 0x10, 0x27, 1, 0, 0x10, 0x27),            // W10000: pairs of 16-bit words, 1 and 10000
    Q64(0x00, 0xE1, 0xF5, 0x05, 0xFF, 0xFF, 0x0F, 0),   // E8: 10^8 - 2^32 in 52 bits
    Q64(0xFF, 0x8A, 0xD4, 0x02, 21, 0, 0, 0)};          // TOP: 2^31 - 1 as w holds it
// Byte i of the 64 at ramp + 8 + x: 64 + x + i, for x from -8 to 56.
alignas(64) static const unsigned char ramp[128] = I128(56);
#undef B8
#undef B64
#undef Q64
#undef I8
#undef I64
#undef I64_
#undef I128
#undef G64
#undef TENS

// Converts numbers 8g to 8g + 7 of a block into out + 8g, given the pairs of
// the block and of the one before it (see fill_avx512), where the numbers end
// (at): the places of their last digits in the two blocks, 0x80 more for a
// negative number; and how many of the eight there are (live). A number's slot
// is the pair at its last digit, the one two bytes before, and so on: its value
// in base 100, the lowest digits first, up to the first pair marked as an end.
// The eighth pair is always marked, with a value that puts the number out of
// range: a slot that reaches it holds fourteen significant digits. With care,
// false when one is out of range. Else all eight are whole, and most only
// keeps the highest top (below) for one test at the end: a compare into a mask
// register and a branch cost more here than the maximum.
template <bool careful, int g>
__attribute__((always_inline, target(AVX512))) static inline bool eight512(const __m512i* r, __m512i was, __m512i cur, __m512i at,
                                                           int live, int32_t* out, __m512i& most) {
  const __mmask64 every = ~UINT64_C(0);
  const __mmask8 all = 0xFF;
  // Each 64-bit lane: the place of its number in every byte, whose top bit is
  // the sign. The fifth eight are rare: they take the spread of the first.
  const __m512i from = g < 4 ? at : _mm512_maskz_shuffle_i64x2(all, at, at, 0xEE),
                place = _mm512_maskz_permutexvar_epi8(every, r[SPREAD + (g & 3)], from),
                neg = _mm512_maskz_srai_epi64(all, place, 63),
                pairs = _mm512_permutex2var_epi8(was, _mm512_add_epi8(place, r[BACK]), cur),
                s = _mm512_or_si512(pairs, r[FORCE]);
  // The pairs up to the first end, with its mark cleared: subtracting one from
  // the marks borrows up to the first, and sets every bit below it.
  const __m512i ends = _mm512_ternarylogic_epi64(pairs, r[MARK], r[FORCE], 0xC8),
                below = _mm512_ternarylogic_epi64(s, _mm512_sub_epi64(ends, r[ONE]), ends, 0x40),
                w = _mm512_madd_epi16(_mm512_maddubs_epi16(below, r[W100]), r[W10000]);
  // w holds the value of the low eight digits, then of the high ones, in 32
  // bits each, so that it compares as the number does. The top is one higher
  // for a negative number; w is below 2^59, so nothing overflows. The lanes
  // past live are left out in a general register, which costs no mask write.
  const __m512i top = _mm512_add_epi64(w, neg);
  if (careful) {
    const __mmask8 outside = _mm512_mask_cmpgt_epi64_mask(all, top, r[TOP]);
    if (_cvtmask8_u32(outside) & _bzhi_u32(0xFF, (unsigned)live)) return false;
  } else {
    most = _mm512_maskz_max_epi64(all, most, top);
  }
  // The high half times 10^8 - 2^32, in 52 bits, turns w into the number in
  // its low 32 bits.
  __m512i v = _mm512_maskz_madd52lo_epu64(all, w, _mm512_maskz_srli_epi64(all, w, 32), r[E8]);
  v = _mm512_sub_epi64(_mm512_xor_si512(v, neg), neg);
  _mm256_storeu_si256((__m256i*)(out + 8 * g), _mm512_maskz_cvtepi64_epi32(all, v));
  return true;
}

// The n numbers at at into out, eight at a time from number 8g on: how many
// are converted before eight fail.
template <bool careful, int g>
__attribute__((always_inline, target(AVX512))) static inline int convert(const __m512i* r, __m512i was, __m512i cur, __m512i at, int n,
                                                         int32_t* out, __m512i& most) {
  if (!eight512<careful, g>(r, was, cur, at, n - 8 * g, out, most)) return 8 * g;
  if constexpr (g < 4)
    if (n > 8 * (g + 1)) return convert<careful, g + 1>(r, was, cur, at, n, out, most);
  return n;
}

// Queues the numbers that end in the block at q (e, bit i for byte i), given
// the pairs of the block before (was) and of this one (cur) and where they end
// (at, see eight512), after the c numbers carried from the block before (the
// last c bytes of carry, their places moved one block back). So that every
// eight are whole, the fewer than eight left at the end are carried on to the
// next block, whose window still holds their slots: a number of this block
// comes before them, so they begin in it. Those carried once are converted
// now, and so are all of the last block (last), where nothing is carried on.
// What may be fewer than eight is converted with care, the rest as fill512
// says (careful). False when eight fail: then p is where the exact reader
// takes over, at the first of them. resume is just past the last number
// queued, after just past the last one seen.
template <bool careful, bool last>
__attribute__((always_inline, target(AVX512))) static inline bool take(const __m512i* r, __m512i was, __m512i cur, __m512i at,
                                                       uint64_t e, char* q, int& k, char*& resume, char*& after,
                                                       __m512i& carry, int& c, __m512i& most) {
  const int n = __builtin_popcountll(e), m = n + c, left = m & 7;
  const __m512i all = _mm512_permutex2var_epi8(carry, _mm512_loadu_si512(ramp + 8 - c), at);
  char *const past = e ? q + 64 - __builtin_clzll(e) : after;
  char* res = past;
  int now = m, done;
  if (last || m < 8) {
    done = convert<true, 0>(r, was, cur, all, now, queue + k, most);
  } else {
    if (left > 0) now = m - left, res = q + __builtin_ctzll(_pdep_u64(UINT64_C(1) << (n - left - 1), e)) + 1;
    done = convert<careful, 0>(r, was, cur, all, now, queue + k, most);
  }
  if (done < now) {
    queued = k + done;
    p = done > 0 ? q + __builtin_ctzll(_pdep_u64(UINT64_C(1) << (done - 1 - c), e)) + 1 : resume;
    return false;
  }
  k += now, resume = res, after = past, c = m - now;
  // A place moved one block back is 0x40 less.
  carry = _mm512_xor_si512(_mm512_maskz_permutexvar_epi8(~UINT64_C(0), _mm512_loadu_si512(ramp + 8 + n), at), r[B64_]);
  return true;
}

// No number converted without care was out of range.
__attribute__((always_inline, target(AVX512))) static inline bool clean(const __m512i* r, __m512i most) {
  return _mm512_mask_cmpgt_epi64_mask(0xFF, most, r[TOP]) == 0;
}

// Reads on from p in blocks of 64 bytes, and queues the numbers that end in
// each block, up to the first odd byte. Each byte of a block gets the pair
// that ends there: ten times the digit before plus its own. The pair at a
// number's first significant digit is marked as an end (0x80), and so is every
// byte that holds no significant digit (a leading zero holds none), with 0 for
// its pair. The slots gather the pairs of the block and of the one before,
// held in registers. Signs and leading zeros are found from masks, with
// carries from block to block. A block's numbers are converted while the next
// block is read, so that the two chains of work overlap; the fewer than eight
// left over at its end wait for the next block's, so that each eight is
// full. When eight fail, the exact reader takes over at the first of them;
// else at the end of the last one queued. Unless careful, a number out of
// range among eight whole ones is only found at the end: then false, and
// nothing that was read counts.
template <bool careful>
__attribute__((target(AVX512))) static bool fill512() {
  const unsigned char(*t)[64] = fast;
  asm("" : "+r"(t));
  __m512i r[ROWS];
  for (int i = 0; i < ROWS; i++) r[i] = _mm512_load_si512(t[i]);
  // p is never inside a number, so nothing before it counts.
  __m512i was = r[MARK];
  uint64_t was_digit = 0, was_minus = 0, was_sig = 0;  // the last byte of the block before
  unsigned char in_neg = 0, in_zeros = 0;             // a negative number, or leading zeros, go on into this block
  // The block before, read but not yet queued.
  __m512i last_was = was, last_cur = was, last_at = was;
  uint64_t last_e = 0;
  char *last_q = p, *resume = p, *after = p;  // just past the last number queued, and seen
  __m512i carry = was, most = _mm512_setzero_si512();
  int k = queued, held = 0;  // numbers carried into the next block
  for (char* q = p;; q += 64) {
    // What each byte is: a digit, white space, a digit or a sign (plain), a
    // sign, a minus sign, a zero. Odd bytes end what the fast path reads: those
    // that are not plain, and a sign with no digit after it.
    const __m512i c = _mm512_loadu_si512(q),
                  kind = _mm512_permutex2var_epi8(r[KINDS], _mm512_min_epu8(c, r[B7F]), r[KINDS + 1]);
    const __mmask64 digit_k = _mm512_movepi8_mask(kind);
    const uint64_t digit = _cvtmask64_u64(digit_k), minus = _cvtmask64_u64(_mm512_test_epi8_mask(kind, r[B16])),
                   zeros = _cvtmask64_u64(_mm512_test_epi8_mask(kind, r[B8_])),
                   plain = _cvtmask64_u64(_mm512_test_epi8_mask(kind, r[B64_])),
                   signs = _cvtmask64_u64(_mm512_test_epi8_mask(kind, r[B32])),
                   next = digit >> 1 | (uint64_t)((unsigned char)(q[64] - '0') < 10) << 63;
    uint64_t e = digit & ~next;
    const uint64_t o = ~plain | (signs & ~next);
    const bool stop = o != 0;
    if (stop || (uint64_t)(end - 1 - q) < 64) {
      e &= (o & -o) - 1;
      // A number may go on past the end of the buffer: the exact reader takes it.
      if ((uint64_t)(end - 1 - q) < 64) e &= ~(UINT64_C(1) << (end - 1 - q));
    }
    // A carry runs through the digits of a number from its first, when that
    // follows a minus sign, and through the zeros it starts with.
    const uint64_t first = digit & ~(digit << 1 | was_digit);
    unsigned long long sum;
    in_neg = _addcarry_u64(in_neg, digit, first & (minus << 1 | was_minus), &sum);
    const uint64_t neg = digit & ~sum;
    in_zeros = _addcarry_u64(in_zeros, zeros, first & zeros, &sum);
    const uint64_t sig = digit & ~(zeros & ~sum);
    // Ten times the digit before each byte, from the bytes one back; a byte
    // that is no digit gives 0. The pair at p never takes it, since nothing
    // before p counts.
    const __m512i digits = _mm512_maskz_sub_epi8(digit_k, c, r[ZERO]),
                  tens = _mm512_shuffle_epi8(r[TENS_], _mm512_loadu_si512(q - 1)),
                  cur = _mm512_mask_blend_epi8(_cvtu64_mask64(sig & (sig << 1 | was_sig)),
                                               _mm512_or_si512(digits, r[MARK]), _mm512_add_epi8(digits, tens));
    was_digit = digit >> 63, was_minus = minus >> 63, was_sig = sig >> 63;
    if ((last_e || held) && !take<careful, false>(r, last_was, last_cur, last_at, last_e, last_q, k, resume, after, carry, held, most))
      return clean(r, most);
    const int n = __builtin_popcountll(e);
    last_was = was, last_cur = cur;
    last_at = _mm512_maskz_compress_epi8(_cvtu64_mask64(e),
                                         _mm512_mask_blend_epi8(_cvtu64_mask64(neg & e), r[PLACES], r[NEGATIVE]));
    last_e = e, last_q = q;
    was = cur;
    if (stop || k + held + n > CAP - 40) break;  // a block holds at most 32 numbers, and 7 carried
  }
  if ((last_e || held) && !take<careful, true>(r, last_was, last_cur, last_at, last_e, last_q, k, resume, after, carry, held, most))
    return clean(r, most);
  queued = k;
  p = resume;
  return clean(r, most);
}

// Reads on from p as fill512 does. A number out of range ends the input, so
// it comes at most once: then the same bytes are read again with care, which
// finds the first eight that fail. The buffer holds them still.
__attribute__((target(AVX512))) static void fill_avx512() {
  char* const from = p;
  const int had = queued;
  if (!fill512<false>()) p = from, queued = had, fill512<true>();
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

// The number whose last digit is at e, for those that four256 leaves: one of
// more than fifteen digits fits when all but its last ten are zeros. False
// when it does not fit. It begins after p, or at buf, before which is a 0.
static bool one(const char* e, int32_t& v) {
  const uint64_t hi = 0xF0F0F0F0F0F0F0F0, three = 0x3030303030303030;
  int len = 0;  // digits counted back from e, eight at a time
  for (int n = 8; n == 8; len += n) {
    const uint64_t w = __builtin_bswap64(load8(e - len - 7)),
                   bad = ((w & hi) ^ three) | (((w + 0x0606060606060606) & hi) ^ three);
    n = bad ? __builtin_ctzll(bad) / 8 : 8;
  }
  const bool neg = e[-len] == '-';
  for (int i = len; i > 10; i -= 8)  // the digits before the last ten, eight at a time from the first
    if ((load8(e - i + 1) ^ three) & (~UINT64_C(0) >> (8 * (8 - (i - 10 < 8 ? i - 10 : 8))))) return false;
  const int k = len < 10 ? len : 10;
  const int64_t x = k > 8 ? (int64_t)value(load8(e - k + 1), k - 8) * 100000000 + value(load8(e - 7), 8)
                          : value(load8(e - k + 1), k);
  if (x > INT64_C(2147483647) + neg) return false;
  v = (int32_t)(neg ? -x : x);
  return true;
}

// The n numbers of the slots at buf + at[0..n-1] into the queue one at a time,
// moving resume past each; false at the first that does not fit.
static bool each(const int32_t* at, int n, char*& resume) {
  for (int i = 0; i < n; i++) {
    if (!one(buf + at[i] + 15, queue[queued])) return false;
    queued++, resume = buf + at[i] + 16;
  }
  return true;
}

// fill_avx512 with AVX2: the same blocks, but each number is converted from
// the 16 bytes in the buffer that end with its last digit, four at a time, or
// one at a time when one of them does not end there. A number may run from one
// block into the next.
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
      if (!four256(at + k, 4) && !each(at + k, 4, resume)) return void(p = resume);
      resume = buf + at[k + 3] + 16;
    }
    _mm_storeu_si128((__m128i*)at, _mm_loadu_si128((const __m128i*)(at + k)));  // the fewer than 4 left
    waiting -= k;
    if (odd || queued + waiting > CAP - 48) break;
  }
  if (waiting > 0) {
    for (int i = waiting; i < 4; i++) at[i] = at[waiting - 1];
    if (four256(at, waiting) || each(at, waiting, resume)) resume = buf + at[waiting - 1] + 16;
  }
  p = resume;
}

// The weights of the jumpers among the 8n triples at q that land on target,
// eight at a time. The distance (below 2^32) and the step are exact as
// doubles, and so is their quotient's being whole: a quotient that is not
// whole lies at least 1/|step| from the next integer, more than its rounding
// error, below |quotient| * 2^-53, since |quotient * step| < 2^53. The step's
// sign changes only the quotient's. A step of 0 becomes 2^40, which divides no
// distance but 0.
__attribute__((target(AVX512))) static int64_t lands512(const int32_t* q, int n, int32_t target) {
  // GCC warns of the unmasked forms of some of these under a target attribute.
  const __mmask8 all = 0xFF;
  const __m512i starts_steps = _mm512_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21, 1, 4, 7, 10, 13, 16, 19, 22),
                weights = _mm512_setr_epi32(2, 5, 8, 11, 14, 17, 20, 23, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m512d t = _mm512_set1_pd(target), zero = _mm512_setzero_pd(), never = _mm512_set1_pd(0x1p40);
  __m512i sum = _mm512_setzero_si512();
  // Eight floats divide faster than eight doubles. A distance below 2^24 is
  // exact as a float, and so is the test, as above with 2^-24 for 2^-53, for
  // a step below 2^24; a longer step, rounded, divides no distance but 0.
  const __m256i low = _mm256_set1_epi32(target < INT32_MIN + (1 << 24) ? INT32_MIN : target - (1 << 24)),
                to = _mm256_set1_epi32(target);
  const __m256 never_f = _mm256_set1_ps(0x1p40f), zero_f = _mm256_setzero_ps();
  for (int i = 0; i < n; i++, q += 24) {
    const __m512i a = _mm512_loadu_si512(q), b = _mm512_maskz_loadu_epi32(0xFF, q + 16),
                  ss = _mm512_permutex2var_epi32(a, starts_steps, b);
    const __m256i start = _mm512_maskz_extracti64x4_epi64(all, ss, 0), step = _mm512_maskz_extracti64x4_epi64(all, ss, 1);
    const __m256i w = _mm512_maskz_extracti64x4_epi64(all, _mm512_permutex2var_epi32(a, weights, b), 0);
    if (_mm256_cmpgt_epi32_mask(start, low) == all) {
      const __m256 d = _mm256_cvtepi32_ps(_mm256_sub_epi32(to, start)), f = _mm256_cvtepi32_ps(step),
                   x = _mm256_div_ps(d, _mm256_mask_mov_ps(f, _mm256_cmp_ps_mask(f, zero_f, _CMP_EQ_OQ), never_f));
      const __mmask8 hit = _mm256_mask_cmp_ps_mask(_mm256_cmpge_epi32_mask(to, start), x,
                                                  _mm256_round_ps(x, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC), _CMP_EQ_OQ);
      sum = _mm512_mask_add_epi64(sum, hit, sum, _mm512_maskz_cvtepi32_epi64(all, w));
      continue;
    }
    const __m512d d = _mm512_sub_pd(t, _mm512_maskz_cvtepi32_pd(all, start)), s = _mm512_maskz_cvtepi32_pd(all, step),
                  x = _mm512_div_pd(d, _mm512_mask_mov_pd(s, _mm512_cmp_pd_mask(s, zero, _CMP_EQ_OQ), never));
    const __mmask8 hit = _mm512_mask_cmp_pd_mask(
        _mm512_cmp_pd_mask(d, zero, _CMP_GE_OQ), x,
        _mm512_maskz_roundscale_pd(all, x, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC), _CMP_EQ_OQ);
    sum = _mm512_mask_add_epi64(sum, hit, sum, _mm512_maskz_cvtepi32_epi64(all, w));
  }
  alignas(64) int64_t lane[8];
  _mm512_store_si512(lane, sum);
  return lane[0] + lane[1] + lane[2] + lane[3] + lane[4] + lane[5] + lane[6] + lane[7];
}
static int64_t (*batch)(const int32_t*, int, int32_t);

// The best fast path this CPU and its system support, or none, asked once
// there is input. The CPU is asked the two questions that matter: on a virtual
// machine each costs microseconds, and the compiler's own query, which asks
// many at every start, made a run on a small input slower than the exact
// reader alone.
static void (*pick())() {
  unsigned a, b, c, d, lo, hi;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_POPCNT)) return nullptr;
  asm("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));  // which register states the system saves
  if ((lo & 6) != 6 || !__get_cpuid_count(7, 0, &a, &b, &c, &d) || !(b & bit_BMI)) return nullptr;
  if (!JUMPS_NO_AVX512 && (lo & 0xE6) == 0xE6 && (b & bit_AVX512F) && (b & bit_AVX512DQ) && (b & bit_AVX512BW) &&
      (b & bit_BMI2) && (b & bit_AVX512VL) && (b & bit_AVX512IFMA) && (c & bit_AVX512VBMI) && (c & bit_AVX512VBMI2))
    return batch = lands512, fill_avx512;
  return b & bit_AVX2 ? fill_avx2 : nullptr;
}
static void (*fill)();
static bool asked;

#endif

#if JUMPS_SIMD
// Makes the queue hold at least want numbers, those left first, then what the
// fast path reads, then what the exact reader reads; false when the input
// ends before. A fast path that hands back after a few numbers costs more than
// it saves, so then the exact reader goes on alone for a while: for longer
// each time that happens again in a row, and reading ahead into the queue.
static int lag, alone;  // numbers the exact reader reads alone: the next time, and still now
const int SPELL = 256;  // the most that it reads into the queue at a time when alone
__attribute__((noinline)) static bool more(int want) {
  for (int i = taken; i < queued; i++) queue[i - taken] = queue[i];  // at most two
  queued -= taken, taken = 0;
  int goal = want;
  if (!asked && end != buf) asked = true, fill = pick();
  if (alone > 0) {
    goal = alone < SPELL ? alone : SPELL;
    alone -= goal;
    if (goal < want) goal = want;
  } else if (fill && !dead) {
    const int had = queued;
    fill();
    if (queued - had < 16)
      alone = lag = lag < 16 * SPELL ? 2 * lag + 16 : lag;
    else
      lag = 0;
  }
  // Reading ahead stops 64 bytes short of the buffer's end: it reads more of
  // the file than the exact reader alone would only when a run of white space
  // longer than that comes first.
  int n = queued;  // a local, which the queue's stores cannot change
  while ((n < want || (n < goal && end - p > 64)) && exact(queue[n])) n++;
  queued = n;
  return n >= want;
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
    for (int32_t j = 0; j < count && read3(start, step, weight); j++) {
      if (lands(start, step, target)) total += weight;
#if JUMPS_SIMD
      // The whole triples already queued, eight at a time.
      const int n = (queued - taken) / 24 < (count - j - 1) / 8 ? (queued - taken) / 24 : (count - j - 1) / 8;
      if (batch && n > 0) total += batch(queue + taken, n, target), taken += 24 * n, j += 8 * n;
#endif
    }
  // To the reader a failed read is the end of the input; only the error flag
  // tells them apart. A directory opens on Linux and fails at its first read.
  if (ferror(stdin)) return fprintf(stderr, "jumps: cannot read jumps.in: %s\n", strerror(errno)), 1;
  printf("%" PRId64 "\n", total);
  if (fflush(stdout) != 0 || ferror(stdout)) return fprintf(stderr, "jumps: cannot write jumps.out: %s\n", strerror(errno)), 1;
  return 0;
}
