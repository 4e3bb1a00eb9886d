// What each named shape of each task's generator promises of its inputs: the
// words of NAME/task.hpp and of NAME_gen --help, as predicates over the
// generated input. A shape that quietly stops being what its name says still
// makes valid inputs; only these catch it.
//
// A promise is one of four kinds, stated as honestly as the shape allows:
//   every  holds for every input
//   some   holds for at least one input of the batch
//   share  holds for at least that share of what is counted over the batch
//   cover  each of the cases it lists, one bit each, turns up in the batch
// The batch is every seed that shapes_test draws for the shape at every size;
// a promise with max= among its keys is drawn at that size alone.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../../icebergs/task.hpp"
#include "../../kit/task.hpp"
#include "../../kit/tokens.hpp"

namespace promises {

const long long lo32 = INT32_MIN, hi32 = INT32_MAX;

// One generated input, and its numbers as %d reads them up to the input's end.
struct Sample {
  const kit::Params& p;
  const std::string& text;
  std::vector<long long> v;
  long long max;  // the size cap it was drawn with
  long long at(size_t i) const { return i < v.size() ? v[i] : 0; }
};

// What a predicate counts: HITS of OF (for cover, the bits seen and the bits wanted).
struct Count {
  long long hits, of;
};
inline Count yes(bool b) { return {b ? 1 : 0, 1}; }

enum class Kind { every, some, share, cover };

struct Promise {
  const char* task;
  const char* shape;
  const char* keys;  // key=value pairs beside shape=, max= and form=, or ""
  Kind kind;
  double share;      // Kind::share: the least share of hits
  const char* says;  // the promise in words, as the task's header says it
  Count (*test)(const Sample&);
};

// --- over any task ----------------------------------------------------------------

// A token across the reader's buffer end at 64 KiB: the buffer's last byte or
// the next one's first belongs to a token, in an input that reaches past it.
inline Count astride(const Sample& s) {
  const size_t b = 65536;
  return yes(s.text.size() >= b && (!kit::white(s.text[b - 1]) || (s.text.size() > b && !kit::white(s.text[b]))));
}

inline bool digit(char c) { return c >= '0' && c <= '9'; }

// A number spelled with a leading zero: a 0 that starts a token, or follows
// its sign, and has a digit after it.
inline bool leading_zero(const std::string& t) {
  for (size_t i = 0; i + 1 < t.size(); i++)
    if (t[i] == '0' && digit(t[i + 1]) && (i == 0 || !digit(t[i - 1]))) return true;
  return false;
}

inline bool has(const std::string& t, const std::string& part) { return t.find(part) != std::string::npos; }

inline long long distinct(std::vector<long long> a) {
  std::sort(a.begin(), a.end());
  return std::unique(a.begin(), a.end()) - a.begin();
}

inline long long magnitude(long long v) { return v < 0 ? -v : v; }

template <class Less>
bool strictly(const std::vector<long long>& a, Less less) {
  for (size_t i = 1; i < a.size(); i++)
    if (!less(a[i - 1], a[i])) return false;
  return true;
}

// --- icebergs: n, then x y of each ------------------------------------------------

inline std::vector<long long> coords(const Sample& s, int c) {  // c: 0 for x, 1 for y
  std::vector<long long> a;
  for (size_t i = 1 + (size_t)c; i < s.v.size(); i += 2) a.push_back(s.v[i]);
  return a;
}
inline Count heights_in(const Sample& s, long long lo, long long hi) {
  Count c{0, 0};
  for (long long y : coords(s, 1)) c.hits += lo <= y && y <= hi, c.of++;
  return c;
}
inline Count few_values(const Sample& s) {
  const Count c = heights_in(s, 0, 3);
  return yes(c.hits == c.of);
}
inline Count small_steps(const Sample& s) {
  const std::vector<long long> y = coords(s, 1);
  for (size_t i = 1; i < y.size(); i++)
    if (magnitude(y[i] - y[i - 1]) > 3) return yes(false);
  return yes(true);
}
inline Count three_up(const Sample& s) {
  const std::vector<long long> y = coords(s, 1);
  for (size_t i = 3; i < y.size(); i++)
    if (y[i - 3] < y[i - 2] && y[i - 2] < y[i - 1] && y[i - 1] < y[i]) return yes(true);
  return yes(false);
}
inline Count mostly_near(const Sample& s) { return heights_in(s, -2, 2); }
inline Count beyond_ten(const Sample& s) {
  const Count c = heights_in(s, -10, 10);
  return yes(c.hits < c.of);
}
inline Count beyond_billion(const Sample& s) {
  const Count c = heights_in(s, -1000000000, 1000000000);
  return yes(c.hits < c.of);
}
inline Count many_heights(const Sample& s) { return yes(distinct(coords(s, 1)) > 4); }
inline Count some_end(const Sample& s) {
  for (long long x : coords(s, 0))
    if (x == lo32 || x == hi32) return yes(true);
  return yes(false);
}
// Each coordinate at an edge, or moved to the widest difference from the
// earlier ones that fits 32 bits.
inline Count at_edges(const Sample& s) {
  for (int c = 0; c < 2; c++) {
    long long least = hi32, most = lo32;
    for (long long v : coords(s, c)) {
      const bool edge = v == lo32 || v == hi32 || v == 0 || v == -1;
      if (!edge && v != most - (1LL << 31) && v != least + hi32) return yes(false);
      least = std::min(least, v), most = std::max(most, v);
    }
  }
  return yes(true);
}
// The root to 64 significant bits, of which a double keeps 53: the 11 dropped are a half.
inline Count halfway(const Sample& s) {
  const icebergs_kit::U128 sq = icebergs_kit::square_sum(s.at(3) - s.at(1), s.at(4) - s.at(2));
  int k;
  return yes(s.at(0) == 2 && icebergs_kit::bits(sq) > 60 && (icebergs_kit::root64(sq, k).lo & 0x7ff) == 0x400);
}
// The length of the jump from iceberg a to b as the task rounds it, and its
// sum of squares as a double gives it.
inline icebergs_kit::Dbl jump(const Sample& s, int a, int b) {
  return icebergs_kit::dist(s.at(1 + 2 * b) - s.at(1 + 2 * a), s.at(2 + 2 * b) - s.at(2 + 2 * a));
}
inline icebergs_kit::Dbl squares(const Sample& s, int a, int b) {
  return icebergs_kit::double_sum(s.at(1 + 2 * b) - s.at(1 + 2 * a), s.at(2 + 2 * b) - s.at(2 + 2 * a));
}
inline bool next_double(icebergs_kit::Dbl lo, icebergs_kit::Dbl hi) {
  return std::nextafter(icebergs_kit::value(lo), INFINITY) == icebergs_kit::value(hi);
}
// The second jump a double longer than the first, its sum of squares no more
// than the first one's length squared; or the jump over the middle one a
// double shorter than the last, its sum no less than the last one's squared.
inline Count neighbours(const Sample& s) {
  using icebergs_kit::below;
  using icebergs_kit::squared;
  const bool longer = next_double(jump(s, 0, 1), jump(s, 1, 2)) && !below(squared(jump(s, 0, 1)), squares(s, 1, 2));
  const bool shorter = next_double(jump(s, 0, 2), jump(s, 1, 2)) && !below(squares(s, 0, 2), squared(jump(s, 1, 2)));
  return yes(s.at(0) == 3 && (longer || shorter));
}
inline Count falling(const Sample& s) { return yes(strictly(coords(s, 1), std::greater<long long>())); }
inline Count rising(const Sample& s) { return yes(strictly(coords(s, 1), std::less<long long>())); }
// Heights that go from the first by one fixed step, the same way throughout,
// and back to the first now and then: teeth.
inline bool teeth(const std::vector<long long>& y, long long& resets, long long& longest) {
  long long step = 0, run = 1;
  resets = 0, longest = 1;
  for (size_t i = 1; i < y.size(); i++) {
    if (y[i] == y[0] && (step == 0 || y[i] != y[i - 1] + step)) {
      resets++, run = 1;
      continue;
    }
    if (step == 0) step = y[i] - y[i - 1];
    if (step == 0 || y[i] != y[i - 1] + step) return false;
    longest = std::max(longest, ++run);
  }
  return true;
}
inline Count sawtooth(const Sample& s) {
  long long resets, longest;
  return yes(teeth(coords(s, 1), resets, longest));
}
inline Count several_teeth(const Sample& s) {
  long long resets, longest;
  return yes(teeth(coords(s, 1), resets, longest) && resets > 0 && longest >= 3);
}
inline Count along_a_line(const Sample& s) {
  const long long n = s.at(0);
  if (n < std::max(1LL, s.max / 2) || n > s.max) return yes(false);
  for (size_t i = 5; i < s.v.size(); i++)  // x and y each go on by the same step
    if (s.v[i] - s.v[i - 2] != s.v[i - 2] - s.v[i - 4]) return yes(false);
  return yes(n < 2 || s.at(4) != s.at(2));
}
inline Count spellings(const Sample& s) {
  const std::string& t = s.text;
  return {
      has(t, "+") | leading_zero(t) << 1 | has(t, "\r\n") << 2 | has(t, "\t") << 3 | has(t, std::string(60, ' ')) << 4,
      31};
}
inline Count low_quarter(const Sample& s) {
  Count c{0, 0};
  for (size_t i = 1; i < s.v.size(); i++) c.hits += s.v[i] < -(1LL << 30), c.of++;
  return c;
}
inline Count high_quarter(const Sample& s) {
  Count c{0, 0};
  for (size_t i = 1; i < s.v.size(); i++) c.hits += s.v[i] > 1LL << 30, c.of++;
  return c;
}

// Every coordinate at an end of one span of 2^31 - 1, or next to it, from
// one of the low ends the shape draws; and as many icebergs as the cap allows.
inline Count widest_span(const Sample& s) {
  if (s.at(0) != s.max) return yes(false);
  for (long long low : {lo32, lo32 + 1, -(1LL << 30), -1LL, 0LL}) {
    bool all = true;
    for (size_t i = 1; i < s.v.size() && all; i++) {
      const long long c = s.v[i];
      all = c == low || c == low + 1 || c == low + hi32 - 1 || c == low + hi32;
    }
    if (all) return yes(true);
  }
  return yes(false);
}

// --- dibbles: n k, then the row ------------------------------------------------------

inline std::vector<long long> row(const Sample& s) {
  return std::vector<long long>(s.v.begin() + (long)std::min<size_t>(2, s.v.size()), s.v.end());
}
inline bool all_in(const Sample& s, long long lo, long long hi) {
  for (long long a : row(s))
    if (a < lo || a > hi) return false;
  return true;
}
inline Count ties(const Sample& s) { return yes(all_in(s, -3, 3)); }
inline Count small(const Sample& s) { return yes(all_in(s, 0, 20)); }
inline Count at_ends(const Sample& s) {
  Count c{0, 0};
  for (long long a : row(s)) c.hits += a == lo32 || a == hi32, c.of++;
  return c;
}
inline Count random(const Sample& s) { return yes(all_in(s, -1000000000, 1000000000)); }
inline Count random_wide(const Sample& s) { return yes(!all_in(s, -900000000, 900000000)); }
// Which orders turn up among rows of three or more: bit 0 non-decreasing, 1
// non-increasing, 2 neither (rows not all equal), 3 all equal.
inline Count orders(const Sample& s) {
  const std::vector<long long> a = row(s);
  if (a.size() < 3) return {0, 15};
  if (distinct(a) == 1) return {8, 15};
  return {std::is_sorted(a.begin(), a.end()) ? 1 : std::is_sorted(a.rbegin(), a.rend()) ? 2 : 4, 15};
}
inline Count chain(const Sample& s) {
  const std::vector<long long> a = row(s);
  return yes(std::is_sorted(a.begin(), a.end()));
}
inline Count runs_of_ties(const Sample& s) {
  const std::vector<long long> a = row(s);
  for (size_t i = 2; i < a.size(); i++)
    if (a[i - 2] == a[i]) return yes(distinct(a) > 1);
  return yes(false);
}
inline Count decreasing(const Sample& s) { return yes(strictly(row(s), std::greater<long long>())); }
inline Count equal(const Sample& s) { return yes(distinct(row(s)) <= 1); }
// a[i - 1] = base - step * (trailing zeros of i), step >= 1: the ruler.
inline bool ruler(const std::vector<long long>& a) {
  if (a.size() < 2) return true;
  const long long base = a[0], step = a[0] - a[1];
  if (step < 1) return false;
  for (size_t i = 1; i <= a.size(); i++) {
    int zeros = 0;
    while (!(i >> zeros & 1)) zeros++;
    if (a[i - 1] != base - step * zeros) return false;
  }
  return true;
}
inline Count ruler_either_way(const Sample& s) {
  std::vector<long long> a = row(s);
  const bool forward = ruler(a);
  std::reverse(a.begin(), a.end());
  return yes(forward || ruler(a));
}
inline Count ruler_itself(const Sample& s) {
  const std::vector<long long> a = row(s);
  return yes(a.size() >= 4 && a[0] == 9 && a[1] == 8 && a[3] == 7 && ruler(a));
}
inline Count empty(const Sample& s) { return yes(s.at(0) <= 0 && s.v.size() == 2); }
inline Count short_astride(const Sample& s) { return yes(s.at(0) <= 12 && astride(s).hits); }

inline Count cliffs(const Sample& s) {
  for (long long a : row(s))
    if (a != lo32 && a != lo32 + 1 && a != hi32 - 1 && a != hi32) return yes(false);
  return yes(s.at(0) == s.max);
}

// --- brivane: rows cols hit_row hit_col length ----------------------------------

inline bool at_end(long long v, long long n) { return v == 1 || v == n; }
// The games on boards up to SIDE square, and where (rows, cols, hit, length)
// comes among them: boards row by row, then each hit cell, then each length.
inline long long games(long long side) {
  long long n = 0;
  for (long long r = 1; r <= side; r++)
    for (long long c = 1; c <= side; c++) n += r * c * std::max(r, c);
  return n;
}
inline long long place(const Sample& s, long long side) {
  const long long rows = s.at(0), cols = s.at(1);
  long long n = 0;
  for (long long r = 1; r <= rows; r++)
    for (long long c = 1; c <= (r < rows ? side : cols - 1); c++) n += r * c * std::max(r, c);
  return n + ((s.at(2) - 1) * cols + s.at(3) - 1) * std::max(rows, cols) + s.at(4) - 1;
}
inline Count every_game(const Sample& s) {
  const long long side = std::min(s.max, 7LL);
  return yes(s.at(0) <= side && s.at(1) <= side &&
             place(s, side) == (long long)(s.p.seed % (unsigned long long)games(side)));
}
inline Count anywhere(const Sample& s) {
  const long long r = s.at(0), c = s.at(1), L = s.at(4);
  const bool inside = !at_end(s.at(2), r) && !at_end(s.at(3), c),
             loose = L > 3 && magnitude(L - r) > 1 && magnitude(L - c) > 1;
  return {(long long)inside | (long long)loose << 1, 3};
}
inline Count hit_at_end(const Sample& s) { return yes(at_end(s.at(2), s.at(0)) || at_end(s.at(3), s.at(1))); }
inline Count lengths(const Sample& s) {
  const long long L = s.at(4);
  return yes(L <= 2 || magnitude(L - s.at(0)) <= 1 || magnitude(L - s.at(1)) <= 1);
}
inline Count one_way(const Sample& s) { return yes(s.at(4) > std::min(s.at(0), s.at(1))); }
inline Count square(const Sample& s) { return yes(s.at(0) == s.at(1)); }
inline Count transposed(const Sample& s) { return yes(s.at(0) > s.at(1)); }
inline Count short_ship(const Sample& s) { return yes(s.at(4) <= 10); }
inline Count large_board(const Sample& s) { return yes(std::max(s.at(0), s.at(1)) > 1000000); }
const std::vector<long long> bench_values = {hi32, hi32, 2, 3, hi32 - 1};
inline Count padded(const Sample& s) {
  const kit::Input in = kit::Input::parse(s.text);
  size_t white = 0;
  for (const std::string& g : in.gap) white += g.size();
  const std::string last = in.size() ? in.token.back() : "";
  return yes(s.v == bench_values && white >= 1 << 20 && last.size() >= 1000010 &&
             last.find_first_not_of('0') >= 1000000);
}
inline Count trailing(const Sample& s) {
  // Numbers of ten digits and a line end: a MiB of them is 2^20 / 11.
  return yes(s.v.size() > 5 && std::equal(bench_values.begin(), bench_values.end(), s.v.begin()) &&
             (s.v.size() - 5) * 11 >= 1 << 20);
}

// --- jumps: count target, then start step weight of each ---------------------------

struct Jumper {
  long long start, step, weight;
};
inline std::vector<Jumper> jumpers(const Sample& s) {
  std::vector<Jumper> j;
  for (size_t i = 2; i + 2 < s.v.size() && (long long)j.size() < s.at(0); i += 3)
    j.push_back({s.v[i], s.v[i + 1], s.v[i + 2]});
  return j;
}
const long long widest = hi32, long_step = 1 << 28;
inline Count small_jumps(const Sample& s) {
  const long long target = s.at(1);
  if (magnitude(target) > 40) return yes(false);
  for (const Jumper& j : jumpers(s))
    if ((magnitude(j.start) > 40 || magnitude(j.step) > 7) &&
        (j.start != std::max(lo32, target - widest) || magnitude(j.step) < long_step))
      return yes(false);
  return yes(true);
}
inline Count small_now_and_then(const Sample& s) {
  long long seen = (s.at(0) <= 0) << 2;
  for (const Jumper& j : jumpers(s)) seen |= (s.at(1) - j.start == widest) | (magnitude(j.weight) > 1000000000) << 1;
  return {seen, 7};
}
inline Count far_targets(const Sample& s) {
  const long long t = s.at(1);
  return yes(t >= hi32 - 2 || t <= lo32 + 2 || magnitude(t) <= 2);
}
inline Count long_steps(const Sample& s) {
  for (const Jumper& j : jumpers(s))
    if (j.start < s.at(1) && magnitude(j.step) < long_step) return yes(false);
  return yes(true);
}
inline Count far_cases(const Sample& s) {
  const long long t = s.at(1);
  long long seen = (t == hi32) | (t == lo32) << 1 | (t == -1) << 2;
  for (const Jumper& j : jumpers(s))
    seen |= (t - j.start == widest) << 3 | (j.start > t) << 4 | (magnitude(j.step) == hi32) << 5 |
            (j.step == lo32) << 6 | (j.weight == lo32) << 7 | (j.weight == hi32) << 8;
  return {seen, 511};
}
inline Count far_below(const Sample& s) {
  Count c{0, 0};
  for (const Jumper& j : jumpers(s))
    if (j.start < s.at(1)) c.hits += s.at(1) - j.start >= 1LL << 30, c.of++;
  return c;
}
inline Count jumps_below(const Sample& s) {
  for (const Jumper& j : jumpers(s)) {
    const long long m = magnitude(j.step), d = s.at(1) - j.start;
    if (d > 0 && (m == 0 || (d + m - 1) / m > (m < 10 ? 1000000 : 100000))) return yes(false);
  }
  return yes(true);
}
inline Count wide_cases(const Sample& s) {
  long long seen = 0;
  for (const Jumper& j : jumpers(s)) {
    const long long m = magnitude(j.step), d = s.at(1) - j.start;
    if (d > 0 && m > 0) seen |= d % m == 0 ? 1 : 2;
    seen |= (m > 0 && m < 10) << 2 | (m >= 10 && m <= 1000) << 3 | (m > 1000 && m <= 1000000) << 4 |
            (m > 1000000) << 5 | (m == 1LL << 31) << 6 | (magnitude(j.weight) > 1000000000) << 7;
  }
  return {seen, 255};
}
inline Count dense(const Sample& s) {
  const kit::Input in = kit::Input::parse(s.text);
  for (size_t i = 1; i < in.size(); i++)
    if (in.token[i].size() != 1 || in.gap[i].size() > 2) return yes(false);
  return yes(s.at(0) >= std::max(1LL, s.max * 2 / 3) && s.at(0) <= s.max);
}
inline Count fullest(const Sample& s) {
  const std::string& t = s.text;
  long long digits = 0;  // in the 64 bytes up to i, all of them numbers of their own
  for (size_t i = 0; i < t.size(); i++) {
    digits += digit(t[i]) - (i >= 64 && digit(t[i - 64]));
    if (digits >= 32) return yes(true);
  }
  return yes(false);
}
// max/2 to max jumpers, steps of at most 9 either way, and every weight
// within 2^16 of one 32-bit end, the same end throughout.
inline Count heavy(const Sample& s) {
  const std::vector<Jumper> js = jumpers(s);
  if (s.at(0) < std::max(1LL, s.max / 2) || s.at(0) > s.max) return yes(false);
  bool up = true, down = true;
  for (const Jumper& j : js) {
    if (j.step == 0 || magnitude(j.step) > 9) return yes(false);
    up &= j.weight >= hi32 - 65535, down &= j.weight <= lo32 + 65535;
  }
  return yes(up || down);
}
inline Count landing(const Sample& s) {
  Count c{0, 0};
  for (const Jumper& j : jumpers(s))
    c.hits += j.start <= s.at(1) && j.step != 0 && (s.at(1) - j.start) % magnitude(j.step) == 0, c.of++;
  return c;
}
// Every number but the count at a 32-bit end, and no start below the target.
inline Count all_ends(const Sample& s) {
  auto end = [](long long v) { return v == lo32 || v == hi32; };
  bool ok = end(s.at(1));
  for (const Jumper& j : jumpers(s)) ok &= end(j.start) && end(j.step) && end(j.weight) && j.start >= s.at(1);
  return yes(ok);
}
inline Count single_digits(const Sample& s) {
  bool ok = s.at(1) >= 0 && s.at(1) <= 9;
  for (const Jumper& j : jumpers(s))
    ok &= j.start >= 0 && j.start <= 9 && j.step != 0 && magnitude(j.step) <= 9 && magnitude(j.weight) <= 9;
  return yes(ok);
}
inline Count bench(const Sample& s) {
  for (const Jumper& j : jumpers(s))
    if (magnitude(j.start) >= 100000 || magnitude(j.step) > 99 || j.step == 0) return yes(false);
  return yes(s.at(1) == 1000000);
}
inline Count light(const Sample& s) {
  Count c{0, 0};
  for (const Jumper& j : jumpers(s)) c.hits += magnitude(j.weight) <= 9999, c.of++;
  return c;
}
inline Count reader(const Sample& s) {
  for (const Jumper& j : jumpers(s))
    if (j.step == 0 || magnitude(j.step) > 100000) return yes(false);
  return yes(s.text.size() > 2 * 65536);
}
// A CR, then each white byte other than LF, with the CR at every offset from
// a multiple of 64 bytes: the fast paths read 64 bytes at a time from where
// they last stopped, so over an input these runs meet every place in a block.
inline Count cr_runs(const Sample& s) {
  static const std::string after = " \t\v\f\r";
  uint64_t seen[5] = {};
  for (size_t i = 0; i + 1 < s.text.size(); i++)
    if (s.text[i] == '\r') {
      const size_t k = after.find(s.text[i + 1]);
      if (k != std::string::npos) seen[k] |= UINT64_C(1) << (i % 64);
    }
  return yes((seen[0] & seen[1] & seen[2] & seen[3] & seen[4]) == ~UINT64_C(0));
}
inline Count reader_spellings(const Sample& s) {
  const std::string& t = s.text;
  return {has(t, "+") | leading_zero(t) << 1 | has(t, std::string(60, ' ')) << 2 | has(t, std::string(60, '\n')) << 3,
          15};
}

// In the first 16 of each 32 seeds from 1: the first byte that is no white
// space, digit or sign is its seed's own of 0x08, 0x0E, '/' and ':' (by seed
// - 1 mod 4), right after a digit, at its seed's offset mod 64 (16 times
// (seed - 1) / 4 mod 4); the numbers before it end with the weight of the last
// jumper but one, which lands, and after it comes the last, which lands too,
// both of weights other than 0. Elsewhere no such byte follows a digit.
inline bool lands(long long target, long long start, long long step) {
  return start <= target && step != 0 && (target - start) % magnitude(step) == 0;
}
inline Count glued(const Sample& s) {
  const std::string& t = s.text;
  const unsigned long long k = s.p.seed - 1;
  size_t at = 0;
  while (at < t.size() && (kit::white(t[at]) || digit(t[at]) || t[at] == '-' || t[at] == '+')) at++;
  const bool after_digit = at > 0 && at < t.size() && digit(t[at - 1]);
  const char byte = at < t.size() ? t[at] : 0;
  if (k / 16 % 2 == 1) return yes(!(after_digit && has("\x08\x0e/:", std::string(1, byte))));
  const long long count = s.at(0), target = s.at(1);
  std::vector<long long> rest;
  kit::Numbers after(at < t.size() ? t.substr(at + 1) : "");
  for (long long v; rest.size() < 3 && after.next(v);) rest.push_back(v);
  const Jumper last = rest.size() == 3 ? Jumper{rest[0], rest[1], rest[2]} : Jumper{0, 0, 0};
  const std::vector<Jumper> js = jumpers(s);
  return yes(after_digit && byte == "\x08\x0e/:"[k % 4] && at % 64 == 16 * (k / 4 % 4) &&
             (long long)s.v.size() == 2 + 3 * (count - 1) && !js.empty() &&
             lands(target, js.back().start, js.back().step) && js.back().weight != 0 &&
             lands(target, last.start, last.step) && last.weight != 0);
}

inline const std::vector<Promise>& all() {
  using K = Kind;
  static const std::vector<Promise> p = {
      {"icebergs", "few", "", K::every, 0, "heights from a few values (0 to 3)", few_values},
      {"icebergs", "runs", "", K::every, 0, "heights in monotone runs, steps of 0 to 3", small_steps},
      {"icebergs", "runs", "", K::some, 0, "a run of three steps up", three_up},
      {"icebergs", "near", "", K::share, 0.6, "heights mostly from -2 to 2", mostly_near},
      {"icebergs", "near", "", K::some, 0, "now and then a height from anywhere (beyond 10)", beyond_ten},
      {"icebergs", "any", "", K::some, 0, "heights from anywhere: some beyond 10^9 either way", beyond_billion},
      {"icebergs", "any", "", K::some, 0, "heights from anywhere: more than four in a row", many_heights},
      {"icebergs", "few", "", K::some, 0, "coordinates now and then at the 32-bit ends", some_end},
      {"icebergs", "runs", "", K::some, 0, "coordinates now and then at the 32-bit ends", some_end},
      {"icebergs", "near", "", K::some, 0, "coordinates now and then at the 32-bit ends", some_end},
      {"icebergs", "any", "", K::some, 0, "coordinates now and then at the 32-bit ends", some_end},
      {"icebergs", "edges", "", K::every, 0,
       "every coordinate at the 32-bit ends or at 0 and -1, or as near them as the earlier icebergs leave room for",
       at_edges},
      {"icebergs", "widest", "", K::every, 0,
       "n = max icebergs, each coordinate at one end of a span of 2^31 - 1 or next to it", widest_span},
      {"icebergs", "halfway", "", K::every, 0,
       "two icebergs whose distance, rounded to 64 bits, lies halfway between two doubles", halfway},
      {"icebergs", "neighbours", "", K::every, 0,
       "three icebergs with two jumps of neighbouring doubles, which sums of squares cannot order", neighbours},
      {"icebergs", "falling", "", K::every, 0, "heights strictly falling", falling},
      {"icebergs", "rising", "", K::every, 0, "heights strictly rising", rising},
      {"icebergs", "sawtooth", "", K::every, 0, "heights in rising or falling teeth, each from the first height",
       sawtooth},
      {"icebergs", "sawtooth", "", K::some, 0, "a row of more than one tooth, one of them three or more",
       several_teeth},
      {"icebergs", "reader", "", K::every, 0, "max/2 to max icebergs evenly along a line, heights rising or falling",
       along_a_line},
      {"icebergs", "reader", "", K::cover, 0, "every spelling: + signs, leading zeros, CR LF, tabs, runs of 60 blanks",
       spellings},
      {"icebergs", "buffer", "", K::every, 0, "a token astride the 64 KiB buffer end", astride},
      {"icebergs", "bench", "contract=0", K::share, 0.2,
       "coordinates uniform over the 32-bit range: a quarter below -2^30", low_quarter},
      {"icebergs", "bench", "contract=0", K::share, 0.2,
       "coordinates uniform over the 32-bit range: a quarter above 2^30", high_quarter},

      {"dibbles", "ties", "", K::every, 0, "values from -3 to 3", ties},
      {"dibbles", "small", "", K::every, 0, "values from 0 to 20", small},
      {"dibbles", "ends", "", K::share, 0.25, "values at the 32-bit ends (a third of them) or anywhere in 32 bits",
       at_ends},
      {"dibbles", "random", "", K::every, 0, "values from -10^9 to 10^9", random},
      {"dibbles", "random", "", K::some, 0, "values across that range: one beyond 9 * 10^8", random_wide},
      {"dibbles", "ties", "", K::cover, 0, "rows in each order: up, down, drawn, equal", orders},
      {"dibbles", "small", "", K::cover, 0, "rows in each order: up, down, drawn, equal", orders},
      {"dibbles", "ends", "", K::cover, 0, "rows in each order: up, down, drawn, equal", orders},
      {"dibbles", "random", "", K::cover, 0, "rows in each order: up, down, drawn, equal", orders},
      {"dibbles", "chain", "", K::every, 0, "a non-decreasing row", chain},
      {"dibbles", "chain", "", K::some, 0, "runs of ties: three equal values in a row of more", runs_of_ties},
      {"dibbles", "decreasing", "", K::every, 0, "a strictly decreasing row", decreasing},
      {"dibbles", "equal", "", K::every, 0, "one value throughout", equal},
      {"dibbles", "cliffs", "", K::every, 0, "n = max values, each at a 32-bit end or next to it", cliffs},
      {"dibbles", "ruler", "", K::every, 0, "9 8 9 7 9 8 9 6 ..., scaled and shifted, or reversed", ruler_either_way},
      {"dibbles", "ruler", "", K::some, 0, "9 8 9 7 9 8 9 6 ... itself", ruler_itself},
      {"dibbles", "empty", "", K::every, 0, "n of 0 or less, and no row", empty},
      {"dibbles", "buffer", "", K::every, 0, "a row of up to 12 values with one token astride the 64 KiB buffer end",
       short_astride},

      {"brivane", "every", "", K::every, 0,
       "input number seed % count of every input on boards up to min(max, 7) square", every_game},
      {"brivane", "random", "", K::cover, 0,
       "any hit cell and length: a hit away from the ends, a length off the sides", anywhere},
      {"brivane", "ends", "", K::every, 0, "the hit cell at an end of its row or its column", hit_at_end},
      {"brivane", "lengths", "", K::every, 0, "a length of 1 or 2, equal to a side, or one less or one more", lengths},
      {"brivane", "one_way", "", K::every, 0, "a length beyond the shorter side", one_way},
      {"brivane", "square", "", K::every, 0, "rows = cols", square},
      {"brivane", "transposed", "", K::every, 0, "more rows than columns", transposed},
      {"brivane", "short", "", K::every, 0, "a ship of at most 10 cells", short_ship},
      {"brivane", "short", "", K::some, 0, "on a board of any size: a side beyond 10^6", large_board},
      {"brivane", "buffer", "", K::every, 0, "one token astride the reader's 64 KiB buffer end", astride},
      {"brivane", "padded", "max=3 mib=1", K::every, 0,
       "the five values behind mib MiB of white space, the last behind 10^6 zeros", padded},
      {"brivane", "trailing", "max=3 mib=1 contract=0", K::every, 0, "the five values, then mib MiB of numbers",
       trailing},

      {"jumps", "small", "", K::every, 0,
       "positions within 40 of 0, steps within 7, but for jumpers 2^31 - 1 below the target with a long step",
       small_jumps},
      {"jumps", "small", "", K::cover, 0,
       "now and then a jumper 2^31 - 1 below, a weight beyond 10^9, a count of 0 or less", small_now_and_then},
      {"jumps", "far", "", K::share, 0.5, "targets at the 32-bit ends, around 0 and at -1 (two in three)", far_targets},
      {"jumps", "far", "", K::every, 0, "long steps (2^28 or more) for every jumper below the target", long_steps},
      {"jumps", "far", "", K::cover, 0,
       "targets at 2^31 - 1, -2^31 and -1; starts 2^31 - 1 below them and beyond them; steps of 2^31 - 1 and -2^31; "
       "weights at both 32-bit ends",
       far_cases},
      {"jumps", "far", "", K::share, 0.2, "starts far below: a fifth of those below lie 2^30 or more below", far_below},
      {"jumps", "wide", "", K::every, 0, "starts up to 10^5 jumps below the target (10^6 for single-digit steps)",
       jumps_below},
      {"jumps", "wide", "", K::cover, 0,
       "on a landing or just off; steps below 10, to 1000, to 10^6, beyond, and 2^31; weights beyond 10^9", wide_cases},
      {"jumps", "dense", "", K::every, 0,
       "max*2/3 to max jumpers in single digits, one or two bytes of white space after each", dense},
      {"jumps", "dense", "", K::some, 0, "32 numbers in 64 bytes", fullest},
      {"jumps", "heavy", "", K::every, 0,
       "max/2 to max jumpers, steps within 9 either way, weights of one sign within 2^16 of the 32-bit end", heavy},
      {"jumps", "heavy", "", K::share, 0.9, "fifteen in sixteen of them landing", landing},
      {"jumps", "ends", "", K::every, 0, "every number at a 32-bit end, no start below the target", all_ends},
      {"jumps", "ends", "", K::share, 0.7, "most of them landing", landing},
      {"jumps", "digits", "", K::every, 0, "every number a single digit, steps other than 0", single_digits},
      {"jumps", "digits", "", K::share, 0.05, "some of them landing", landing},
      {"jumps", "bench", "", K::every, 0, "target 10^6, starts within 10^5 of 0, steps within 99 either way", bench},
      {"jumps", "bench", "", K::share, 0.8, "weights within 9999 (seven in eight)", light},
      {"jumps", "reader", "max=12000", K::every, 0, "several 64 KiB buffers of jumpers with steps up to 10^5", reader},
      {"jumps", "reader", "max=12000", K::every, 0,
       "a CR before each of blank, tab, vertical tab, form feed and CR, at every offset mod 64", cr_runs},
      {"jumps", "reader", "max=12000", K::cover, 0,
       "spelled every way %d reads: + signs, leading zeros, runs of 60 blanks and of 60 line ends", reader_spellings},
      {"jumps", "reader", "max=12000 contract=0", K::every, 0,
       "in half the inputs a byte beside white space or the digits glued to a number near the end, at an offset "
       "mod 64 by seed",
       glued},
      {"jumps", "buffer", "", K::every, 0, "one number astride the end of the first 64 KiB", astride},
  };
  return p;
}

}  // namespace promises
