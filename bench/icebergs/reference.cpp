// The reference of the icebergs benchmark: the program as it is, but reading
// with the byte-at-a-time reader it had before its reader took eight digits at
// a time (kept here as it was), so that the two differ in the reader alone.
// Its main is the program's, with that reader; run.sh checks that both give the
// same answer.
#include <cstdint>
#include <cstdio>

namespace before {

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

}  // namespace before

#define main icebergs_main
#include "../../icebergs/icebergs.cpp"
#undef main

int main() {
  before::dead = !freopen("icebergs.in", "r", stdin);
  if (!freopen("icebergs.out", "w", stdout)) return 1;
  before::read(n);
  if (n > N) return 1;
  for (int32_t i = 0; i < n && before::read(x[i]) && before::read(y[i]); i++) {}
  if (n > 0) {
    for (int32_t i = 1; i < n; i++) dp[i] = 1e20;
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
  return fflush(stdout) != 0;
}
