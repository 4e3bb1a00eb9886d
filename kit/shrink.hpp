// The shrinker: a failing input made as small and as plain as the failure
// allows, every candidate run as a case is and kept only when it fails the
// same way.
#pragma once

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "pool.hpp"

// Included by stress.hpp after judge(), which it runs its candidates with.

namespace kit {

// Shrinks a failing input: plain white space first, records dropped with the
// count kept consistent, then any tokens, then the white space gap by gap,
// numbers made smaller together, then one at a time; every
// candidate keeps the original's standing with the contract (inside stays
// inside) and must fail the same way. Candidates of one step run side by side.
class Shrinker {
  const Config& c;
  const Outcome target;
  const bool keep_valid;
  std::unordered_map<uint64_t, bool> seen;
  std::chrono::steady_clock::time_point deadline;

 public:
  Outcome last;  // the failure of the smallest input so far
  // Candidates judged side by side; one at a time for a time-out, which a
  // loaded machine could otherwise make up.
  const int jobs;
  int runs = 0;

  Shrinker(const Config& cfg, const Outcome& t, const std::string& input)
      : c(cfg), target(t), keep_valid(cfg.task->valid(input)), last(t), jobs(t.kind == "time-out" ? 1 : cfg.jobs) {
    deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds((long long)(cfg.shrink_time * 1000));
  }

  bool time_left() const { return std::chrono::steady_clock::now() < deadline && !interrupted(); }

  // FNV-1a: what a candidate is remembered by, rather than its whole text.
  static uint64_t hash(const std::string& text) {
    uint64_t h = 0xcbf29ce484222325;
    for (unsigned char ch : text) h = (h ^ ch) * 0x100000001b3;
    return h;
  }

  // The first of COUNT candidates, which MAKE(i) builds when its turn comes (a
  // large input has too many to hold at once), that fails as the target does;
  // -1 if none does. The one that fails goes to FOUND.
  template <class Make>
  long long first_failing(size_t count, Make make, Input& found) {
    // Only the candidates' texts wait for their runs; the one that fails is
    // made again, so that a large input is held as tokens twice at most.
    for (size_t i = 0; i < count && time_left();) {
      std::vector<std::string> texts;
      std::vector<size_t> index;
      for (; i < count && texts.size() < (size_t)jobs; i++) {
        std::string text = make(i).text();
        auto it = seen.find(hash(text));
        if (it != seen.end()) {
          if (it->second) return found = make(i), (long long)i;
          continue;
        }
        if (keep_valid && !c.task->valid(text)) continue;
        texts.push_back(std::move(text)), index.push_back(i);
      }
      std::vector<Outcome> out(texts.size());
      parallel(jobs, texts.size(), [&](size_t k) { out[k] = judge(c, texts[k], target.pad); });
      runs += (int)texts.size();
      for (size_t k = 0; k < texts.size(); k++) {
        const bool fails = out[k].same(target);
        seen[hash(texts[k])] = fails;
        if (fails) return last = out[k], found = make(index[k]), (long long)index[k];
      }
    }
    return -1;
  }

  // Whether X fails as the target does.
  bool fails(const Input& x) {
    Input found;
    return first_failing(1, [&](size_t) { return x; }, found) == 0;
  }

  // The count token's new spelling after REMOVED records go, or empty when it is no count.
  std::string recount(const Input& in, long long removed) const {
    const Task& t = *c.task;
    if (t.count_at < 0 || (size_t)t.count_at >= in.size()) return "";
    const std::string v = integer_text(in.token[(size_t)t.count_at]);
    if (v.empty() || v.size() > 11) return "";
    return std::to_string(std::stoll(v) - removed);
  }

