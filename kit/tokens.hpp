// The number format of the four tasks, as text: an input is a run of tokens
// with white space before each, read as %d reads them. Generators spell their
// numbers through a Writer; the shrinker edits an input as tokens; the naive
// solvers read numbers with the %d model below.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "rng.hpp"
#include "text.hpp"

namespace kit {

// An input as tokens, each with the white space before it, and what follows the last.
struct Input {
  std::vector<std::string> gap, token;
  std::string tail;

  size_t size() const { return token.size(); }
  void push(const std::string& before, const std::string& t) { gap.push_back(before), token.push_back(t); }
  void erase(size_t from, size_t to) {  // tokens from..to-1
    gap.erase(gap.begin() + (long)from, gap.begin() + (long)to);
    token.erase(token.begin() + (long)from, token.begin() + (long)to);
  }
  std::string text() const {
    std::string s;
    for (size_t i = 0; i < token.size(); i++) s += gap[i] + token[i];
    return s + tail;
  }
  // Any bytes split at white space: every byte string is an input.
  static Input parse(const std::string& text) {
    Input in;
    size_t at = 0;
    for (;;) {
      size_t start = at;
      while (at < text.size() && white(text[at])) at++;
      if (at == text.size()) {
        in.tail = text.substr(start);
        return in;
      }
      size_t end = at;
      while (end < text.size() && !white(text[end])) end++;
      in.push(text.substr(start, at - start), text.substr(at, end - at));
      at = end;
    }
  }
};

// How the numbers and the white space of an input are spelled (key form=):
// plain, one blank between numbers and a line end after each line; mixed,
// plain with now and then a + sign, leading zeros or white space of another
// kind; plus, a + before every number that is not negative; zeros and long,
// every number with leading zeros to 12 and to 20 digits; crlf, CR LF line
// ends; white, tabs and runs of other white space between the numbers and
// blanks before each line end; lines, lines broken wherever white space may
// stand (records sharing a line, one record or a row over several lines,
// blank lines between, no line end at the end), for a reader that takes the
// layout for granted. All of them are read by %d as the same numbers, so all
// are inside every task's contract. Plain is the layout the problem packages
// use. When form= is not given the form is drawn per input (drawn): mixed
// two times in three, lines the third.
enum class Form { plain, mixed, plus, zeros, long_zeros, crlf, white, lines, drawn };

inline const std::vector<std::string>& form_names() {
  static const std::vector<std::string> names = {"plain", "mixed", "plus", "zeros", "long", "crlf", "white", "lines"};
  return names;
}

inline std::string digits_of(long long v) {
  return std::to_string(v < 0 ? -(unsigned long long)v : (unsigned long long)v);
}

// V as the form spells it.
inline std::string spell(Rng& rng, long long v, Form form) {
  std::string d = digits_of(v);
  bool plus = false;
  const size_t width = form == Form::zeros ? 12 : form == Form::long_zeros ? 20 : 0;
  if (d.size() < width) d = std::string(width - d.size(), '0') + d;
  if (form == Form::plus) plus = v >= 0;
  if (form == Form::mixed) {
    if (rng.one_in(16)) d = std::string((size_t)rng.pick(1, 12), '0') + d;
    plus = v >= 0 && rng.one_in(16);
  }
  return (v < 0 ? "-" : plus ? "+" : "") + d;
}

// The white space before a number: within a line, or at the start of a new one.
inline std::string gap(Rng& rng, Form form, bool new_line) {
  if (form == Form::lines) {
    static const std::vector<std::string> breaks = {"\n", "\n\n", " \n", "\n ", "\n\n\n"};
    if (new_line) return rng.one_in(3) ? " " : rng.among(breaks);
    return rng.one_in(4) ? rng.among(breaks) : " ";
  }
  if (form == Form::crlf) return new_line ? "\r\n" : " ";
  if (form == Form::white) return new_line ? "   \n" : rng.pick(0, 1) ? "\t" : " \v\f\t ";
  if (form != Form::mixed || rng.pick(0, 3)) return new_line ? "\n" : " ";
  static const std::vector<std::string> within = {"  ", "\t", " \t ", "\v", "\f", " \v\f "},
                                        ends = {"\r\n", "\n\n", "\r", " \n", "\n\t", "\r\n\r\n"};
  return rng.among(new_line ? ends : within);
}

// Builds an input number by number, a line at a time. The spelling draws from
// a stream of its own, so that every form holds the same numbers.
class Writer {
  Rng rng;
  Form form;
  Input in;
  bool new_line = false;

