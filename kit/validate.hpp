// The contract reader of the four validators (NAME/validate.cpp). A file is
// read strictly in the order its format gives: a named integer, then the next,
// and at the end nothing but white space. Every violation is reported with its
// place, FILE:LINE:COLUMN: (columns count bytes), earliest first, the first ten
// and then a count of the rest. A validator states its contract as a function
// of reads and its task's own conditions, which run() calls:
//
//   static std::string contract(validate::Reader& in) {
//     const long long n = in.count("n", 1, 131072, "iceberg");
//     for (long long i = 1; i <= n; i++) in.integer("x", i), in.integer("y", i);
//     in.end();
//     return "n = " + std::to_string(n);  // the sizes that the valid line shows
//   }
//   int main(int argc, char** argv) { return validate::run(argc, argv, "icebergs", summary, contract); }
//
// A token that is no integer still fills its place, so checking goes on behind
// it; the end of the file where a value is due, and a bad count, end the
// checking, since nothing after them has a place. A file that starts with a
// UTF-8 byte order mark is told so, and the rest is checked as if the mark
// were not there.
//
// Standard C++17 alone, no POSIX: the validators are built and run on every
// target the programs are (Windows included). O(size of the file) time, a
// 64 KiB buffer; a value's name is only spelled out for a violation.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace validate {

// Said the same way in each validator's header and in the README.
inline const char valid_means[] =
    "\"Valid\" means inside the task's contract, the inputs whose answer is defined by the task; the\n"
    "programs answer more than that (for example a step of 0, icebergs whose coordinates differ by more\n"
    "than 32 bits, n = 0 icebergs), but there the answer is only theirs, not the task's.\n";
inline const char statuses[] =
    "Exit status: 0 valid; 1 invalid (the violations on standard output); 2 usage error (on standard\n"
    "error); 3 the file cannot be read (the system's reason on standard error).\n";
inline const char every_file[] =
    "Every token is a decimal integer in the signed 32-bit range (a + sign and leading zeros are\n"
    "allowed, since %d reads them as the same integer), there are exactly as many as the format\n"
    "announces, and after the last there is only white space. A UTF-8 byte order mark at the start\n"
    "is refused: the program reads it as a token that is not a number.\n";

// A value as read: good when its token is a decimal integer in the signed
// 32-bit range; where it stands, for a violation about it.
struct Value {
  long long v = 0;
  bool good = false;
  long long line = 0, col = 0;
};

