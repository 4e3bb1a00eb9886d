// brivane's kit: the generator of brivane inputs, the naive solver that plays
// the game, and the contract, for brivane_gen, brivane_brute, brivane_check,
// the stress tool and the tests.
//
// An input is rows cols hit_row hit_col ship_length. The size (n=, max=) is the
// longer side of the board, from 1 to 2147483647; the other side, the hit cell
// and the length are drawn by the shape:
//   every       input number seed % count of every input on boards up to
//               min(max, 7) square (count 4676 at 7: boards row by row, then each
//               hit cell, then each length from 1 to the longer side)
//   random      any board, hit cell and length that fits
//   ends        the hit cell at an end of its row or its column, or in a corner
//   lengths     a length of 1 or 2, equal to a side, or one less or one more
//   one_way     a length beyond the shorter side: it fits along one line only
//   square      rows = cols, never exchanged
//   transposed  more rows than columns: the board seen transposed
//   short       a ship of at most 10 cells on a board of any size, within the
//               naive solver's reach
//   buffer      an input of the shapes above with one token astride the
//               reader's 64 KiB buffer end (not drawn by default)
//   padded      the bench's input: 2147483647 2147483647 2 3 2147483646 behind
//               mib= MiB of white space, the last value behind a million zeros
//   trailing    the bench's input: those five values, then mib= MiB of numbers
//               that are never read; outside the contract, so contract=0 only
// Numbers are spelled by form= (mixed or lines when not given: + signs, leading
// zeros, tabs, vertical tabs and form feeds between the numbers, or line breaks
// anywhere). With contract=0 a third of
// the inputs get values no game has (sides of 0 or less, the hit cell off the
// board, lengths of 0 or less or beyond both sides, the 32-bit ends), and some
// get numbers past the fifth, a token that ends the input, or an early end.
//
// The naive solver reads the five values as %d does, a value not read being 0
// as brivane has it. When they describe a game, it plays the whole game on the
// cells within reach of the hit (a ship of at most 12 cells, on a board of any
// size; a longer ship is refused on standard error with status 1); when they
// do not, it applies brivane's steps as they stand, which is all that defines
// the answer there.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include "../kit/task.hpp"
#include "answer.hpp"
#include "../kit/tokens.hpp"

namespace brivane_kit {

// The longest ship the game search plays: about 0.2 s at 12 cells with the
// hit far from every edge, and each cell more costs twice as much. Shape short
// draws ships of at most 10, so that a token such as 12x, which reads as 12,
// keeps a spoiled input within reach.
const long long reach = 12, short_ship = 10;
const long long largest = INT32_MAX;

struct Values {
  long long rows, cols, hit_row, hit_col, length;
};

// A board, a hit cell on it and a ship that fits along the hit row or column.
inline bool game(const Values& v) {
  return v.rows >= 1 && v.cols >= 1 && 1 <= v.hit_row && v.hit_row <= v.rows && 1 <= v.hit_col &&
         v.hit_col <= v.cols && v.length >= 1 && (v.length <= v.cols || v.length <= v.rows);
}

// --- the naive solver --------------------------------------------------------

// The game search. The ship may lie in any position of its length along the
// hit cell's row or column that stays on the board and covers the hit cell. A
// shot splits the positions still possible into those it hits and those it
// misses; a position all of whose cells have been shot is sunk and drops out.
// With no position left the game is over; otherwise its value is the least,
// over the cells not yet shot, of 1 plus the worse of the two answers that
// some position allows. Only the cells of the positions matter: those within
// length - 1 of the hit along its row and its column, at most 45 at 12 cells.
struct Search {
  std::vector<uint64_t> ship;  // the cells of each position, one bit per cell
  struct Hash {
    size_t operator()(const std::pair<uint64_t, uint64_t>& k) const {
      return (size_t)(k.first * 0x9e3779b97f4a7c15 ^ (k.second + (k.second << 17)));
    }
  };
  std::unordered_map<std::pair<uint64_t, uint64_t>, int, Hash> memo;

