// The shrinker: a failing input made as small and as plain as the failure
// allows. It holds one text and edits it through offsets (offsets.hpp),
// materialises a candidate only to run it, and runs no more candidates side
// by side than fit the memory of three copies of the input found.
#pragma once

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "candidates.hpp"
#include "judge.hpp"
#include "offsets.hpp"
#include "options.hpp"
#include "pool.hpp"

namespace kit {

// Shrinks a failing input: plain layout and spelling first, then halves of
// the records while the failure holds and the fewest leading records that
// fail, then records dropped with the count kept consistent, any tokens, the
// white space gap by gap, numbers made smaller together, then one at a time.
// Every candidate keeps the original's standing with the contract (inside
// stays inside) and must fail the same way. Candidates of one step run side
// by side, as many as the memory allows.
class Shrinker : Candidates {
  const Config& c;
  const Outcome target;
  const bool keep_valid;
  std::unordered_map<uint64_t, bool> seen;
  std::chrono::steady_clock::time_point deadline;
  const std::string& original;  // the input as found, which the caller holds
  std::string own;              // the smallest failing input so far, once it is not the original

 public:
  Outcome last;  // the failure of the smallest input so far
  // Candidates judged side by side; one at a time for a time-out, which a
  // loaded machine could otherwise make up.
  const int jobs;
  int runs = 0;

  Shrinker(const Config& cfg, const Outcome& t, const std::string& input)
      : Candidates(*cfg.task, input), c(cfg), target(t), keep_valid(cfg.task->valid(input)), original(input), last(t),
        jobs(t.kind == Kind::TIME_OUT ? 1 : cfg.jobs) {
    deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds((long long)(cfg.shrink_time * 1000));
  }

  bool time_left() const { return std::chrono::steady_clock::now() < deadline && !interrupted(); }

  // FNV-1a: what a candidate is remembered by, rather than its whole text.
  static uint64_t hash(const std::string& text) {
    uint64_t h = 0xcbf29ce484222325;
    for (unsigned char ch : text) h = (h ^ ch) * 0x100000001b3;
    return h;
  }

  // TEXT, which fails as the target does, becomes the smallest input so far.
  void take(std::string&& text) {
    own = std::move(text), now = &own;
    tok.index(own);
  }

  // The bytes of candidates that may wait for their runs at once. A candidate
  // is held twice while it runs (its text, and the judge's copy behind its
  // pad, or the numbers the contract is checked on); with the input as
  // found, the current input and its index that stays within three inputs as
  // found and a fixed part.
  size_t allowance() const {
    const size_t fixed = size_t(64) << 20, budget = 2 * original.size() + fixed,
                 held = (now == &own ? own.size() : 0) + tok.bytes();
    return budget > held ? (budget - held) / 2 : 0;
  }

  // The first of COUNT candidates, which MAKE(i) materialises when its turn
  // comes, that fails as the target does; -1 if none does. Its text goes to
  // FOUND. A candidate larger than the allowance is passed over (MAKE may
  // pass it over unmade, as nothing).
  template <class Make>
  long long first_failing(size_t count, Make make, std::string& found) {
    room = allowance();
    for (size_t i = 0; i < count && time_left();) {
      std::vector<std::string> texts;
      std::vector<uint64_t> hashes;
      std::vector<size_t> index;
      size_t bytes = 0;
      for (; i < count && texts.size() < (size_t)jobs; i++) {
        std::optional<std::string> made = make(i);
        if (!made) continue;
        std::string text = std::move(*made);
        const uint64_t h = hash(text);
        auto it = seen.find(h);
        if (it != seen.end()) {
          if (it->second) return found = std::move(text), (long long)i;
          continue;
        }
        if (text.size() > room || (keep_valid && !c.task->valid(text))) continue;
        if (!texts.empty() && bytes + text.size() > room) break;  // made again for the next batch
        bytes += text.size();
        texts.push_back(std::move(text)), hashes.push_back(h), index.push_back(i);
      }
      std::vector<Outcome> out(texts.size());
      parallel(jobs, texts.size(), [&](size_t k) { out[k] = judge(c, texts[k], target.pad); });
      runs += (int)texts.size();
      for (size_t k = 0; k < texts.size(); k++) {
        const bool fails = out[k].same(target);
        seen[hashes[k]] = fails;
        if (fails) return last = out[k], found = std::move(texts[k]), (long long)index[k];
      }
    }
    return -1;
  }