inline std::string plural(long long n, const std::string& unit) {
  return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

// Field NAME of record I. Records count from 1, as the statements number their
// icebergs, values and jumpers: x[3] is the third iceberg's x.
inline std::string at(const char* name, long long i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

struct Stop {};  // nothing after this point can be checked
struct CannotRead {
  int err;
};

class Reader {
 public:
  // STRICT: the file must also keep to the one canonical layout (canonical()).
  Reader(std::FILE* in, const std::string& name, bool is_strict = false)
      : f(in), file(name), buf(1 << 16), strict(is_strict) {
    static const unsigned char mark[] = {0xef, 0xbb, 0xbf};
    fill();
    if (len >= 3 && std::memcmp(buf.data(), mark, 3) == 0) {
      violation(Value{0, false, 1, 1},
                "the file starts with a UTF-8 byte order mark, which the program does not skip: it reads the mark "
                "as a token that is not a number, and its input ends there; save the file without the mark");
      pos = 3, col = 4;
    }
  }

  // The next value, NAME, or field NAME of record INDEX (from 1; 0 for a value
  // that belongs to no record).
  Value integer(const char* name, long long index = 0) {
    const Token t = next();
    Value v{t.value, t.kind == NUMBER, t.line, t.col};
    if (strict && t.kind != END) canonical(t, name, index, v);
    if (t.kind == END) {
      // Records 1 to INDEX - 1 are in the file, and part of INDEX when one of its fields is.
      std::string held;
      if (index > 0 && announced) {
        const bool part = last_index == index;
        held = index > 1 ? std::to_string(index - 1) + (part ? " and part of another" : "") : part ? "part of one" : "none";
        held = " (" + announcement() + "; the file holds " + held + ")";
      }
      violation(v, "expected " + called(name, index) + ", found end of file" + held);
      throw Stop{};
    }
    if (t.kind == JUNK) violation(v, "expected " + called(name, index) + ", a decimal integer, found " + shown(t));
    if (t.kind == WIDE)
      violation(v, "expected " + called(name, index) + " within -2147483648..2147483647, found " + shown(t));
    last_name = name, last_index = index;
    return v;
  }

  // The count NAME of the records that follow, each a UNIT, from LO to HI.
  // A bad count ends the checking: it decides what follows.
  long long count(const char* name, long long lo, long long hi, const char* unit) {
    const Value v = integer(name);
    if (!v.good) throw Stop{};
    const std::string head = std::string(name) + " " + std::to_string(v.v);
    if (v.v < lo)
      violation(v, head + ": there must be at least " + (lo == 1 ? "one " + std::string(unit) : plural(lo, unit)));
    if (v.v > hi) violation(v, head + " exceeds the limit of " + plural(hi, unit));
    if (v.v < lo || v.v > hi) throw Stop{};
    announced = true, count_name = name, count_value = v.v, unit_name = unit;
    return v.v;
  }

  // Only white space may follow the last value. Extra numbers are told apart,
  // since the program ignores them and a wrong count is the likely cause.
  void end() {
    Token t = next();
    const Token first = t;
    if (t.kind == END) {
      const std::string want = last_name ? "\n" : "";
      if (strict && t.gap != want)
        violation(Value{0, false, t.gap_line, t.gap_col}, "strict: expected " + spaced(want) + " at the end of the file, found " +
                                                      spaced(t.gap));
      return;
    }
    long long more = 0;
    bool numbers = true;
    for (; t.kind != END; t = next()) more++, numbers = numbers && t.kind == NUMBER;
    std::string extra =
        numbers ? plural(more, "extra number") + ", which the program ignores" : plural(more, "extra token");
    if (announced) extra = announcement() + "; " + extra;
    violation(Value{0, false, first.line, first.col},
              "expected end of file after " + (last_name ? called(last_name, last_index) : std::string("nothing")) +
                  ", found " + shown(first) + " (" + extra + ")");
  }

  // In strict mode a line of the layout ends here: the next value starts a new
  // line, and after the last value the file ends with this line end. Twice
  // with no value between is once; elsewhere, nothing.
  void newline() { line_due = true; }
  bool is_strict() const { return strict; }

  // A violation of the task's own conditions, at value WHERE.
  void violation(const Value& where, const std::string& what) {
    if (++violations <= 10)
      said += file + ":" + std::to_string(where.line) + ":" + std::to_string(where.col) + ": " + what + "\n";
  }

  // The verdict on standard output; SIZES are what the valid line shows.
  int verdict(const std::string& sizes) const {
    if (violations == 0) {
      std::fputs((file + ": valid (" + sizes + ")\n").c_str(), stdout);
      return 0;
    }
    std::fputs(said.c_str(), stdout);
    if (violations > 10) std::fputs((file + ": " + plural(violations - 10, "more violation") + "\n").c_str(), stdout);
    return 1;
  }

 private:
  enum Kind { END, NUMBER, WIDE, JUNK };  // WIDE: an integer beyond 32 bits
  struct Token {
    Kind kind = END;
    long long value = 0, line = 0, col = 0;
    std::string gap;  // the white space before it, its first bytes
    long long gap_line = 0, gap_col = 0;  // where that white space starts
    std::string text;  // the first bytes, enough to show
    bool cut = false;
  };

  std::FILE* f;
  std::string file, said;
  std::vector<unsigned char> buf;
  size_t len = 0, pos = 0;
  long long line = 1, col = 1, violations = 0;
  const char* last_name = nullptr;
  long long last_index = 0;
  bool announced = false;
  const char *count_name = nullptr, *unit_name = nullptr;
  long long count_value = 0;
  bool strict, line_due = false;

  void fill() {
    pos = 0;
    len = std::fread(buf.data(), 1, buf.size(), f);
    if (len == 0 && std::ferror(f)) throw CannotRead{errno};
  }

  int peek() {
    if (pos == len) fill();
    return pos == len ? EOF : buf[pos];
  }

  void advance() {
    if (buf[pos++] == '\n')
      line++, col = 1;
    else
      col++;
  }

  // The white space that %d skips; a CR of a CRLF line end is one.
  static bool space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

  // The next run of bytes between white space, and what it is.
  Token next() {
    Token t;
    t.gap_line = line, t.gap_col = col;
    int c;
    while ((c = peek()) != EOF && space(c)) {
      if (t.gap.size() < 8) t.gap += char(c);
      advance();
    }
    t.line = line, t.col = col;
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

  // The token as it stands, bytes that do not print as \xHH.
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

  // White space as a person reads it.
  static std::string spaced(const std::string& gap) {
    if (gap.empty()) return "nothing";
    std::string s = "\"";
    for (char c : gap)
      s += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : c == '\v' ? "\\v" : c == '\f' ? "\\f" : " ";
    return s + (gap.size() == 8 ? "...\"" : "\"");
  }

  // The canonical layout, which a judge's data keep to: one space between the
  // values of a line, one line end after each line and none before the first,
  // and each integer in its shortest spelling (no + sign, no leading zero, no
  // -0). A judge probes its validator with just these changes.
  void canonical(const Token& t, const char* name, long long index, const Value& v) {
    const std::string want = last_name == nullptr ? "" : line_due ? "\n" : " ";
    line_due = false;
    if (t.gap != want)
      violation(v, "strict: expected " + spaced(want) + " before " + called(name, index) + ", found " + spaced(t.gap));
    if (t.kind != NUMBER) return;
    const std::string d = t.text.substr(t.text[0] == '-');
    if (t.text[0] == '+' || (d.size() > 1 && d[0] == '0') || t.text == "-0")
      violation(v, "strict: " + called(name, index) + " is spelled " + shown(t) + ", not " + std::to_string(t.value));
  }

  static std::string called(const char* name, long long index) { return index == 0 ? name : at(name, index); }

  std::string announcement() const {
    return std::string(count_name) + " = " + std::to_string(count_value) + " announces " +
           (count_value <= 0 ? "no " + std::string(unit_name) + "s" : plural(count_value, unit_name));
  }
};

inline int cannot_read(const std::string& file, int err) {
  std::fputs((file + ": cannot read: " + (err ? std::strerror(err) : "input error") + "\n").c_str(), stderr);
  return 3;
}

// CONTRACT on the open file F, called FILE in the report: 0 valid, 1 invalid, 3 a failed read.
inline int check(std::FILE* f, const std::string& file, bool strict, std::string (*contract)(Reader&)) {
  std::string sizes;
  try {
    Reader in(f, file, strict);
    try {
      sizes = contract(in);
    } catch (const Stop&) {
    }
    return in.verdict(sizes);
  } catch (const CannotRead& e) {
    return cannot_read(file, e.err);
  }
}

inline const char strict_means[] =
    "--strict also refuses anything but the canonical layout of a judge's data: one space between the\n"
    "values of a line, a line end after each line as the format lays them out (the last one included)\n"
    "and nowhere else, and each integer in its shortest spelling, with no + sign and no leading zero.\n";

// The main of a validator for TASK: its arguments, then CONTRACT on the file.
// SUMMARY is the task's contract in a few lines, for --help. Built with
// VALIDATE_JUDGE defined, it is an input validator as judges run one: the
// case on standard input, checked strictly, exit status 42 valid and 43
// invalid, the violations on standard output; the judge's flags are ignored.
inline int run(int argc, char** argv, const char* task, const char* summary, std::string (*contract)(Reader&)) {
#ifdef VALIDATE_JUDGE
  (void)argc, (void)argv, (void)summary, (void)task;
  const int verdict = check(stdin, "stdin", true, contract);
  return verdict == 0 ? 42 : verdict == 1 ? 43 : verdict;
#endif
  const std::string self = std::string(task) + "_validate", usage = "usage: " + self + " [--help] [--strict] [--] [FILE]\n";
  for (int i = 1; i < argc && std::string(argv[i]) != "--"; i++)
    if (std::string(argv[i]) == "--help") {
      std::fputs((usage + "\nTells whether FILE, or " + task + ".in in the working directory when no FILE is given,\n" +
                  "is an input inside the " + task + " contract, and if not, where and why not: one line per\n" +
                  "violation, FILE:LINE:COLUMN: (columns count bytes) and the rule broken, earliest first;\n" +
                  "after ten, a count of the rest. -- ends the options, so that FILE may begin with -.\n\n" +
                  summary + "\n" + every_file + "\n" + strict_means + "\n" + valid_means + "\n" + statuses)
                     .c_str(),
                 stdout);
      return 0;
    }
  std::string file = std::string(task) + ".in", why;
  bool named = false, options = true, strict = false;
  for (int i = 1; i < argc && why.empty(); i++) {
    const std::string a = argv[i];
    if (options && a == "--")
      options = false;
    else if (options && a == "--strict")
      strict = true;
    else if (options && a == "-")
      why = "standard input is not read; name the file";
    else if (options && a[0] == '-')
      why = "unknown option " + a;
    else if (named)
      why = "one FILE at most";
    else
      file = a, named = true;
  }
  if (!why.empty()) {
    std::fputs((self + ": " + why + "\n" + usage).c_str(), stderr);
    return 2;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return cannot_read(file, EISDIR);  // Windows cannot open one
  errno = 0;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return cannot_read(file, errno);
  const int judged = check(f, file, strict, contract);
  std::fclose(f);
  return judged;
}

}  // namespace validate
