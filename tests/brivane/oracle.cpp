// Exhaustive check of brivane against a game search that plays the game itself.
//
// The ship may lie in any position of its length along the hit cell's row or
// column that stays on the board and covers the hit cell. A shot splits the
// positions still possible into those it hits and those it misses; a position
// all of whose cells have been shot is sunk and drops out. With no position
// left the game is over; otherwise its value is the least, over the cells not
// yet shot, of 1 plus the worse of the two answers that some position allows.
//
// A seed is an index into the enumeration of every input inside the contract
// on every board up to 7 x 7: boards row by row, then each hit cell, then each
// length from 1 to the longer side; seeds 0 to 4675.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "judge.hpp"

static std::vector<uint64_t> ship;  // the cells of each position, one bit per cell
static std::map<std::pair<uint32_t, uint64_t>, int> memo;

// ALIVE: the positions not ruled out and not sunk; SHOT: the cells shot so far.
static int value(uint32_t alive, uint64_t shot) {
  if (alive == 0) return 0;
  auto key = std::make_pair(alive, shot);
  auto it = memo.find(key);
  if (it != memo.end()) return it->second;
  uint64_t cells = 0;
  for (size_t p = 0; p < ship.size(); p++)
    if (alive >> p & 1) cells |= ship[p];
  // A cell outside every live position is a sure miss that changes nothing, so
  // it never beats a shot at a live cell and is left out.
  int best = 1 << 30;
  for (int c = 0; c < 64; c++) {
    const uint64_t bit = uint64_t(1) << c;
    if (!(cells & bit) || (shot & bit)) continue;
    uint32_t hit = 0, miss = 0;
    for (size_t p = 0; p < ship.size(); p++)
      if (alive >> p & 1) (ship[p] & bit ? hit : miss) |= uint32_t(1) << p;
    auto sunk_out = [&](uint32_t set) {
      for (size_t p = 0; p < ship.size(); p++)
        if ((set >> p & 1) && (ship[p] & ~(shot | bit)) == 0) set &= ~(uint32_t(1) << p);
      return set;
    };
    int worst = 0;
    if (hit) worst = std::max(worst, value(sunk_out(hit), shot | bit));
    if (miss) worst = std::max(worst, value(sunk_out(miss), shot | bit));
    best = std::min(best, 1 + worst);
  }
  return memo[key] = best;
}

static int game(int rows, int cols, int hit_row, int hit_col, int length) {
  auto cell = [&](int r, int c) { return uint64_t(1) << ((r - 1) * cols + (c - 1)); };
  ship.clear();
  memo.clear();
  for (int s = hit_col - length + 1; s <= hit_col; s++)
    if (s >= 1 && s + length - 1 <= cols) {
      uint64_t m = 0;
      for (int c = s; c < s + length; c++) m |= cell(hit_row, c);
      ship.push_back(m);
    }
  for (int s = hit_row - length + 1; s <= hit_row; s++)
    if (s >= 1 && s + length - 1 <= rows) {
      uint64_t m = 0;
      for (int r = s; r < s + length; r++) m |= cell(r, hit_col);
      bool again = false;  // a ship of one cell is the same position both ways
      for (uint64_t o : ship) again |= o == m;
      if (!again) ship.push_back(m);
    }
  const uint64_t shot = cell(hit_row, hit_col);
  uint32_t alive = 0;
  for (size_t p = 0; p < ship.size(); p++)
    if (ship[p] & ~shot) alive |= uint32_t(1) << p;
  return value(alive, shot);
}

static std::string input(unsigned long long seed) {
  const int side = 7;
  unsigned long long index = 0;
  for (int rows = 1; rows <= side; rows++)
    for (int cols = 1; cols <= side; cols++)
      for (int hit_row = 1; hit_row <= rows; hit_row++)
        for (int hit_col = 1; hit_col <= cols; hit_col++)
          for (int length = 1; length <= std::max(rows, cols); length++, index++)
            if (index == seed)
              return std::to_string(rows) + " " + std::to_string(cols) + " " + std::to_string(hit_row) + " " +
                     std::to_string(hit_col) + " " + std::to_string(length) + "\n";
  std::fprintf(stderr, "brivane_oracle: seeds run from 0 to %llu\n", index - 1);
  std::exit(2);
}

static std::string solve(const std::string& text) {
  judge::Numbers in(text);
  long long v[5];
  for (long long& value : v) in.next(value);
  return std::to_string(game((int)v[0], (int)v[1], (int)v[2], (int)v[3], (int)v[4])) + "\n";
}

// Inside the contract: exactly five numbers, a board of at least one cell, the
// hit cell on it, and a ship of at least one cell that fits along the hit row
// (at most cols long) or along the hit column (at most rows long).
static bool valid(const std::string& text) {
  std::vector<long long> v;
  if (!judge::contract_numbers(text, v) || v.size() != 5) return false;
  const long long rows = v[0], cols = v[1], hit_row = v[2], hit_col = v[3], length = v[4];
  return rows >= 1 && cols >= 1 && 1 <= hit_row && hit_row <= rows && 1 <= hit_col && hit_col <= cols &&
         length >= 1 && (length <= cols || length <= rows);
}

int main(int argc, char** argv) { return judge::seeded_main(argc, argv, "brivane", input, solve, valid); }