  // Whether CANDIDATE fails as the target does; kept if so.
  bool keep(std::string candidate) {
    if (candidate == text()) return false;
    std::string found;
    if (first_failing(1, [&](size_t) { return std::optional<std::string>(std::move(candidate)); }, found) != 0) return false;
    take(std::move(found));
    return true;
  }

  // Half of the records while the failure holds, the first half or else the
  // second: few runs, where each may take a time-out's whole limit.
  bool halve() {
    bool any = false;
    for (size_t n; (n = records()) >= 2 && time_left();) {
      std::string found;
      const long long k = first_failing(2, [&](size_t i) {
        return i == 0 ? without_records(n / 2, n, false) : without_records(0, n / 2, false);
      }, found);
      if (k < 0) break;
      take(std::move(found)), any = true;
    }
    return any;
  }

  // The fewest leading records that still fail, by bisection: a fault that
  // needs some number of records, wherever they lie, is found in a few runs
  // where dropping chunks one by one would take thousands on a large input.
  bool fewest_records() {
    bool any = false;
    for (size_t lo = 0, hi = records(); lo + 1 < hi && time_left();) {  // hi records fail
      const size_t mid = lo + (hi - lo) / 2;
      std::string found;
      if (first_failing(1, [&](size_t) { return without_records(mid, hi, false); }, found) == 0)
        take(std::move(found)), hi = mid, any = true;
      else
        lo = mid;
    }
    return any;
  }

  // Drops records, the largest chunks first; true when any went. A chunk that
  // cannot go may still go with blanks left in its place, in an input short
  // enough for a reader's block end to matter and for the extra runs.
  bool drop_records() {
    const bool long_input = text().size() > 4096 && text().size() <= (size_t(16) << 20);
    bool any = false;
    for (size_t chunk = records(); chunk >= 1 && time_left();) {
      const size_t n = records();
      std::string found;
      long long k = first_failing(n / chunk, [&](size_t at) { return without_records(at * chunk, (at + 1) * chunk, false); }, found);
      if (k < 0 && long_input)
        k = first_failing(n / chunk, [&](size_t at) { return without_records(at * chunk, (at + 1) * chunk, true); }, found);
      if (k >= 0) take(std::move(found)), any = true, chunk = std::min(chunk, std::max<size_t>(1, records()));
      else if (chunk == 1) break;
      else chunk /= 2;
    }
    return any;
  }

  // Drops any tokens, as chunks: for inputs whose layout is not the task's.
  bool drop_tokens() {
    bool any = false;
    for (size_t chunk = std::max<size_t>(1, tok.size() / 2); chunk >= 1 && tok.size() > 0 && time_left();) {
      std::string found;
      const long long k = first_failing(tok.size() / chunk, [&](size_t at) { return without_tokens(at * chunk, (at + 1) * chunk); }, found);
      if (k >= 0) take(std::move(found)), any = true, chunk = std::min(chunk, std::max<size_t>(1, tok.size() / 2));
      else if (chunk == 1) break;
      else chunk /= 2;
    }
    return any;
  }

  // The plain layout and spelling in one try, else each alone: one run each,
  // done first, so that even an input that runs out of shrinking time, or
  // whose runs each take a time-out's limit, is shown plainly.
  bool plain_whole() {
    if (keep(plain(true, true))) return true;
    const bool laid = keep(plain(true, false));
    return keep(plain(false, true)) || laid;
  }

  // Where the white space matters, each gap made plain, or else the one blank
  // or the one line end that the plain layout has not there.
  bool plain_gaps() {
    bool any = false;
    for (size_t i = 0; i <= tok.size() && time_left(); i++) {
      const bool tail = i == tok.size();
      const std::string now_gap = tok.gap(i), want = plain_gap(i, tail);
      std::vector<std::string> options = {want};
      if (tail) options.push_back(want.empty() ? "\n" : "");
      else if (i > 0) options.push_back(want == " " ? "\n" : " ");
      for (const std::string& g : options) {
        if (now_gap == g) break;
        if (keep(with_gap(i, g))) {
          any = true;
          break;
        }
      }
    }
    return any;
  }

