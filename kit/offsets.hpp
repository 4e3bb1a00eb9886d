// A text edited in place of a copy: its tokens found by their offsets, and
// edits over the one text, materialised into a new one only when needed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tokens.hpp"

namespace kit {
// Calls EACH(gap_from, token_from, token_to) for every token of TEXT, in
// turn; the tail's white space starts where the last token ends.
template <class Each>
void each_token(const std::string& text, Each each) {
  for (size_t at = 0, n = text.size();;) {
    const size_t from = at;
    while (at < n && white(text[at])) at++;
    if (at == n) return;
    size_t end = at;
    while (end < n && !white(text[end])) end++;
    each(from, at, end);
    at = end;
  }
}

inline size_t token_count(const std::string& text) {
  size_t n = 0;
  each_token(text, [&](size_t, size_t, size_t) { n++; });
  return n;
}

// A text's tokens found by offset: the start of every STRIDE-th token is
// kept, the others are a short scan away, so that an index of a large input
// is a small part of it. 32-bit offsets with the 4 GiB blocks' first tokens
// beside them.
class Offsets {
  static constexpr size_t STRIDE = 8;
  const std::string* text = nullptr;
  std::vector<uint32_t> low;
  std::vector<size_t> block;  // block[k]: the first kept token at or past (k + 1) * 2^32
  size_t count = 0;

  size_t kept(size_t k) const {
    const size_t high = (size_t)(std::upper_bound(block.begin(), block.end(), k) - block.begin());
    return (high << 32) + low[k];
  }
  size_t skip_white(size_t at) const {
    while (at < text->size() && white((*text)[at])) at++;
    return at;
  }
  size_t skip_token(size_t at) const {
    while (at < text->size() && !white((*text)[at])) at++;
    return at;
  }

 public:
  void index(const std::string& t) {
    text = &t, low.clear(), block.clear(), count = 0;
    each_token(t, [&](size_t, size_t from, size_t) {
      if (count++ % STRIDE) return;
      while ((from >> 32) > block.size()) block.push_back(low.size());
      low.push_back((uint32_t)from);
    });
  }
  size_t size() const { return count; }
  size_t bytes() const { return low.capacity() * sizeof(uint32_t) + block.capacity() * sizeof(size_t); }
  size_t start(size_t i) const {
    size_t at = kept(i / STRIDE);
    for (size_t k = i % STRIDE; k > 0; k--) at = skip_white(skip_token(at));
    return at;
  }
  size_t end(size_t i) const { return skip_token(start(i)); }
  // Where the white space before token I begins; I == size() is the tail's.
  size_t gap_start(size_t i) const { return i == 0 ? 0 : end(i - 1); }
  std::string token(size_t i) const {
    const size_t s = start(i);
    return text->substr(s, skip_token(s) - s);
  }
  std::string gap(size_t i) const {
    const size_t g = gap_start(i);
    return text->substr(g, (i == count ? text->size() : start(i)) - g);
  }
};

// A change to a text: bytes FROM..TO replaced by WITH.
struct Edit {
  size_t from, to;
  std::string with;
};

// TEXT with EDITS, which are in order and do not overlap.
inline std::string edited(const std::string& text, const std::vector<Edit>& edits) {
  size_t size = text.size();
  for (const Edit& e : edits) size = size - (e.to - e.from) + e.with.size();
  std::string s;
  s.reserve(size);
  size_t at = 0;
  for (const Edit& e : edits) s.append(text, at, e.from - at).append(e.with), at = e.to;
  return s.append(text, at, std::string::npos);
}

// TEXT with the gap before token I spelled GAP(I, gap, false), the white space
// after the last GAP(count, tail, true), and token I TOKEN(I, token). One
// pass, no index.
template <class Gap, class Token>
std::string rewritten(const std::string& text, Gap gap, Token token) {
  std::string s;
  s.reserve(text.size());
  size_t i = 0, last = 0;
  each_token(text, [&](size_t g, size_t from, size_t to) {
    s += gap(i, text.substr(g, from - g), false);
    s += token(i, text.substr(from, to - from));
    i++, last = to;
  });
  return s += gap(i, text.substr(last), true);
}

}  // namespace kit