  // Drops records, the largest chunks first; true when any went. A chunk that
  // cannot go may still go with as many blanks left in its place (and in the
  // count's, when it gets shorter): a fault that needs a number astride some
  // block end keeps it there while the records before it go.
  bool drop_records(Input& in) {
    const Task& t = *c.task;
    if (t.per_record <= 0 || in.size() <= (size_t)t.head) return false;
    const size_t head = (size_t)t.head, per = (size_t)t.per_record;
    const bool long_input = in.text().size() > 4096;
    bool any = false;
    for (size_t chunk = (in.size() - head) / per; chunk >= 1 && time_left();) {
      const size_t records = (in.size() - head) / per;
      const std::string count = recount(in, (long long)chunk);
      auto without = [&](size_t at, bool keep_offsets) {
        Input x = in;
        const size_t from = head + at * chunk * per, to = from + chunk * per;
        long long bytes = 0;
        for (size_t i = from; i < to; i++) bytes += (long long)(x.gap[i].size() + x.token[i].size());
        x.erase(from, to);
        if (!count.empty()) {
          bytes += (long long)x.token[(size_t)t.count_at].size() - (long long)count.size();
          x.token[(size_t)t.count_at] = count;
        }
        if (keep_offsets && bytes > 0) (from < x.size() ? x.gap[from] : x.tail).insert(0, (size_t)bytes, ' ');
        return x;
      };
      Input found;
      long long k = first_failing(records / chunk, [&](size_t at) { return without(at, false); }, found);
      if (k < 0 && long_input) k = first_failing(records / chunk, [&](size_t at) { return without(at, true); }, found);
      if (k >= 0) in = std::move(found), any = true, chunk = std::min(chunk, std::max<size_t>(1, (in.size() - head) / per));
      else if (chunk == 1) break;
      else chunk /= 2;
    }
    return any;
  }

  // Drops any tokens, as chunks: for inputs whose layout is not the task's.
  bool drop_tokens(Input& in) {
    bool any = false;
    for (size_t chunk = std::max<size_t>(1, in.size() / 2); chunk >= 1 && in.size() > 0 && time_left();) {
      Input found;
      const long long k = first_failing(in.size() / chunk, [&](size_t at) {
        Input x = in;
        x.erase(at * chunk, (at + 1) * chunk);
        if (at == 0 && x.size() > 0) x.gap[0] = in.gap[0];
        return x;
      }, found);
      if (k >= 0) in = std::move(found), any = true, chunk = std::min(chunk, std::max<size_t>(1, in.size() / 2));
      else if (chunk == 1) break;
      else chunk /= 2;
    }
    return any;
  }

  // The plain layout, as the statements lay it out: the head on one line, then
  // each record on a line of its own, or a row of one-number records on one.
  Input plain(const Input& in) const {
    const Task& t = *c.task;
    Input x = in;
    for (size_t i = 0; i < x.size(); i++) {
      // Records of one number each are a row, on one line.
      const bool starts_line = i == (size_t)t.head || (t.per_record > 1 && i > (size_t)t.head &&
                                                       (i - (size_t)t.head) % (size_t)t.per_record == 0);
      x.gap[i] = i == 0 ? "" : starts_line ? "\n" : " ";
    }
    x.tail = x.size() ? "\n" : "";
    return x;
  }

  // The count spelled plainly, when it is spelled otherwise (+2, 002).
  bool plain_count(Input& in) {
    const int at = c.task->count_at;
    if (at < 0 || (size_t)at >= in.size()) return false;
    const std::string v = integer_text(in.token[(size_t)at]);
    return !v.empty() && try_token(in, (size_t)at, v);
  }

  // The whole input laid out and spelled plainly, in one try (else laid out
  // plainly alone): done first, so that even a large input that runs out of
  // shrinking time is shown plainly.
  bool plain_whole(Input& in) {
    Input p = plain(in);
    const Input spaced = p;
    for (std::string& t : p.token)
      if (!integer_text(t).empty()) t = integer_text(t);  // +7 and 007 as 7
    if (p.text() != in.text() && fails(p)) return in = p, true;
    return spaced.text() != in.text() && fails(spaced) && (in = spaced, true);
  }

  // Where the white space matters, each gap made plain, or else the one blank
  // or the one line end that the plain layout has not there.
  bool plain_gaps(Input& in) {
    const Input p = plain(in);
    bool any = false;
    for (size_t i = 0; i <= in.size() && time_left(); i++) {
      const bool tail = i == in.size();
      const std::string& now = tail ? in.tail : in.gap[i];
      const std::string& want = tail ? p.tail : p.gap[i];
      std::vector<std::string> options = {want};
      if (tail) options.push_back(want.empty() ? "\n" : "");
      else if (i > 0) options.push_back(want == " " ? "\n" : " ");
      for (const std::string& g : options) {
        if (now == g) break;
        Input x = in;
        (tail ? x.tail : x.gap[i]) = g;
        if (fails(x)) {
          in = x, any = true;
          break;
        }
      }
    }
    return any;
  }