  // Whether the input with token I spelled as V fails as the target does; kept if so.
  bool try_token(size_t i, const std::string& v) { return tok.token(i) != v && keep(with_token(i, v)); }

  // The count spelled plainly, when it is spelled otherwise (+2, 002).
  bool plain_count() {
    const int at = c.task->count_at;
    if (at < 0 || (size_t)at >= tok.size()) return false;
    const std::string v = integer_text(tok.token((size_t)at));
    return !v.empty() && try_token((size_t)at, v);
  }

  // Each number made as simple as the failure allows: 0, else the smallest
  // number of one significant digit that still fails (found by bisection, as
  // failures mostly start beyond some size), else the least magnitude that
  // fails, rounded up to as few digits as still fail. A failing try is kept
  // at once: a bisection ends on the last one that failed.
  bool smaller_numbers() {
    bool any = false;
    for (size_t i = 0; i < tok.size() && time_left(); i++) {
      if ((int)i == c.task->count_at) continue;
      const std::string v = integer_text(tok.token(i));
      if (v.empty() || v.size() > 18) continue;
      any |= try_token(i, v);  // a + sign or leading zeros dropped
      // Where the spelling matters (a reader that trips on a + sign, say),
      // the smaller numbers keep it.
      const std::string t = tok.token(i);
      const bool plus = t[0] == '+';
      const size_t digits_at = plus || t[0] == '-', nonzero = t.find_first_not_of('0', digits_at),
                   zeros = nonzero == std::string::npos ? 0 : nonzero - digits_at;
      auto spelled = [&](long long m) { return (m < 0 ? "-" : plus ? "+" : "") + std::string(zeros, '0') + digits_of(m); };
      const long long n = std::stoll(v);
      if (n == 0 || try_token(i, spelled(0))) {
        any |= n != 0;
        continue;
      }
      const long long sign = n < 0 ? -1 : 1, mag = n * sign;
      std::vector<long long> round;  // d * 10^e below mag, increasing
      for (long long e = 1; e <= mag; e *= 10) {
        for (long long d = 1; d <= 9 && d * e < mag; d++) round.push_back(d * e);
        if (e > mag / 10) break;
      }
      size_t lo = 0, hi = round.size();  // the first that fails lies in lo..hi, hi meaning none
      while (lo < hi && time_left()) {
        const size_t mid = (lo + hi) / 2;
        if (try_token(i, spelled(sign * round[mid]))) hi = mid, any = true;
        else lo = mid + 1;
      }
      if (hi == round.size()) {
        long long a = 1, b = mag;
        while (a < b && time_left()) {
          const long long mid = a + (b - a) / 2;
          if (try_token(i, spelled(sign * mid))) b = mid, any = true;
          else a = mid + 1;
        }
        std::vector<long long> ups;
        for (long long unit = 1; unit < b && unit <= (long long)1e17; unit *= 10) ups.push_back((b + unit - 1) / unit * unit);
        std::reverse(ups.begin(), ups.end());  // the fewest digits first
        for (long long r : ups)
          if (r == b || (r <= mag && try_token(i, spelled(sign * r)))) break;
      }
      if (n < 0) any |= try_token(i, spelled(-std::stoll(integer_text(tok.token(i)))));  // its magnitude
    }
    return any;
  }