 public:
  Writer(const Rng& r, Form f) : rng(r.branch()), form(f) {
    if (form == Form::drawn) form = rng.one_in(3) ? Form::lines : Form::mixed;
  }
  Writer& num(long long v) {
    // Both draw from the stream, so they are taken in a fixed order: as
    // arguments of one call, compilers differ in which comes first.
    const std::string t = spell(rng, v, form);
    in.push(in.size() == 0 ? "" : gap(rng, form, new_line), t);
    new_line = false;
    return *this;
  }
  Writer& line() {
    new_line = true;
    return *this;
  }
  // The input, its last line ended.
  Input done() {
    in.tail = in.size() == 0 ? "" : gap(rng, form, true);
    return in;
  }
};

// Tokens at which the input ends: no number at all, a number outside the
// 32-bit range (some of them one digit past 2^31, some so long that they wrap
// 64 bits), a number with something glued to it (which reads, and then ends
// the input), a UTF-8 byte order mark before a number, a comma between numbers,
// a Latin-1 no-break space and a Latin-1 plus-minus sign before a number (bytes
// of 128 or more whose low seven bits spell white space or a digit).
inline const std::vector<std::string>& bad_tokens() {
  static const std::vector<std::string> bad = {
      "x", "-", "+", "+-1", "--1", "0x1f", "3.5", "12x", "1,2", "\357\273\2777", "\240", "\2615",
      "2147483648", "-2147483649", "4294967296", "-4294967297", "21474836480", "-21474836480",
      "12345678901234567890", "-99999999999999999999", "18446744073709551617"};
  return bad;
}

// Now and then (one time in ONE_IN) a token becomes one that ends the input.
inline void spoil(Rng& rng, Input& in, long long one_in) {
  if (in.size() > 0 && rng.one_in(one_in)) {
    const size_t at = (size_t)rng.pick(0, (long long)in.size() - 1);
    in.token[at] = rng.among(bad_tokens());
  }
}

// Now and then the file ends early, after any number of its tokens.
inline void cut(Rng& rng, Input& in, long long one_in) {
  if (in.size() > 0 && rng.one_in(one_in)) {
    in.erase((size_t)rng.pick(0, (long long)in.size() - 1), in.size());
    if (rng.pick(0, 1)) in.tail.clear();
  }
}

// Puts one token astride BOUNDARY bytes (a reader's buffer end): a long run of
// white space before it, so that the boundary falls inside the token, just
// before it, or just after its sign. Tokens past the boundary are left alone.
inline void astride(Rng& rng, Input& in, size_t boundary = 65536) {
  size_t at = 0, k = 0;
  std::vector<size_t> start;  // where each token's gap starts
  for (; k < in.size() && at + 1 < boundary; k++) start.push_back(at), at += in.gap[k].size() + in.token[k].size();
  if (start.empty()) return;
  k = (size_t)rng.pick(0, (long long)start.size() - 1);
  const size_t into = (size_t)rng.pick(0, (long long)in.token[k].size());  // bytes of it before the boundary
  in.gap[k] = std::string(boundary - start[k] - into, rng.pick(0, 1) ? ' ' : '\n');
}

// The numbers of an input as %d reads them, in turn: white space, an optional
// sign, digits, converted by the C library. A token that is no such number, or
// lies outside the signed 32-bit range, ends the input: next() is false from
// there on.
class Numbers {
  std::string text;
  const char* p;
  bool dead = false;

 public:
  explicit Numbers(const std::string& s) : text(s), p(text.c_str()) {}
  bool next(long long& v) {
    if (dead) return false;
    char* end;
    errno = 0;
    const long long t = std::strtoll(p, &end, 10);
    if (end == p || errno == ERANGE || t < INT32_MIN || t > INT32_MAX) return dead = true, false;
    p = end;
    v = t;
    return true;
  }
};

// Whether every token of TEXT is one that a task's contract allows: an
// optional sign and decimal digits whose value lies in the signed 32-bit
// range, between runs of white space. EACH(value) sees the numbers in turn
// and may end the walk early by returning false (the result is then false).
template <class Each>
bool each_contract_number(const std::string& text, Each each) {
  // Straight over the text, with no token strings: inputs of millions of numbers stay cheap.
  for (size_t at = 0;;) {
    while (at < text.size() && white(text[at])) at++;
    if (at == text.size()) return true;
    size_t end = at;
    while (end < text.size() && !white(text[end])) end++;
    const bool minus = text[at] == '-', sign = minus || text[at] == '+';
    size_t d = at + sign;
    if (d == end) return false;
    for (size_t i = d; i < end; i++)
      if (text[i] < '0' || text[i] > '9') return false;
    while (d + 1 < end && text[d] == '0') d++;
    if (end - d > 10) return false;
    long long value = 0;
    for (size_t i = d; i < end; i++) value = value * 10 + (text[i] - '0');
    if (minus) value = -value;
    if (value < INT32_MIN || value > INT32_MAX || !each(value)) return false;
    at = end;
  }
}

// The numbers of TEXT if every token is one that a task's contract allows;
// false, with V incomplete, if some token is not.
inline bool contract_numbers(const std::string& text, std::vector<long long>& v) {
  v.clear();
  return each_contract_number(text, [&](long long x) { return v.push_back(x), true; });
}

}  // namespace kit