  // ALIVE: the positions not ruled out and not sunk; SHOT: the cells shot so far.
  int value(uint64_t alive, uint64_t shot) {
    if (alive == 0) return 0;
    uint64_t cells = 0;
    for (size_t p = 0; p < ship.size(); p++)
      if (alive >> p & 1) cells |= ship[p];
    // A shot cell outside every live position no longer matters.
    shot &= cells;
    const auto key = std::make_pair(alive, shot);
    const auto it = memo.find(key);
    if (it != memo.end()) return it->second;
    // A cell outside every live position is a sure miss that changes nothing, so
    // it never beats a shot at a live cell and is left out.
    int best = INT_MAX;
    for (int c = 0; c < 64; c++) {
      const uint64_t bit = uint64_t(1) << c;
      if (!(cells & bit) || (shot & bit)) continue;
      uint64_t hit = 0, miss = 0;
      for (size_t p = 0; p < ship.size(); p++)
        if (alive >> p & 1) (ship[p] & bit ? hit : miss) |= uint64_t(1) << p;
      auto sunk_out = [&](uint64_t set) {
        for (size_t p = 0; p < ship.size(); p++)
          if ((set >> p & 1) && (ship[p] & ~(shot | bit)) == 0) set &= ~(uint64_t(1) << p);
        return set;
      };
      int worst = 0;
      if (hit) worst = std::max(worst, value(sunk_out(hit), shot | bit));
      if (miss) worst = std::max(worst, value(sunk_out(miss), shot | bit));
      best = std::min(best, 1 + worst);
    }
    return memo[key] = best;
  }
};

inline long long play(const Values& v) {
  const long long L = v.length, r0 = std::max(1LL, v.hit_row - L + 1), c0 = std::max(1LL, v.hit_col - L + 1),
                  c1 = std::min(v.cols, v.hit_col + L - 1);
  // Bits 0.. for the cells of the hit row within reach, then the column's others.
  auto cell = [&](long long r, long long c) {
    if (r == v.hit_row) return uint64_t(1) << (c - c0);
    return uint64_t(1) << (c1 - c0 + 1 + (r - r0) - (r > v.hit_row));
  };
  Search s;
  for (long long start = v.hit_col - L + 1; start <= v.hit_col; start++)
    if (start >= 1 && start + L - 1 <= v.cols) {
      uint64_t m = 0;
      for (long long c = start; c < start + L; c++) m |= cell(v.hit_row, c);
      s.ship.push_back(m);
    }
  for (long long start = v.hit_row - L + 1; start <= v.hit_row; start++)
    if (start >= 1 && start + L - 1 <= v.rows) {
      uint64_t m = 0;
      for (long long r = start; r < start + L; r++) m |= cell(r, v.hit_col);
      bool again = false;  // a ship of one cell is the same position both ways
      for (uint64_t o : s.ship) again |= o == m;
      if (!again) s.ship.push_back(m);
    }
  const uint64_t shot = cell(v.hit_row, v.hit_col);
  uint64_t alive = 0;
  for (size_t p = 0; p < s.ship.size(); p++)
    if (s.ship[p] & ~shot) alive |= uint64_t(1) << p;
  return s.value(alive, shot);
}

// brivane's steps as they stand, for five values that describe no game: the
// board seen with rows <= cols, then a length of 1, a length beyond the rows,
// and the ends of the hit cell's lines, all in 64 bits.
inline long long steps(Values v) {
  if (v.rows > v.cols) std::swap(v.rows, v.cols), std::swap(v.hit_row, v.hit_col);
  const long long L = v.length;
  if (L == 1) return 0;
  if (L > v.rows) return L == v.cols || v.hit_col == 1 || v.hit_col == v.cols ? L - 1 : L;
  auto both_ways = [L](long long p, long long side) -> long long { return L <= p && L <= side - p + 1; };
  const bool column_end = v.hit_row == 1 || v.hit_row == v.rows, row_end = v.hit_col == 1 || v.hit_col == v.cols;
  if (column_end && row_end) return L;
  if (column_end) return L + both_ways(v.hit_col, v.cols);
  if (row_end) return L + both_ways(v.hit_row, v.rows);
  return L + std::min((L < v.rows) + both_ways(v.hit_col, v.cols), (L < v.cols) + both_ways(v.hit_row, v.rows));
}

inline std::string solve(const std::string& input) {
  kit::Numbers in(input);
  long long x[5] = {0, 0, 0, 0, 0};  // a value not read is 0
  for (long long& value : x) in.next(value);
  const Values v = {x[0], x[1], x[2], x[3], x[4]};
  if (!game(v)) return std::to_string(steps(v)) + "\n";
  if (v.length > reach) {
    std::fprintf(stderr, "brivane_brute: a ship of %lld cells is beyond the game search (at most %lld)\n", v.length,
                 reach);
    std::exit(1);
  }
  return std::to_string(play(v)) + "\n";
}

// Inside the contract: exactly five numbers, a board of at least one cell, the
// hit cell on it, and a ship of at least one cell that fits along the hit row
// (at most cols long) or along the hit column (at most rows long).
inline bool valid(const std::string& input) {
  std::vector<long long> x;
  return kit::contract_numbers(input, x) && x.size() == 5 && game({x[0], x[1], x[2], x[3], x[4]});
}

// --- the generator -----------------------------------------------------------

// Input number INDEX of every input on boards up to SIDE x SIDE, or the count
// of them when INDEX is beyond.
inline Values enumerated(long long side, unsigned long long index, unsigned long long& count) {
  count = 0;
  for (long long rows = 1; rows <= side; rows++)
    for (long long cols = 1; cols <= side; cols++)
      for (long long hit_row = 1; hit_row <= rows; hit_row++)
        for (long long hit_col = 1; hit_col <= cols; hit_col++)
          for (long long length = 1; length <= std::max(rows, cols); length++, count++)
            if (count == index) return {rows, cols, hit_row, hit_col, length};
  return {0, 0, 0, 0, 0};
}

// A side of at most CAP: most often CAP itself, just below it, or small.
inline long long side(kit::Rng& rng, long long cap) {
  switch (rng.pick(0, 3)) {
    case 0: return cap;
    case 1: return cap - rng.pick(0, std::min(cap - 1, 3LL));
    default: return rng.size(cap);
  }
}

// A cell on a line of N cells: an end, next to one, the middle, or anywhere.
inline long long spot(kit::Rng& rng, long long n) {
  const long long at[] = {1, 2, n - 1, n, (n + 1) / 2, rng.pick(1, n)};
  return std::min(n, std::max(1LL, at[rng.pick(0, 5)]));
}

// A length that fits along one of the lines, most often at a side or beside one.
inline long long length(kit::Rng& rng, long long rows, long long cols) {
  const long long longest = std::max(rows, cols);
  const long long at[] = {1, 2, 3, rows - 1, rows, rows + 1, cols - 1, cols, cols + 1, rng.pick(1, longest)};
  const long long L = at[rng.pick(0, 9)];
  return L < 1 || L > longest ? rng.pick(1, longest) : L;
}

// A board whose longer side is SIZE, either way round.
inline void board(kit::Rng& rng, long long size, Values& v) {
  v.rows = size, v.cols = side(rng, size);
  if (rng.pick(0, 1)) std::swap(v.rows, v.cols);
}

// The shapes, one for each row of the table.
enum class S { every, random, ends, lengths, one_way, square, transposed, short_ship, buffer, padded, trailing };

inline Values drawn(kit::Rng& rng, S shape, long long size) {
  Values v{};
  if (shape == S::random) {
    board(rng, size, v);
    v.hit_row = rng.pick(1, v.rows), v.hit_col = rng.pick(1, v.cols);
    v.length = rng.pick(1, std::max(v.rows, v.cols));
  } else if (shape == S::ends) {
    board(rng, size, v);
    v.hit_row = spot(rng, v.rows), v.hit_col = spot(rng, v.cols);
    if (rng.pick(0, 1))  // at least one of the two at an end
      v.hit_row = rng.pick(0, 1) ? 1 : v.rows;
    else
      v.hit_col = rng.pick(0, 1) ? 1 : v.cols;
    v.length = length(rng, v.rows, v.cols);
  } else if (shape == S::lengths) {
    board(rng, size, v);
    v.hit_row = spot(rng, v.rows), v.hit_col = spot(rng, v.cols);
    const long long at[] = {1, 2, v.rows - 1, v.rows, v.rows + 1, v.cols - 1, v.cols, v.cols + 1};
    do v.length = at[rng.pick(0, 7)];
    while (v.length < 1 || v.length > std::max(v.rows, v.cols));
  } else if (shape == S::one_way) {
    // A length beyond the shorter side needs two different sides.
    size = std::max(size, 2LL);
    v.rows = size, v.cols = rng.pick(1, size - 1);
    if (rng.pick(0, 1)) std::swap(v.rows, v.cols);
    v.hit_row = spot(rng, v.rows), v.hit_col = spot(rng, v.cols);
    const long long shorter = std::min(v.rows, v.cols);
    v.length = rng.pick(0, 2) ? shorter + 1 + rng.pick(0, std::min(size - shorter - 1, 2LL)) : rng.pick(shorter + 1, size);
  } else if (shape == S::square) {
    v.rows = v.cols = size;
    v.hit_row = spot(rng, size), v.hit_col = spot(rng, size);
    v.length = length(rng, size, size);
  } else if (shape == S::transposed) {
    size = std::max(size, 2LL);
    v.rows = size, v.cols = rng.pick(1, size - 1);
    v.hit_row = spot(rng, v.rows), v.hit_col = spot(rng, v.cols);
    v.length = length(rng, v.rows, v.cols);
  } else {  // short
    board(rng, size, v);
    v.hit_row = spot(rng, v.rows), v.hit_col = spot(rng, v.cols);
    v.length = rng.size(std::min(std::max(v.rows, v.cols), short_ship));
  }
  return v;
}

// Values that no game has in place of one or two of the five: a side of 0 or
// less, the hit cell off the board, a length of 0 or less or beyond both
// sides, the 32-bit ends. Should they still describe a game, it keeps its
// ship, so that a ship within the naive solver's reach stays so.
inline void broken(kit::Rng& rng, Values& v) {
  const long long ship = v.length;
  long long* x[] = {&v.rows, &v.cols, &v.hit_row, &v.hit_col, &v.length};
  for (int k = (int)rng.pick(1, 2); k > 0; k--) {
    const int i = (int)rng.pick(0, 4);
    const long long line = i == 2 ? v.rows : i == 3 ? v.cols : std::max(v.rows, v.cols);
    const long long at[] = {0, -1, 1, line + 1, -line, INT32_MIN, INT32_MAX, rng.pick(INT32_MIN, INT32_MAX)};
    const long long value = at[rng.pick(0, 7)];
    *x[i] = value < INT32_MIN || value > INT32_MAX ? 0 : value;
  }
  if (game(v)) v.length = ship;
}

// Five values as the form spells them: on one line, or on three.
inline kit::Input spelled(kit::Rng& rng, const kit::Params& p, const Values& v) {
  kit::Writer w(rng, kit::form(p));
  const bool lines = rng.one_in(4);
  w.num(v.rows).num(v.cols);
  if (lines) w.line();
  w.num(v.hit_row).num(v.hit_col);
  if (lines) w.line();
  w.num(v.length);
  return w.done();
}

// The bench's inputs, as they were: the values of the largest result, behind
// or before MIB MiB.
inline std::string bench_input(S shape, long long mib) {
  const long long bytes = mib << 20;
  const char* const values[] = {"2147483647", "2147483647", "2", "3", "2147483646"};
  std::string chunk(1 << 16, ' '), s;
  for (size_t i = 0; i < chunk.size(); i++) chunk[i] = " \n\t\r"[i % 4];
  if (shape == S::padded) {
    for (int v = 0; v < 5; v++) {
      for (long long b = 0; b < bytes / 5; b += (long long)chunk.size()) s += chunk;
      if (v == 4) s += std::string(1000000, '0');
      s += std::string(values[v]) + "\n";
    }
  } else {
    for (int v = 0; v < 5; v++) s += std::string(values[v]) + (v < 4 ? " " : "\n");
    for (long long b = 0; b < bytes; b += 11) s += "1234567890\n";
  }
  return s;
}

// One input of SHAPE, which is drawn before anything else.
inline std::string shaped(kit::Rng& rng, const kit::Params& p, S shape) {
  const bool contract = kit::in_contract(p);
  const long long mib = p.num("mib", 64, 1, 1024);
  if (shape == S::padded || shape == S::trailing) {
    if (shape == S::trailing && contract)
      throw kit::Usage("shape=trailing holds numbers past the fifth, outside the contract: give contract=0 too");
    return bench_input(shape, mib);
  }
  const bool buffer = shape == S::buffer;
  if (buffer)
    shape = rng.among(
        std::vector<S>{S::random, S::ends, S::lengths, S::one_way, S::square, S::transposed, S::short_ship});
  const long long cap = kit::cap(p, largest), size = p.has("n") ? p.num("n", 1, 1, largest) : side(rng, cap);
  Values v;
  if (shape == S::every) {
    unsigned long long count;
    enumerated(std::min(cap, 7LL), ~0ULL, count);
    v = enumerated(std::min(cap, 7LL), p.seed % count, count);
  } else {
    v = drawn(rng, shape, size);
  }
  if (!contract && rng.one_in(3)) broken(rng, v);
  kit::Input in = spelled(rng, p, v);
  if (!contract) {
    if (rng.one_in(8))
      for (long long k = rng.pick(1, 3); k > 0; k--) in.push(" ", kit::spell(rng, rng.pick(-9, 99), kit::form(p)));
    kit::spoil(rng, in, 6);
    kit::cut(rng, in, 8);
  }
  if (buffer) kit::astride(rng, in);
  return in.text();
}

template <S shape>
std::string shaped_as(kit::Rng& rng, const kit::Params& p) {
  return shaped(rng, p, shape);
}

const kit::Task& task();

inline std::string gen(kit::Rng& rng, const kit::Params& p) { return kit::made(rng, p, task()); }

inline const kit::Task& task() {
  static const kit::Task t = [] {
    kit::Task t;
    static_cast<kit::Answer&>(t) = answer();
    t.summary = "rows cols hit_row hit_col ship_length";
    t.shapes = {
        {"every", "input number seed % count of every input on boards up to min(max, 7) square (4676 at 7)", true,
         shaped_as<S::every>},
        {"random", "any board, hit cell and length that fits", true, shaped_as<S::random>},
        {"ends", "the hit cell at an end of its row or its column, or in a corner", true, shaped_as<S::ends>},
        {"lengths", "a length of 1 or 2, equal to a side, or one less or one more", true, shaped_as<S::lengths>},
        {"one_way", "a length beyond the shorter side: it fits along one line only", true, shaped_as<S::one_way>},
        {"square", "rows = cols", true, shaped_as<S::square>},
        {"transposed", "more rows than columns: the board seen transposed", true, shaped_as<S::transposed>},
        {"short", "a ship of at most 10 cells on a board of any size, within the naive solver's reach", true,
         shaped_as<S::short_ship>},
        {"buffer", "an input of the shapes above with one token astride the reader's 64 KiB buffer end", false,
         shaped_as<S::buffer>},
        {"padded", "the bench's: the five values behind mib MiB of white space, the last behind 10^6 zeros", false,
         shaped_as<S::padded>},
        {"trailing", "the bench's: the five values, then mib MiB of numbers never read (contract=0 only)", false,
         shaped_as<S::trailing>}};
    t.keys = {{"mib", "the MiB of white space or numbers in shapes padded and trailing (default 64)"}};
    t.sizes = {3, 7, 40, largest};
    // Five numbers and no records: what follows the fifth is never read.
    t.head = 5, t.count_at = -1, t.per_record = 0;
    t.gen = gen, t.solve = solve, t.valid = valid;
    return t;
  }();
  return t;
}

}  // namespace brivane_kit
