// jumps_validate: tells whether a file is a jumps input whose answer is
// defined, and if not, where and why not.
//
// usage: jumps_validate [FILE]           (FILE is jumps.in when not given)
//
// A valid file holds count and target, then exactly count triples start, step,
// weight (none when count is 0 or negative), then only white space. Every
// jumper whose start does not exceed the target has a non-zero step, and its
// target - start is at most 2147483647; a jumper beyond the target is never
// examined, so any step does there. Every token is a decimal integer in the
// signed 32-bit range; a + sign and leading zeros are allowed, since formatted
// input reads them as the same integer.
//
// Exit 0 with "FILE: valid (count = ..., target = ...)"; exit 1 with one line
// per violation, "FILE:LINE:COLUMN: ...", the first ten and then a count of the
// rest; exit 2, with the system's reason on standard error, when FILE cannot be
// read. Columns count bytes. Nothing after a bad count is checked: count decides
// what follows. A token that is no integer still fills its place, so checking
// goes on behind it, and a jumper's conditions are checked when the values they
// need are good.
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

// What a value is called: a jumper's values by the jumper's number, from 1;
// the two values before the jumpers by name alone (jumper 0).
static std::string called(const char* name, long long jumper) {
  return jumper == 0 ? name : std::string(name) + " of jumper " + std::to_string(jumper);
}

// The next token as the integer called name; a violation when it is not one.
// The name is only made for a violation: a file may hold millions of jumpers.
static Read integer(const char* what, long long jumper, long long& v, Token& t) {
  t = next();
  if (t.kind == NUMBER) {
    v = t.value;
    return OK;
  }
  const std::string name = called(what, jumper);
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
    fputs("usage: jumps_validate [FILE]\n", stderr);
    return 2;
  }
  file = argc == 2 ? argv[1] : "jumps.in";
  in = fopen(file.c_str(), "rb");
  if (!in) unreadable();
  long long count = 0, target = 0, start = 0, step = 0, weight = 0;
  Token t;
  if (integer("count", 0, count, t) != OK) return verdict("");
  Read r = integer("target", 0, target, t);
  if (r == MISSING) return verdict("");
  const bool target_ok = r == OK;
  for (long long j = 1; j <= count; j++) {
    r = integer("start", j, start, t);
    if (r == MISSING) return verdict("");
    // Only a jumper that starts at or below the target is examined.
    const bool below = r == OK && target_ok && start <= target;
    if (below && target - start > INT32_MAX)
      violation(t, called("target - start", j) + " is " + std::to_string(target - start) + ", more than 2147483647");
    r = integer("step", j, step, t);
    if (r == MISSING) return verdict("");
    if (below && r == OK && step == 0)
      violation(t, called("step", j) + " is 0, but its start " + std::to_string(start) + " does not exceed the target " +
                       std::to_string(target));
    if (integer("weight", j, weight, t) == MISSING) return verdict("");
  }
  end(count > 0 ? called("weight", count) : "target");
  return verdict("count = " + std::to_string(count) + ", target = " + std::to_string(target));
}
