// The candidates a shrinker tries, each made from the one current text and
// its token offsets: the text without some records (the count made to agree)
// or tokens, in the plain layout and spelling, with one token or gap spelled
// otherwise, or with groups of related numbers mapped together. Making one
// never changes the text; the shrinker decides which to keep.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check.hpp"
#include "offsets.hpp"
#include "task.hpp"

namespace kit {

class Candidates {
 protected:
  const Task& task;
  const std::string* now;  // the smallest failing input so far
  Offsets tok;
  size_t room = 0;  // the bytes a candidate may take, beyond which it is not made

  Candidates(const Task& t, const std::string& input) : task(t), now(&input) {}

  const std::string& text() const { return *now; }

  size_t records() const {
    const Task& t = task;
    return t.per_record > 0 && tok.size() >= (size_t)t.head ? (tok.size() - (size_t)t.head) / (size_t)t.per_record : 0;
  }

  // The count token's new spelling after REMOVED records go, or empty when it is no count.
  std::string recount(long long removed) const {
    const Task& t = task;
    if (t.count_at < 0 || (size_t)t.count_at >= tok.size()) return "";
    const std::string v = integer_text(tok.token((size_t)t.count_at));
    if (v.empty() || v.size() > 11) return "";
    return std::to_string(std::stoll(v) - removed);
  }

  // The text without records FROM..TO-1, its count made to agree. With
  // KEEP_OFFSETS as many blanks stay in their place (and in the count's, when
  // it gets shorter): a fault that needs a number astride some block end
  // keeps it there while the records before it go.
  std::optional<std::string> without_records(size_t from, size_t to, bool keep_offsets) const {
    const Task& t = task;
    const size_t head = (size_t)t.head, per = (size_t)t.per_record;
    const size_t a = tok.gap_start(head + from * per), b = tok.gap_start(head + to * per);
    if (text().size() - (keep_offsets ? 0 : b - a) > room + 20) return std::nullopt;  // 20: the count's digits
    std::vector<Edit> edits;
    long long bytes = (long long)(b - a);
    const std::string count = recount((long long)(to - from));
    if (!count.empty()) {
      const size_t at = tok.start((size_t)t.count_at), end = tok.end((size_t)t.count_at);
      bytes += (long long)(end - at) - (long long)count.size();
      edits.push_back({at, end, count});
    }
    edits.push_back({a, b, keep_offsets && bytes > 0 ? std::string((size_t)bytes, ' ') : ""});
    return edited(text(), edits);
  }

  // The text without tokens FROM..TO-1; the first gap stays first.
  std::optional<std::string> without_tokens(size_t from, size_t to) const {
    if (from == 0 && to < tok.size()) return edited(text(), {{tok.start(0), tok.start(to), ""}});
    return edited(text(), {{tok.gap_start(from), tok.gap_start(to), ""}});
  }

  // The white space before token I (TAIL: after the last) in the plain layout,
  // as the statements lay it out: the head on one line, then each record on a
  // line of its own, or a row of one-number records on one.
  std::string plain_gap(size_t i, bool tail) const {
    const size_t head = (size_t)task.head;
    const long long per = task.per_record;
    if (tail) return i ? "\n" : "";
    const bool starts_line = i == head || (per > 1 && i > head && (i - head) % (size_t)per == 0);
    return i == 0 ? "" : starts_line ? "\n" : " ";
  }

  // The text in the plain LAYOUT, and with SPELLED every number spelled plainly (+7 and 007 as 7).
  std::string plain(bool layout, bool spelled) const {
    return rewritten(
        text(), [&](size_t i, std::string g, bool tail) { return layout ? plain_gap(i, tail) : g; },
        [&](size_t, std::string t) {
          std::string v = spelled ? integer_text(t) : "";
          return v.empty() ? t : v;
        });
  }

  // The text with token I (or the gap before it, or the tail) spelled V.
  std::string with_token(size_t i, const std::string& v) const { return edited(text(), {{tok.start(i), tok.end(i), v}}); }
  std::string with_gap(size_t i, const std::string& v) const {
    return edited(text(), {{tok.gap_start(i), i == tok.size() ? text().size() : tok.start(i), v}});
  }

  // A number that moving it together with others may change: no count, at most 11 digits.
  bool movable(size_t i) const {
    if ((int)i == task.count_at) return false;
    const std::string v = integer_text(tok.token(i));
    return !v.empty() && v.size() <= 11;
  }

  // The numbers that move together: all of them, each field of the records,
  // and each field with the head's numbers (a target with the starts); the
  // count is never among them. Token indices, in order.
  std::vector<std::vector<size_t>> groups() const {
    const Task& t = task;
    std::vector<std::vector<size_t>> g(1);
    std::vector<size_t> head;
    for (size_t i = 0; i < tok.size(); i++)
      if (movable(i)) {
        g[0].push_back(i);
        if (i < (size_t)t.head) head.push_back(i);
      }
    for (int f = 0; f < t.per_record; f++)
      for (int with_head = 0; with_head <= (head.empty() ? 0 : 1); with_head++) {
        std::vector<size_t> one = with_head ? head : std::vector<size_t>();
        for (size_t i = (size_t)t.head + (size_t)f; i < tok.size(); i += (size_t)t.per_record)
          if (movable(i)) one.push_back(i);
        if (one.size() > 1) g.push_back(one);
      }
    return g;
  }

  long long value_of(size_t i) const { return std::stoll(integer_text(tok.token(i))); }

  // The text with each token of IDX (in order) set to what MAP makes of its value.
  template <class Map>
  std::string mapped(const std::vector<size_t>& idx, Map map) const {
    size_t next = 0;
    return rewritten(
        text(), [](size_t, std::string g, bool) { return g; },
        [&](size_t i, std::string t) {
          if (next == idx.size() || idx[next] != i) return t;
          next++;
          return std::to_string(map(std::stoll(integer_text(t))));
        });
  }

};

}  // namespace kit
