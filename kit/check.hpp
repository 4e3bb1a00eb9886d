// The checker's comparison, in testlib's convention: 0 accepted, 1 wrong
// answer, 2 presentation error, 3 the checker itself failed (the jury's answer
// is not one). Integers are compared as integers between white space, so a
// missing or an extra line end changes nothing; reals within an error taken
// absolute or relative. --exact compares the tokens as text: our digits.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "text.hpp"

namespace kit {

enum { OK = 0, WRONG = 1, PRESENTATION = 2, FAILED = 3 };

struct Verdict {
  int code;
  std::string why;  // one line
};

const double default_eps = 1e-6;

// How a task's answer is judged: the one thing its checker knows of the task.
// Each task folder says it in NAME/answer.hpp, which the checker includes
// without the generator or the naive solver.
struct Answer {
  std::string name;  // the task's, for the checker's usage line
  bool real = false;  // a real number within EPS, absolute or relative; else an integer
  double eps = default_eps;
};

// A token as a person reads it in a one-line message.
inline std::string shown_token(const std::string& t) {
  std::string s;
  for (unsigned char c : t.substr(0, 40)) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    s += c >= 32 && c < 127 ? std::string(1, (char)c) : std::string(hex);
  }
  return t.size() > 40 ? s + "..." : s;
}

// The integer T with its sign and leading zeros settled ("+007" is "7", "-0"
// is "0"), or empty when T is no decimal integer. Any length: no overflow.
inline std::string integer_text(const std::string& t) {
  const bool minus = !t.empty() && t[0] == '-', sign = minus || (!t.empty() && t[0] == '+');
  std::string d = t.substr(sign);
  if (d.empty() || d.find_first_not_of("0123456789") != std::string::npos) return "";
  d.erase(0, std::min(d.find_first_not_of('0'), d.size() - 1));
  return (minus && d != "0" ? "-" : "") + d;
}

// T as a real written in decimal ([-+]digits[.digits][e[-+]digits]), into V;
// false for anything else (nan, inf, hexadecimal, a lone point).
inline bool real_text(const std::string& t, double& v) {
  size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) i++;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; i++) digits++;
  if (i < t.size() && t[i] == '.')
    for (i++; i < t.size() && t[i] >= '0' && t[i] <= '9'; i++) digits++;
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t e = ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) i++, e++;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; i++) {}
    if (i == e) return false;
  }
  if (i != t.size()) return false;
  v = std::strtod(t.c_str(), nullptr);
  return std::isfinite(v);
}

// The tokens of TEXT one at a time, with no copy of the text: an answer of
// many megabytes is scanned, never split into a list.
class Tokens {
  const std::string& text;
  size_t at = 0;

 public:
  explicit Tokens(const std::string& t) : text(t) {}
  bool next(std::string& token) {
    while (at < text.size() && white(text[at])) at++;
    if (at == text.size()) return false;
    const size_t from = at;
    while (at < text.size() && !white(text[at])) at++;
    token.assign(text, from, at - from);
    return true;
  }
  // How many tokens there are from here on, counting up to LIMIT.
  size_t left(size_t limit) {
    size_t n = 0;
    for (std::string t; n < limit && next(t);) n++;
    return n;
  }
};

// OUTPUT, a contestant's, against ANSWER, the jury's: one number each (or, where
// the jury's answer is empty, nothing), REAL ones within EPS unless EXACT. An
// integer task's answer is never empty: an empty one is the checker's failure.
inline Verdict compare(const std::string& output, const std::string& answer, bool real, bool exact,
                       double eps = default_eps) {
  Tokens os(output), as(answer);
  std::vector<std::string> out(2), ans(1);
  const size_t outs = os.next(out[0]) ? 1 + (os.next(out[1]) ? 1 + os.left(1) : 0) : 0;
  const size_t answers = as.next(ans[0]) ? 1 + as.left(1) : 0;
  if (answers == 0 && !real) return {FAILED, "the answer file is empty"};
  if (answers == 0) {
    if (outs == 0) return {OK, "ok, no answer, as expected"};
    return {WRONG, "expected no answer (an empty output), found " + shown_token(out[0])};
  }
  double j = 0;
  if (answers != 1 || (real ? !real_text(ans[0], j) : integer_text(ans[0]).empty()))
    return {FAILED, "the answer file does not hold one " + std::string(real ? "real" : "integer") + " number"};
  if (outs == 0) return {PRESENTATION, "expected " + ans[0] + ", found no number"};
  if (outs > 1)
    return {PRESENTATION, "expected one number, found " + std::string(outs > 2 ? "more than 2" : "2") + " tokens: " +
                              shown_token(out[0]) + " " + shown_token(out[1]) + (outs > 2 ? " ..." : "")};
  const std::string& o = out[0];
  double p = 0;
  if (real ? !real_text(o, p) : integer_text(o).empty())
    return {PRESENTATION, "expected " + ans[0] + ", found " + shown_token(o) + ", which is no " +
                              (real ? "decimal real" : "integer")};
  if (exact) {
    if (o == ans[0]) return {OK, "ok " + o};
    return {WRONG, "expected " + ans[0] + ", found " + shown_token(o) + " (compared as text)"};
  }
  if (!real) {
    if (integer_text(o) == integer_text(ans[0])) return {OK, "ok " + o};
    return {WRONG, "expected " + ans[0] + ", found " + shown_token(o)};
  }
  const double diff = std::fabs(p - j);
  if (diff <= eps || diff <= eps * std::fabs(j)) return {OK, "ok " + o};
  char why[200];
  std::snprintf(why, sizeof why, "expected %s, found %s: they differ by %.3g, more than %g absolute or relative",
                ans[0].c_str(), shown_token(o).c_str(), diff, eps);
  return {WRONG, why};
}

}  // namespace kit