  // Whether the input with token I spelled as V fails as the target does; kept if so.
  bool try_token(Input& in, size_t i, const std::string& v) {
    Input x = in;
    x.token[i] = v;
    if (x.text() == in.text() || !fails(x)) return false;
    in = x;
    return true;
  }

  // Each number made as simple as the failure allows: 0, else the smallest
  // number of one significant digit that still fails (found by bisection, as
  // failures mostly start beyond some size), else halved while it fails.
  bool smaller_numbers(Input& in) {
    bool any = false;
    for (size_t i = 0; i < in.size() && time_left(); i++) {
      if ((int)i == c.task->count_at) continue;
      const std::string v = integer_text(in.token[i]);
      if (v.empty() || v.size() > 18) continue;
      any |= try_token(in, i, v);  // a + sign or leading zeros dropped
      // Where the spelling matters (a reader that trips on a + sign, say),
      // the smaller numbers keep it.
      const std::string& t = in.token[i];
      const bool plus = t[0] == '+';
      const size_t digits_at = plus || t[0] == '-', nonzero = t.find_first_not_of('0', digits_at),
                   zeros = nonzero == std::string::npos ? 0 : nonzero - digits_at;
      auto spelled = [&](long long m) {
        return (m < 0 ? "-" : plus ? "+" : "") + std::string(zeros, '0') + digits_of(m);
      };
      long long n = std::stoll(v);
      if (n == 0 || try_token(in, i, spelled(0))) {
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
        Input x = in;
        x.token[i] = spelled(sign * round[mid]);
        if (fails(x)) hi = mid;
        else lo = mid + 1;
      }
      if (hi < round.size()) {
        in.token[i] = spelled(sign * round[hi]), any = true;
      } else {  // the least magnitude that fails, then that rounded up to as few digits as still fail
        long long a = 1, b = mag;
        while (a < b && time_left()) {
          const long long mid = a + (b - a) / 2;
          Input x = in;
          x.token[i] = spelled(sign * mid);
          if (fails(x)) b = mid;
          else a = mid + 1;
        }
        std::vector<long long> ups;
        for (long long unit = 1; unit < b && unit <= (long long)1e17; unit *= 10) ups.push_back((b + unit - 1) / unit * unit);
        std::reverse(ups.begin(), ups.end());  // the fewest digits first
        ups.push_back(b);
        for (long long r : ups)
          if (r <= mag && (r == mag || try_token(in, i, spelled(sign * r)))) {
            any |= r != mag;
            break;
          }
      }
      if (n < 0) any |= try_token(in, i, spelled(-std::stoll(integer_text(in.token[i]))));  // its magnitude
    }
    return any;
  }

  // The numbers that move together: all of them, each field of the records,
  // and each field with the head's numbers (a target with the starts); the
  // count is never among them. Token indices.
  std::vector<std::vector<size_t>> groups(const Input& in) const {
    const Task& t = *c.task;
    std::vector<std::vector<size_t>> g(1);
    std::vector<size_t> head;
    for (size_t i = 0; i < in.size(); i++)
      if ((int)i != t.count_at && !integer_text(in.token[i]).empty() && integer_text(in.token[i]).size() <= 11) {
        g[0].push_back(i);
        if (i < (size_t)t.head) head.push_back(i);
      }
    for (int f = 0; f < t.per_record; f++)
      for (int with_head = 0; with_head <= (head.empty() ? 0 : 1); with_head++) {
        std::vector<size_t> one = with_head ? head : std::vector<size_t>();
        for (size_t i = (size_t)t.head + (size_t)f; i < in.size(); i += (size_t)t.per_record)
          if (!integer_text(in.token[i]).empty() && integer_text(in.token[i]).size() <= 11) one.push_back(i);
        if (one.size() > 1) g.push_back(one);
      }
    return g;
  }

  static long long value_of(const Input& in, size_t i) { return std::stoll(integer_text(in.token[i])); }

  // The input with each token of IDX set to what MAP makes of its value.
  template <class Map>
  static Input mapped(const Input& in, const std::vector<size_t>& idx, Map map) {
    Input x = in;
    for (size_t i : idx) x.token[i] = std::to_string(map(value_of(in, i)));
    return x;
  }

