// dibbles_validate: tells whether a file is a well-formed dibbles input, and if
// not, where and why not.
//
// usage: dibbles_validate [FILE]         (FILE is dibbles.in when not given)
//
// A valid file holds n, at most 2009, and the budget k, then exactly n values of
// the row (none when n is 0 or negative), then only white space. Every token is a
// decimal integer in the signed 32-bit range; a + sign and leading zeros are
// allowed, since formatted input reads them as the same integer. An n of 0 or
// less is an empty row, whose answer 0 is defined; no value of the row or of k
// is otherwise limited. A file shorter than its n is refused although the
// program reads the missing values as 0: the file does not hold the row it
// announces.
//
// Exit 0 with "FILE: valid (n = ..., k = ...)"; exit 1 with one line per
// violation, "FILE:LINE:COLUMN: ...", the first ten and then a count of the
// rest; exit 2, with the system's reason on standard error, when FILE cannot be
// read. Columns count bytes. Nothing after a bad n is checked: n decides what
// follows. A token that is no integer still fills its place, so checking goes on
// behind it.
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
    fputs("usage: dibbles_validate [FILE]\n", stderr);
    return 2;
  }
  file = argc == 2 ? argv[1] : "dibbles.in";
  in = fopen(file.c_str(), "rb");
  if (!in) unreadable();
  long long n = 0, k = 0, v = 0;
  Token t;
  if (integer("n", n, t) != OK) return verdict("");
  if (n > 2009) {
    violation(t, "n " + std::to_string(n) + " exceeds the limit of 2009 values");
    return verdict("");
  }
  if (integer("k", k, t) == MISSING) return verdict("");
  for (long long i = 0; i < n; i++)
    if (integer("a[" + std::to_string(i) + "]", v, t) == MISSING) return verdict("");
  end(n > 0 ? "a[" + std::to_string(n - 1) + "]" : "k");
  return verdict("n = " + std::to_string(n) + ", k = " + std::to_string(k));
}