  // Numbers made smaller together, where one at a time would break what
  // relates them: a value made smaller everywhere it occurs (the least
  // magnitude that still fails, by bisection), a group shifted toward 0, and a
  // group's values replaced by their rank, order and sign kept. For inputs of
  // up to a million numbers: the groups hold a copy of every value.
  bool together() {
    if (tok.size() > (size_t(1) << 20)) return false;
    bool any = false;
    for (const std::vector<size_t>& g : groups()) {
      if (!time_left()) break;
      if (g.empty()) continue;
      long long lo = LLONG_MAX, hi = LLONG_MIN;
      for (size_t i : g) lo = std::min(lo, value_of(i)), hi = std::max(hi, value_of(i));
      std::vector<long long> shifts;
      if (lo > 0) shifts.push_back(-lo);
      if (hi < 0) shifts.push_back(-hi);
      if (lo < 0 && hi > 0 && std::max(-lo, hi) > (hi - lo + 1) / 2 + 1) shifts.push_back(-(lo + (hi - lo) / 2));
      for (long long d : shifts)
        if (keep(mapped(g, [&](long long v) { return v + d; }))) {
          any = true;
          break;
        }
      std::vector<long long> distinct;
      for (size_t i : g) distinct.push_back(value_of(i));
      std::sort(distinct.begin(), distinct.end());
      distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
      const long long below = std::lower_bound(distinct.begin(), distinct.end(), 0) - distinct.begin();
      const bool has_zero = std::binary_search(distinct.begin(), distinct.end(), 0LL);
      any |= keep(mapped(g, [&](long long v) {
        const long long r = std::lower_bound(distinct.begin(), distinct.end(), v) - distinct.begin();
        return v < 0 ? r - below : r - below + (has_zero ? 0 : 1);
      }));
    }
    // In a small input, one number pushed to the 32-bit end of its sign and
    // another made smaller by as much: a total that passes some bound stays
    // past it, with one large number and a small one rather than two large.
    const std::vector<size_t> few = groups()[0];
    for (size_t a = 0; few.size() <= 32 && a < few.size() && time_left(); a++)
      for (size_t b = 0; b < few.size() && time_left(); b++) {
        const long long va = value_of(few[a]), vb = value_of(few[b]);
        if (a == b || va == 0 || (va < 0) != (vb < 0) || std::llabs(va) <= 1) continue;
        const long long room = va > 0 ? INT32_MAX - vb : vb - INT32_MIN, move = std::min(room, std::llabs(va) - 1);
        if (move <= 0) continue;
        const long long by = va > 0 ? move : -move;
        const size_t x = std::min(few[a], few[b]), y = std::max(few[a], few[b]);
        const long long vx = x == few[a] ? va - by : vb + by, vy = x == few[a] ? vb + by : va - by;
        any |= keep(edited(text(), {{tok.start(x), tok.end(x), std::to_string(vx)}, {tok.start(y), tok.end(y), std::to_string(vy)}}));
      }
    // The values that occur more than once, the most frequent first.
    const std::vector<size_t> all = groups()[0];
    std::map<long long, size_t> times;
    for (size_t i : all) times[value_of(i)]++;
    std::vector<std::pair<size_t, long long>> often;
    for (const auto& e : times)
      if (e.second > 1 && e.first != 0) often.push_back({e.second, e.first});
    std::sort(often.rbegin(), often.rend());
    if (often.size() > 12) often.resize(12);
    for (const auto& e : often) {
      const long long v = e.second, sign = v < 0 ? -1 : 1;
      std::vector<size_t> at;
      for (size_t i : all)
        if (value_of(i) == v) at.push_back(i);
      if (at.size() < 2) continue;
      long long a = 0, b = v * sign;  // the least magnitude that fails lies in a..b
      while (a < b && time_left()) {
        const long long mid = a + (b - a) / 2;
        if (keep(mapped(at, [&](long long) { return sign * mid; }))) b = mid, any = true;
        else a = mid + 1;
      }
    }
    return any;
  }

  std::string shrink(const std::string& input) {
    if (!time_left()) return input;  // the failure as found is the report: no copy of a large input
    seen[hash(input)] = true;
    tok.index(input);
    // The plain layout first, unless its copy would leave too little room
    // for the halves of a large input: then after them.
    const bool large = text().size() > allowance() * 3 / 4;
    if (!large) plain_whole();
    halve();
    fewest_records();
    for (int round = 0, again = 1; again && round < 4 && time_left(); round++) {
      again = plain_whole();
      again |= drop_records();
      again |= drop_tokens();
      again |= plain_gaps();
      again |= together();
      again |= smaller_numbers();
      again |= plain_count();
    }
    const Outcome o = judge(c, text(), target.pad);  // for the report: both answers on the shrunk input
    if (!o.same(target)) return input;  // it fails only now and then: the input as found is the honest report
    last = o;
    return now == &own ? std::move(own) : input;
  }
};

}  // namespace kit