  // Numbers made smaller together, where one at a time would break what
  // relates them: a value made smaller everywhere it occurs (the least
  // magnitude that still fails, by bisection), a group shifted toward 0, and a
  // group's values replaced by their rank, order and sign kept.
  bool together(Input& in) {
    bool any = false;
    for (const std::vector<size_t>& g : groups(in)) {
      if (!time_left()) break;
      long long lo = LLONG_MAX, hi = LLONG_MIN;
      for (size_t i : g) lo = std::min(lo, value_of(in, i)), hi = std::max(hi, value_of(in, i));
      if (g.empty()) continue;
      std::vector<long long> shifts;
      if (lo > 0) shifts.push_back(-lo);
      if (hi < 0) shifts.push_back(-hi);
      if (lo < 0 && hi > 0 && std::max(-lo, hi) > (hi - lo + 1) / 2 + 1) shifts.push_back(-(lo + (hi - lo) / 2));
      for (long long d : shifts)
        if (fails(mapped(in, g, [&](long long v) { return v + d; }))) {
          in = mapped(in, g, [&](long long v) { return v + d; }), any = true;
          break;
        }
      std::vector<long long> distinct;
      for (size_t i : g) distinct.push_back(value_of(in, i));
      std::sort(distinct.begin(), distinct.end());
      distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
      const long long below = std::lower_bound(distinct.begin(), distinct.end(), 0) - distinct.begin();
      const bool has_zero = std::binary_search(distinct.begin(), distinct.end(), 0LL);
      auto rank = [&](long long v) {
        const long long r = std::lower_bound(distinct.begin(), distinct.end(), v) - distinct.begin();
        return v < 0 ? r - below : r - below + (has_zero ? 0 : 1);
      };
      const Input ranked = mapped(in, g, rank);
      if (ranked.text() != in.text() && fails(ranked)) in = ranked, any = true;
    }
    // In a small input, one number pushed to the 32-bit end of its sign and
    // another made smaller by as much: a total that passes some bound stays
    // past it, with one large number and a small one rather than two large.
    const std::vector<size_t> few = groups(in)[0];
    for (size_t a = 0; few.size() <= 32 && a < few.size() && time_left(); a++)
      for (size_t b = 0; b < few.size() && time_left(); b++) {
        const long long va = value_of(in, few[a]), vb = value_of(in, few[b]);
        if (a == b || va == 0 || (va < 0) != (vb < 0) || std::llabs(va) <= 1) continue;
        const long long room = va > 0 ? INT32_MAX - vb : vb - INT32_MIN, move = std::min(room, std::llabs(va) - 1);
        if (move <= 0) continue;
        const long long by = va > 0 ? move : -move;
        Input x = in;
        x.token[few[a]] = std::to_string(va - by), x.token[few[b]] = std::to_string(vb + by);
        if (fails(x)) in = x, any = true;
      }
    // The values that occur more than once, the most frequent first.
    const std::vector<size_t> all = groups(in)[0];
    std::map<long long, size_t> times;
    for (size_t i : all) times[value_of(in, i)]++;
    std::vector<std::pair<size_t, long long>> often;
    for (const auto& e : times)
      if (e.second > 1 && e.first != 0) often.push_back({e.second, e.first});
    std::sort(often.rbegin(), often.rend());
    if (often.size() > 12) often.resize(12);
    for (const auto& e : often) {
      const long long v = e.second, sign = v < 0 ? -1 : 1;
      std::vector<size_t> at;
      for (size_t i : all)
        if (value_of(in, i) == v) at.push_back(i);
      if (at.size() < 2) continue;
      long long a = 0, b = v * sign;  // the least magnitude that fails lies in a..b
      while (a < b && time_left()) {
        const long long mid = a + (b - a) / 2;
        if (fails(mapped(in, at, [&](long long) { return sign * mid; }))) b = mid;
        else a = mid + 1;
      }
      if (b != v * sign) in = mapped(in, at, [&](long long) { return sign * b; }), any = true;
    }
    return any;
  }

  std::string shrink(const std::string& input) {
    if (!time_left()) return input;  // the failure as found is the report: no copy of a large input
    Input in = Input::parse(input);
    seen[hash(input)] = true;
    for (int round = 0, again = 1; again && round < 4 && time_left(); round++) {
      again = plain_whole(in);
      again |= drop_records(in);
      again |= drop_tokens(in);
      again |= plain_gaps(in);
      again |= together(in);
      again |= smaller_numbers(in);
      again |= plain_count(in);
    }
    const Outcome o = judge(c, in.text(), target.pad);  // for the report: both answers on the shrunk input
    if (o.same(target)) last = o;
    else return input;  // it fails only now and then: the input as found is the honest report
    return in.text();
  }
};

}  // namespace kit
