// icebergs_validate: tells whether a file is an icebergs input whose answer is
// defined, and if not, where and why not.
//
// usage: icebergs_validate [FILE]        (FILE is icebergs.in when not given)
//
// A valid file holds n, from 1 to 131072, then x and y of each of the n
// icebergs, then only white space. Every token is a decimal integer in the
// signed 32-bit range; a + sign and leading zeros are allowed, since formatted
// input reads them as the same integer. The distance takes later minus earlier
// coordinates in 32 bits, so x[i] - x[t] and y[i] - y[t] must fit for every
// t < i; the running least and greatest coordinate of the earlier icebergs
// settle that for all of them at once.
//
// Exit 0 with "FILE: valid (n = ...)"; exit 1 with one line per violation,
// "FILE:LINE:COLUMN: ...", the first ten and then a count of the rest; exit 2,
// with the system's reason on standard error, when FILE cannot be read.
// Columns count bytes. Nothing after a bad n is checked: n decides what follows.
// A token that is no integer still fills its place, so checking goes on behind it.
//
// O(size of the file) time, constant memory. Checked on a table of valid files
// and of every kind of violation, with the exact messages.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static std::string file;
static FILE* in;
static unsigned char buf[1 << 16];
static size_t len, pos;
static long long line = 1, col = 1, violations;

static void unreadable() {
  const std::string why = strerror(errno);
  fputs((file + ": cannot read: " + why + "\n").c_str(), stderr);
  exit(2);
}

static int peek() {
  if (pos == len) {
    pos = 0;
    len = fread(buf, 1, sizeof buf, in);
    if (len == 0) {
      if (ferror(in)) unreadable();
      return EOF;
    }
  }
  return buf[pos];
}

static void advance() {
  if (buf[pos++] == '\n') {
    line++;
    col = 1;
  } else {
    col++;
  }
}

// The white space that formatted input skips; a CR of a CRLF line end is one.
static bool space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

enum Kind { END, NUMBER, WIDE, JUNK };  // WIDE: an integer beyond 32 bits

struct Token {
  Kind kind = END;
  long long value = 0, line = 0, col = 0;
  std::string text;  // the first bytes, enough to show
  bool cut = false;
};

// The next run of bytes between white space, and what it is.
static Token next() {
  Token t;
  int c;
  while ((c = peek()) != EOF && space(c)) advance();
  t.line = line;
  t.col = col;
  if (c == EOF) return t;
  bool minus = false, digits = false, junk = false;
  long long v = 0;  // stops growing past 2^31, so that no digit count can wrap it
  for (size_t i = 0; (c = peek()) != EOF && !space(c); advance(), i++) {
    if (t.text.size() < 40)
      t.text += char(c);
    else
      t.cut = true;
    if (i == 0 && (c == '+' || c == '-'))
      minus = c == '-';
    else if (c >= '0' && c <= '9')
      digits = true, v = v > 2147483648LL ? v : v * 10 + (c - '0');
    else
      junk = true;
  }
  t.value = minus ? -v : v;
  t.kind = junk || !digits ? JUNK : t.value < INT32_MIN || t.value > INT32_MAX ? WIDE : NUMBER;
  return t;
}

// The token as it stands, bytes that are not printable as \xHH.
static std::string shown(const Token& t) {
  static const char hex[] = "0123456789abcdef";
  std::string s;
  for (unsigned char c : t.text) {
    if (c == '\\')
      s += "\\\\";
    else if (c >= 32 && c < 127)
      s += char(c);
    else
      s += std::string("\\x") + hex[c >> 4] + hex[c & 15];
  }
  return t.cut ? s + "..." : s;
}

static void violation(const Token& at, const std::string& what) {
  if (++violations <= 10)
    fputs((file + ":" + std::to_string(at.line) + ":" + std::to_string(at.col) + ": " + what + "\n").c_str(), stdout);
}

enum Read { OK, BAD, MISSING };

// The next token as the integer called name; a violation when it is not one.
static Read integer(const std::string& name, long long& v, Token& t) {
  t = next();
  if (t.kind == NUMBER) {
    v = t.value;
    return OK;
  }
  if (t.kind == END) {
    violation(t, "expected " + name + ", found end of file");
    return MISSING;
  }
  if (t.kind == JUNK)
    violation(t, "expected " + name + ", a decimal integer, found " + shown(t));
  else
    violation(t, "expected " + name + " within -2147483648..2147483647, found " + shown(t));
  return BAD;
}

static std::string plural(long long n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// Only white space may follow the last announced number; extra numbers are
// told apart, since the program ignores them and a wrong count is the likely cause.
static void end(const std::string& after) {
  Token t = next(), first = t;
  if (t.kind == END) return;
  long long more = 0;
  bool numbers = true;
  for (; t.kind != END; t = next()) more++, numbers = numbers && t.kind == NUMBER;
  const std::string extra =
      numbers ? plural(more, "extra number") + ", which the program ignores" : plural(more, "extra token");
  violation(first, "expected end of file after " + after + ", found " + shown(first) + " (" + extra + ")");
}

static std::string at(const char* axis, long long i) { return std::string(axis) + "[" + std::to_string(i) + "]"; }

// The earlier icebergs' least and greatest coordinate on one axis, and the
// first iceberg that holds each.
struct Span {
  long long lo = 0, hi = 0, lo_at = -1, hi_at = -1;
};

static void fit(Span& s, const char* axis, long long i, long long v, const Token& t) {
  if (s.lo_at >= 0) {
    const bool up = v - s.lo > INT32_MAX, down = v - s.hi < INT32_MIN;
    if (up || down)
      violation(t, at(axis, i) + " - " + at(axis, up ? s.lo_at : s.hi_at) + " = " +
                       std::to_string(v - (up ? s.lo : s.hi)) + " lies outside the signed 32-bit range");
  }
  if (s.lo_at < 0 || v < s.lo) s.lo = v, s.lo_at = i;
  if (s.hi_at < 0 || v > s.hi) s.hi = v, s.hi_at = i;
}

static int verdict(const std::string& sizes) {
  if (violations == 0) {
    fputs((file + ": valid (" + sizes + ")\n").c_str(), stdout);
    return 0;
  }
  if (violations > 10) fputs((file + ": " + plural(violations - 10, "more violation") + "\n").c_str(), stdout);
  return 1;
}

int main(int argc, char** argv) {
  if (argc > 2) {
    fputs("usage: icebergs_validate [FILE]\n", stderr);
    return 2;
  }
  file = argc == 2 ? argv[1] : "icebergs.in";
  in = fopen(file.c_str(), "rb");
  if (!in) unreadable();
  long long n = 0;
  Token t;
  if (integer("n", n, t) != OK) return verdict("");
  if (n < 1) {
    violation(t, "n " + std::to_string(n) + ": there must be at least one iceberg");
    return verdict("");
  }
  if (n > 131072) {
    violation(t, "n " + std::to_string(n) + " exceeds the limit of 131072 icebergs");
    return verdict("");
  }
  Span sx, sy;
  for (long long i = 0; i < n; i++) {
    long long v = 0;
    Read r = integer(at("x", i), v, t);
    if (r == MISSING) return verdict("");
    if (r == OK) fit(sx, "x", i, v, t);
    r = integer(at("y", i), v, t);
    if (r == MISSING) return verdict("");
    if (r == OK) fit(sy, "y", i, v, t);
  }
  end(at("y", n - 1));
  return verdict("n = " + std::to_string(n));
}
