// jumps as the kit knows it: the generator, the naive solver, the contract and
// the layout of its numbers (count and target, then count triples start, step,
// weight). The size n is the number of jumpers.
//
// Shapes (* drawn when no shape= is given):
//   small*  positions within 40 of 0 and steps within 7, so the naive walk stays
//           short; now and then a jumper 2^31 - 1 below the target with a long
//           step, weights now and then near 2 * 10^9; one input in ten (when n=
//           is not given) announces a count of 0 or less and holds no jumpers
//   far*    targets at the 32-bit ends, around 0 and at -1 (one in three
//           anywhere); starts 2^31 - 1 below them, or a few long jumps below,
//           or beyond, or on them; steps of 2^31 - 1, -2^31 and other long ones
//           (short ones too for a start on the target); weights at the 32-bit ends
//   wide*   any target, starts up to 10^5 jumps below it (10^6 for single-digit
//           steps), on a landing position or just off, steps of every magnitude,
//           weights over the 32-bit range
//   dense*  single-digit numbers with one or two bytes of white space after
//           each, up to 32 numbers in 64 bytes: the fast reader's fullest queue
//   heavy*  max/2 to max jumpers, fifteen in sixteen of them landing, with
//           weights of one sign within 2^16 of the 32-bit end: from 2^22 landing
//           jumpers on (the stress tool's largest size, 10^7, draws 5 to 10
//           million) the total needs more than 53 bits, and near 2^63 at n=10^7;
//           at that size heavy is drawn one time in two
//   ends    every number at a 32-bit end, in a block of 256 jumpers repeated
//           (not drawn by default): with more than 2^22 of them, totals past 2^53
//   digits  every number a single digit, steps other than 0, in a block of
//           256 jumpers repeated (not drawn by default): near 7 bytes a jumper,
//           so that 10^7 of them stay under 100 MiB and compress well
//   bench   the benchmark's input: target 10^6, starts within 10^5 of 0, steps
//           within 99 either way, weights within 9999 and one in eight over the
//           32-bit range
//   reader  jumpers with exact long starts, steps up to 10^5 and wide weights,
//           spelled every way %d reads (runs of 60 to 140 blanks, leading zeros
//           to 20, + signs; in one input in three most numbers so; a CR before
//           each other kind of white space), several 64 KiB buffers long: for
//           build against build
//   buffer  small's jumpers with a run of white space that puts one number
//           astride the end of the first 64 KiB, or its sign just before it
// The others draw any size up to max= (10 when not given); reader and dense
// draw from the upper third below it (12000 and 30000 when not given), and
// spell their numbers their own way, whatever form= says.
// contract=0 adds what lies outside the contract: steps of 0 at or below the
// target, starts 2^31 or more below it, numbers after the last triple (after a
// count of 0 or less too), tokens that end the input, files that end early,
// and in reader a minus sign glued to the number before it, and in half its
// inputs (by seed) a byte beside white space or the digits (0x08, 0x0E, '/'
// or ':') glued to a number near the end, at an offset mod 64 that its seed sets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../kit/task.hpp"
#include "answer.hpp"

namespace jumps_kit {

using kit::Params;
using kit::Rng;

const long long LARGEST = 10000000;  // 10^7 jumpers: 160 to 300 MB of text, by the form
const long long I32MIN = INT32_MIN, I32MAX = INT32_MAX;
const long long WIDEST = I32MAX;  // the widest distance below the target that the contract allows

// A step of magnitude S (1 to 2^31) pointing either way; -2^31 has no positive twin.
inline long long either_way(Rng& rng, long long s) { return s > I32MAX || rng.pick(0, 1) ? -s : s; }

// A long step: a walk over the widest distance takes at most 16 of them.
inline long long long_step(Rng& rng) {
  switch (rng.pick(0, 3)) {
    case 0: return either_way(rng, WIDEST);
    case 1: return I32MIN;
    default: return either_way(rng, rng.pick(1 << 28, WIDEST));
  }
}

inline long long wide_weight(Rng& rng) {
  switch (rng.pick(0, 3)) {
    case 0: return I32MIN;
    case 1: return I32MAX;
    default: return rng.pick(I32MIN, I32MAX);
  }
}

// The input goes out through kit::Writer a few thousand jumpers at a time, so
// that millions of jumpers never live as millions of token strings. Each chunk
// ends its last line. Outside the contract a chunk may get a token that ends
// the input, or the file may end early in it, at odds scaled by the number of
// chunks: an input of many gets them about as often as an input of one.
class Out {
  static const long long CHUNK = 4096;
  Rng& rng;
  kit::Form form;
  bool open;                    // contract=0
  long long chunks, in_chunk = 0;
  bool over = false;            // the file has ended early
  bool astride;                 // the first chunk puts a number across 64 KiB
  std::string text;
  std::optional<kit::Writer> w;

