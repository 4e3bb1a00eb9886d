// The reference of the icebergs benchmark: the program itself, with the
// byte-at-a-time reader it had before its reader took eight digits a load (kept
// here as it was) in place of its own, so that the two differ in the reader
// alone. The tests also check the program's reader against this one.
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
  int64_t v64 = 0;
  for (; c >= '0' && c <= '9'; pos++, c = peek())
    if (v64 <= INT64_C(1) << 31) v64 = v64 * 10 + (c - '0');  // past 2^31 it is out of range anyway
  if (neg) v64 = -v64;
  if (v64 < INT32_MIN || v64 > INT32_MAX) return dead = true, false;
  v = (int32_t)v64;
  return true;
}

#define ICEBERGS_OTHER_READER 1
#include "icebergs.cpp"
