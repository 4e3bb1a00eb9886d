// brivane_validate: tells whether a file is a brivane input whose answer is
// defined, and if not, where and why not.
//
// usage: brivane_validate [FILE]         (FILE is brivane.in when not given)
//
// A valid file holds rows, cols, hit_row, hit_col and ship_length, then only
// white space: a board of at least one cell, the hit cell on it, and a ship of
// at least one cell that fits along the hit row or along the hit column, so
// that some position of the ship covers the hit cell. The program's case
// analysis gives a number for any five values; only these describe a game.
// Every token is a decimal integer in the signed 32-bit range; a + sign and
// leading zeros are allowed, since formatted input reads them as the same
// integer.
//
// Exit 0 with "FILE: valid (rows = ..., ...)"; exit 1 with one line per
// violation, "FILE:LINE:COLUMN: ...", the first ten and then a count of the
// rest; exit 2, with the system's reason on standard error, when FILE cannot be
// read. Columns count bytes. A value is checked only against values before it
// that are themselves good, so one bad side does not also condemn the hit cell.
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

// A side of the board: true when it is read and holds at least one line.
static bool side(const char* name, const char* unit, long long& v) {
  Token t;
  const Read r = integer(name, v, t);
  if (r == OK && v < 1)
    violation(t, std::string(name) + " " + std::to_string(v) + ": the board needs at least one " + unit);
  if (r == MISSING) exit(verdict(""));
  return r == OK && v >= 1;
}

// A hit cell coordinate on a side of `lines` lines, when that side is known.
static void cell(const char* name, const char* unit, bool known, long long lines, long long& v) {
  Token t;
  const Read r = integer(name, v, t);
  if (r == OK && known && (v < 1 || v > lines))
    violation(t, std::string(name) + " " + std::to_string(v) + " lies outside the board's " + plural(lines, unit));
  if (r == MISSING) exit(verdict(""));
}

int main(int argc, char** argv) {
  if (argc > 2) {
    fputs("usage: brivane_validate [FILE]\n", stderr);
    return 2;
  }
  file = argc == 2 ? argv[1] : "brivane.in";
  in = fopen(file.c_str(), "rb");
  if (!in) unreadable();
  long long rows = 0, cols = 0, hit_row = 0, hit_col = 0, ship_length = 0;
  const bool rows_ok = side("rows", "row", rows);
  const bool cols_ok = side("cols", "column", cols);
  cell("hit_row", "row", rows_ok, rows, hit_row);
  cell("hit_col", "column", cols_ok, cols, hit_col);
  Token t;
  const Read r = integer("ship_length", ship_length, t);
  if (r == MISSING) return verdict("");
  if (r == OK && ship_length < 1)
    violation(t, "ship_length " + std::to_string(ship_length) + ": a ship covers at least one cell");
  else if (r == OK && rows_ok && cols_ok && ship_length > rows && ship_length > cols)
    violation(t, "ship_length " + std::to_string(ship_length) + " fits neither along the hit row (" +
                     plural(cols, "column") + ") nor along the hit column (" + plural(rows, "row") + ")");
  end("ship_length");
  return verdict("rows = " + std::to_string(rows) + ", cols = " + std::to_string(cols) + ", hit_row = " +
                 std::to_string(hit_row) + ", hit_col = " + std::to_string(hit_col) +
                 ", ship_length = " + std::to_string(ship_length));
}