  void flush() {
    kit::Input in = w->done();
    if (astride) kit::astride(rng, in), astride = false;
    if (open) {
      kit::spoil(rng, in, 5 * chunks);
      const size_t before = in.size();
      kit::cut(rng, in, 8 * chunks);
      over = in.size() != before;
    }
    text += in.text();
    w.emplace(rng, form);
    in_chunk = 0;
  }

 public:
  Out(Rng& r, kit::Form f, bool contract_open, long long jumpers, bool across = false)
      : rng(r), form(f), open(contract_open), chunks(std::max(jumpers, 0LL) / CHUNK + 1), astride(across) {
    w.emplace(rng, form);
  }
  void head(long long count, long long target) { w->num(count).num(target); }
  void jumper(long long start, long long step, long long weight) {
    if (over) return;
    w->line().num(start).num(step).num(weight);
    if (++in_chunk == CHUNK) flush();
  }
  // Outside the contract, one input in four goes on after its last triple.
  std::string done() {
    if (open && !over && rng.one_in(4)) w->line().num(rng.pick(-5, 5)).num(1).num(1);
    if (!over) flush();
    return text;
  }
};

// The number of jumpers: n=, else up to max= (default 10); for a shape with a
// size of its own, NEAR (its default cap), from the upper third below the cap.
inline long long jumpers(Rng& rng, const Params& p, long long near = 0) {
  if (p.has("n")) return p.num("n", 0, 0, LARGEST);
  if (near == 0) return rng.size(kit::cap(p, LARGEST));
  const long long cap = p.has("max") ? kit::cap(p, LARGEST) : near;
  return rng.pick(std::max(1LL, cap * 2 / 3), cap);
}

// small and buffer: small jumpers, the second with a number across 64 KiB.
inline std::string scattered(Rng& rng, const Params& p, bool across) {
  const bool open = !kit::in_contract(p);
  const long long target = rng.pick(-30, 30);
  const long long count = !p.has("n") && rng.one_in(10) ? rng.pick(-3, 0) : jumpers(rng, p);
  Out out(rng, kit::form(p), open, count, across);
  out.head(count, target);
  for (long long j = 0; j < count; j++) {
    long long start, step;
    if (rng.one_in(20)) {
      // At the widest distance below the target that the contract allows, or
      // (contract=0) one beyond it; the long step keeps the walk short.
      start = std::max(I32MIN, target - WIDEST - (open ? rng.pick(0, 1) : 0));
      step = either_way(rng, rng.pick(0, 1) ? WIDEST : rng.pick(1 << 28, WIDEST));
    } else {
      start = rng.pick(-40, 40);
      step = rng.pick(-7, 7);
      while (!open && step == 0 && start <= target) step = rng.pick(-7, 7);
    }
    out.jumper(start, step, rng.pick(0, 4) ? rng.pick(-9, 9) : rng.pick(-2000000000, 2000000000));
  }
  return out.done();
}

inline std::string far(Rng& rng, const Params& p) {
  const bool open = !kit::in_contract(p);
  long long target;
  switch (rng.pick(0, 5)) {
    case 0: target = I32MAX - rng.pick(0, 2); break;
    case 1: target = rng.pick(-2, 2); break;
    case 2: target = I32MIN + rng.pick(0, 2); break;
    case 3: target = -1; break;
    default: target = rng.pick(I32MIN, I32MAX);
  }
  const long long room = target - I32MIN, widest = std::min(room, WIDEST);  // below the target
  const long long count = jumpers(rng, p);
  Out out(rng, kit::form(p), open, count);
  out.head(count, target);
  for (long long j = 0; j < count; j++) {
    long long start, step;
    switch (rng.pick(0, 4)) {
      case 0:  // the widest distance, or a little less; contract=0: more
        if (open && room > WIDEST && rng.pick(0, 1)) start = target - rng.pick(WIDEST + 1, room);
        else start = target - widest + (rng.pick(0, 1) ? 0 : rng.pick(0, std::min(9LL, widest)));
        step = long_step(rng);
        break;
      case 1: {  // a whole number of long jumps below, or just off
        const long long s = rng.pick(1 << 28, WIDEST), k = rng.pick(0, widest / s);
        start = target - k * s + (k > 0 && rng.pick(0, 1) ? rng.pick(1, s - 1) : 0);
        step = either_way(rng, s);
        break;
      }
      case 2:  // beyond the target, where any step does
        if (target == I32MAX) {
          start = target, step = long_step(rng);
          break;
        }
        start = rng.pick(0, 1) ? target + 1 : rng.pick(0, 1) ? I32MAX : rng.pick(target + 1, I32MAX);
        step = rng.among(std::vector<long long>{0, I32MIN, I32MAX, rng.pick(-9, 9), rng.pick(I32MIN, I32MAX)});
        break;
      case 3:  // on the target, where any step but 0 lands
        start = target;
        step = rng.among(std::vector<long long>{1, -1, I32MIN, I32MAX, rng.pick(I32MIN, I32MAX)});
        if (step == 0 && !open) step = 1;
        break;
      default:  // contract=0: a step of 0 at or just below the target
        start = target - rng.pick(0, std::min(10LL, widest));
        step = open ? 0 : long_step(rng);
    }
    out.jumper(start, step, wide_weight(rng));
  }
  return out.done();
}

inline std::string wide(Rng& rng, const Params& p) {
  const bool open = !kit::in_contract(p);
  const long long target = rng.pick(0, 3) ? rng.pick(I32MIN, I32MAX) : rng.among(std::vector<long long>{I32MIN, I32MAX, 0, -1});
  const long long widest = std::min(target - I32MIN, WIDEST);
  const long long count = jumpers(rng, p);
  Out out(rng, kit::form(p), open, count);
  out.head(count, target);
  for (long long j = 0; j < count; j++) {
    static const long long tops[] = {9, 1000, 1000000, WIDEST};
    const long long s = rng.one_in(16) ? -I32MIN : rng.pick(1, tops[rng.pick(0, 3)]);
    long long start, step = either_way(rng, s);
    if (target < I32MAX && rng.one_in(6)) {
      start = target + rng.pick(1, std::min(s, I32MAX - target));
      if (rng.one_in(4)) step = 0;
    } else {
      // k jumps below the target: at most 10^6 for single-digit steps and 10^5
      // for the others, so that the naive walk stays within some milliseconds.
      const long long k = rng.size(std::min(s < 10 ? 1000000LL : 100000LL, widest / s) + 1) - 1;
      start = target - k * s + (k > 0 && s > 1 && rng.pick(0, 1) ? rng.pick(1, s - 1) : 0);
      if (open && rng.one_in(16)) step = 0;
    }
    long long weight;
    switch (rng.pick(0, 3)) {
      case 0: weight = rng.pick(-99, 99); break;
      case 1: weight = rng.pick(0, 1) ? I32MIN : I32MAX; break;
      default: weight = rng.pick(I32MIN, I32MAX);
    }
    out.jumper(start, step, weight);
  }
  return out.done();
}

// Single-digit numbers, mostly one byte of white space after each and now and
// then two: near the most numbers a 64-byte block can hold, and not always the
// same count, so that the fast reader's queue fills to every level.
inline std::string dense(Rng& rng, const Params& p) {
  const bool open = !kit::in_contract(p);
  const long long target = rng.pick(0, 9), count = jumpers(rng, p, 30000);
  const long long stop = open && count > 0 && rng.one_in(4) ? rng.pick(0, count - 1) : -1;  // where it ends early
  std::string s = std::to_string(count) + " " + std::to_string(target);
  auto put = [&](long long v, bool new_line) {
    s += new_line ? (rng.one_in(4) ? " \n" : "\n") : (rng.one_in(4) ? "  " : " ");
    s += (char)('0' + v);
  };
  for (long long j = 0; j < count; j++) {
    const long long start = rng.pick(0, 9);
    put(start, true);
    put(start > target || open ? rng.pick(0, 9) : rng.pick(1, 9), false);
    put(rng.pick(0, 9), false);
    if (j == stop) s += " " + rng.among(kit::bad_tokens());
  }
  if (open && rng.one_in(4)) s += " 1 1 1";
  return s + "\n";
}

// The largest totals: weights of one sign at the 32-bit end, all but a few
// landing, so that a total kept in a double (exact to 2^53) rounds once more
// than 2^22 of them land. Short starts and steps keep the text near 16 bytes
// a jumper.
inline std::string heavy(Rng& rng, const Params& p) {
  const bool open = !kit::in_contract(p);
  const long long target = rng.pick(0, 3) ? rng.pick(-9, 9) : rng.among(std::vector<long long>{I32MIN, I32MAX});
  const long long count = p.has("n") ? jumpers(rng, p) : rng.pick(std::max(1LL, kit::cap(p, LARGEST) / 2), kit::cap(p, LARGEST));
  const bool up = rng.pick(0, 1);
  Out out(rng, kit::form(p), open, count);
  out.head(count, target);
  for (long long j = 0; j < count; j++) {
    long long step = rng.pick(1, 9), start = target - (target - I32MIN < 9 ? 0 : rng.pick(0, 1) * step);
    if (rng.one_in(16)) {  // one that misses: past the target, or one short of it with a step of 2
      start = target < I32MAX ? target + 1 : target - 1;
      step = 2;
    }
    const long long weight = rng.pick(0, 65535);
    out.jumper(start, open && start <= target && rng.one_in(64) ? 0 : rng.pick(0, 1) ? step : -step,
               up ? I32MAX - weight : I32MIN + weight);
  }
  return out.done();
}

// Every number at a 32-bit end: the target at one end, each start on it (and
// landing, whatever its step) or, for a target of -2^31, at the other end
// beyond it, steps of -2^31 or 2^31 - 1, weights of one sign at its end, one in
// sixteen of the other: from 2^22 landing jumpers on the total needs more than
// 53 bits. A block of 256 jumpers repeats, so that 10^7 of them compress well.
inline std::string ends(Rng& rng, const Params& p) {
  const bool open = !kit::in_contract(p);
  const long long target = rng.pick(0, 3) ? I32MIN : I32MAX, count = jumpers(rng, p);
  const long long weight = rng.pick(0, 1) ? I32MAX : I32MIN, other = weight == I32MAX ? I32MIN : I32MAX;
  std::vector<std::vector<long long>> block(256);
  for (auto& b : block) {
    const long long start = target == I32MIN && rng.one_in(4) ? I32MAX : target;
    const long long step = rng.pick(0, 1) ? I32MIN : I32MAX;
    b = {start, step, rng.one_in(16) ? other : weight};
  }
  Out out(rng, kit::form(p), open, count);
  out.head(count, target);
  for (long long j = 0; j < count; j++) out.jumper(block[(size_t)j % 256][0], block[(size_t)j % 256][1], block[(size_t)j % 256][2]);
  return out.done();
}

// The most jumpers in the fewest bytes: single digits, the target among them,
// steps either way but never 0 (contract=0: now and then 0), a block of 256
// repeated as in ends.
inline std::string digits(Rng& rng, const Params& p) {
  const bool open = !kit::in_contract(p);
  const long long target = rng.pick(0, 9), count = jumpers(rng, p);
  std::vector<std::vector<long long>> block(256);
  for (auto& b : block) {
    long long step = rng.pick(1, 9);
    if (open && rng.one_in(16)) step = 0;
    b = {rng.pick(0, 9), rng.pick(0, 1) ? step : -step, rng.pick(-9, 9)};
  }
  Out out(rng, kit::form(p), open, count);
  out.head(count, target);
  for (long long j = 0; j < count; j++) out.jumper(block[(size_t)j % 256][0], block[(size_t)j % 256][1], block[(size_t)j % 256][2]);
  return out.done();
}

inline std::string bench(Rng& rng, const Params& p) {
  const bool open = !kit::in_contract(p);
  const long long count = jumpers(rng, p);
  Out out(rng, kit::form(p), open, count);
  out.head(count, 1000000);
  for (long long j = 0; j < count; j++) {
    const long long start = rng.pick(-99999, 99999);
    long long step = rng.pick(-99, 99);
    while (step == 0 && !open) step = rng.pick(-99, 99);  // every start lies below the target
    out.jumper(start, step, rng.pick(0, 7) ? rng.pick(-9999, 9999) : rng.pick(I32MIN, I32MAX));
  }
  return out.done();
}

// White space and V, in one of the forms that %d reads alike; about one time in
// ODDS + 1 each of those that a fast reader may find unusual: a + sign, leading
// zeros, or (contract=0) no white space between a digit and a minus sign; and
// now and then a run of white space longer than a 64-byte window. A CR comes
// before each other kind of white space too, not only before LF: a fast path
// that takes the byte after a CR for anything but what it is shows only there.
inline void put(Rng& rng, std::string& s, long long v, bool open, long long odds) {
  static const std::vector<std::string> gaps = {" ", "\n", "\r\n", "\t", " \v\f\r ", "  ",
                                                "\r \t", "\r\r\n", "\r\f", "\r\v\r\t"};
  const long long odd = rng.pick(0, odds);
  if (odd == 0 && open && v < 0 && !s.empty() && s.back() >= '0' && s.back() <= '9') {
  } else if (rng.one_in(200)) {
    const size_t run = (size_t)rng.pick(60, 140);
    s += std::string(run, rng.pick(0, 1) ? ' ' : '\n');
  } else if (!s.empty()) {
    s += rng.among(gaps);
  }
  std::string digits = kit::digits_of(v);
  if (odd == 1) digits = std::string((size_t)rng.pick(1, 20), '0') + digits;
  s += (v < 0 ? "-" : odd == 2 ? "+" : "") + digits;
}

// The bytes next to the classes a fast reader tells apart, each of which ends
// the input when it follows a number: the two beside the white space from tab
// to CR, and the two beside the digits.
const char beside[] = {'\x08', '\x0e', '/', ':'};

// Which inputs get a glued byte, and where: of each 32 seeds in a row from 1,
// the first 16, each with byte (seed - 1) % 4 of beside at offset
// 16 * ((seed - 1) / 4 % 4) from a multiple of 64 bytes. Behind 0 to 15
// blanks, as the paths tests run them, those 16 meet every offset of a 64-byte
// block with each of the four bytes; the other 16 end, one in four, at a token
// that ends the input.
inline bool glues(unsigned long long seed) { return (seed - 1) / 16 % 2 == 0; }
inline char glued_byte(unsigned long long seed) { return beside[(seed - 1) % 4]; }
inline size_t glued_offset(unsigned long long seed) { return 16 * ((seed - 1) / 4 % 4); }

// Puts BYTE right after the number that ends S, at offset AT from a multiple of
// 64 bytes: blanks before the number move it there, which changes nothing that
// %d reads.
inline void glue(std::string& s, char byte, size_t at) {
  size_t from = s.size();
  while (from > 0 && !kit::white(s[from - 1]) && s[from - 1] != '-' && s[from - 1] != '+') from--;
  if (from > 0 && (s[from - 1] == '-' || s[from - 1] == '+')) from--;
  s.insert(from, (at + 64 - s.size() % 64) % 64, ' ');
  s += byte;
}

// Long starts (far targets) before short steps: what the fast reader's slots
// must cut apart. Every jumper lands or misses by its exact start and step, and
// the weights are wide, so a number read wrong almost surely changes the sum.
// Outside the contract, in half the inputs (glues), one of the bytes beside
// white space and digits is glued to the weight of the last jumper but one:
// both it and the last land, with a weight other than 0, so that a reader
// that takes the byte for white space or for a digit gets another sum.
inline std::string reader(Rng& rng, const Params& p) {
  const bool open = !kit::in_contract(p);
  static const long long tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  // One draw to a statement where two would be unsequenced: the same input from every compiler.
  const long long sign = rng.pick(0, 1) ? 1 : -1, target = sign * rng.pick(0, 2 * tens[rng.pick(0, 9)]);
  const long long count = jumpers(rng, p, 12000);
  const long long glued = open && count >= 2 && glues(p.seed) ? count - 2 : -1;  // a byte after its weight
  // Where it ends early, at a token that ends the input.
  const long long stop = open && glued < 0 && count > 0 && rng.one_in(4) ? rng.pick(0, count - 1) : -1;
  // One input in three has an unusual form in most of its numbers, the rest one now and then.
  const long long odds = rng.one_in(3) ? 3 : 40;
  std::string s;
  auto put = [&](long long v) { jumps_kit::put(rng, s, v, open, odds); };
  put(count);
  put(target);
  for (long long j = 0; j < count; j++) {
    const bool lands = glued >= 0 && (j == glued || j == glued + 1);
    const long long step = rng.pick(0, 2) ? rng.pick(1, 100000) : rng.pick(1, 9);
    long long start = target - rng.pick(0, 20000) * step;
    if (!lands) start += rng.pick(0, 1) ? 0 : rng.pick(1, step);
    if (start < I32MIN || start > I32MAX) start = target;
    put(start);
    put(rng.pick(0, 1) ? step : -step);
    if (j == stop) s += " " + rng.among(kit::bad_tokens());
    const long long kind = rng.pick(0, 9);
    long long weight =
        kind == 0 ? rng.pick(I32MIN, I32MAX) : kind == 1 ? (rng.pick(0, 1) ? I32MIN : I32MAX) : rng.pick(-99999, 99999);
    if (lands && weight == 0) weight = 1;
    put(weight);
    if (j == glued) glue(s, glued_byte(p.seed), glued_offset(p.seed));
  }
  if (rng.pick(0, 1)) s += "\n";
  return s;
}

inline std::string small(Rng& rng, const Params& p) { return scattered(rng, p, false); }
inline std::string buffer(Rng& rng, const Params& p) { return scattered(rng, p, true); }

const kit::Task& task();

inline std::string gen(Rng& rng, const Params& p) {
  // At the stress tool's largest size a case is slow to make and to run: most
  // of them go to the largest totals, which no smaller size can reach.
  const bool top = !p.has("shape") && !p.has("n") && kit::cap(p, LARGEST) == LARGEST && rng.pick(0, 1);
  const kit::Shape& shape = top ? kit::shape_named(task(), "heavy") : kit::shape(rng, p, task());
  kit::in_contract(p), kit::form(p);  // a bad contract= or form= is an error in every shape
  return shape.make(rng, p);
}

// The naive answer: each jumper walks forward from its start one jump at a
// time and sees whether it meets the target. A step of 0 stays on its start;
// a jumper not read in full adds nothing.
inline std::string solve(const std::string& input) {
  kit::Numbers in(input);
  long long count = 0, target = 0, total = 0;
  if (in.next(count) && in.next(target))
    for (long long j = 0; j < count; j++) {
      long long start, step, weight;
      if (!(in.next(start) && in.next(step) && in.next(weight))) break;
      if (step < 0) step = -step;
      for (long long p = start; p <= target; p += step) {
        if (p == target) {
          total += weight;
          break;
        }
        if (step == 0) break;
      }
    }
  return std::to_string(total) + "\n";
}

// Inside the contract: count and target, then exactly count triples (none when
// count is 0 or less); every jumper that starts at or below the target has a
// step other than 0 and lies at most 2147483647 below it. Number by number,
// holding none: the shrinker checks inputs of 10^7 jumpers.
inline bool valid(const std::string& input) {
  long long seen = 0, count = 0, target = 0, start = 0;
  const bool numbers = kit::each_contract_number(input, [&](long long v) {
    const long long k = seen++;
    if (k == 0) count = v;
    else if (k == 1) target = v;
    else if (k - 2 >= 3 * std::max(count, 0LL)) return false;  // more than count triples
    else if ((k - 2) % 3 == 0) start = v;
    else if ((k - 2) % 3 == 1 && start <= target && (v == 0 || target - start > WIDEST)) return false;
    return true;
  });
  return numbers && seen >= 2 && seen == 2 + 3 * std::max(count, 0LL);
}

inline const kit::Task& task() {
  static const kit::Task t = [] {
    kit::Task t;
    static_cast<kit::Answer&>(t) = answer();
    t.summary = "count and target, then count triples start, step, weight";
    t.shapes = {
        {"small", "positions within 40 of 0, steps within 7, now and then a jumper 2^31 - 1 below", true, small},
        {"far", "targets at the 32-bit ends, starts 2^31 - 1 below or beyond them, long steps", true, far},
        {"wide", "any target, starts up to 10^5 jumps below, on a landing or just off, wide weights", true, wide},
        {"dense", "single digits, up to 32 numbers in 64 bytes (default max 30000)", true, dense},
        {"heavy", "max/2 to max jumpers, most landing, weights of one sign at the 32-bit end: totals past 2^53", true,
         heavy},
        {"ends", "every number at a 32-bit end, a block of 256 jumpers repeated: totals past 2^53 (n= jumpers)", false,
         ends},
        {"digits", "every number a single digit, steps other than 0, a block of 256 jumpers repeated (n= jumpers)",
         false, digits},
        {"bench", "the benchmark's input: target 10^6, starts within 10^5 of 0, steps within 99", false, bench},
        {"reader", "several 64 KiB buffers of jumpers spelled every way (default max 12000)", false, reader},
        {"buffer", "small's jumpers with one number astride the end of the first 64 KiB", false, buffer}};
    t.sizes = {1, 3, 6, 12, 30, 100, 1000, 10000, 100000, 1000000, LARGEST};
    t.head = 2, t.count_at = 0, t.per_record = 3;
    t.gen = gen, t.solve = solve, t.valid = valid;
    return t;
  }();
  return t;
}

}  // namespace jumps_kit
