// Exhaustive check of brivane against a game search that plays the game itself.
//
// The ship may lie in any position of its length along the hit cell's row or
// column that stays on the board and covers the hit cell. A shot splits the
// positions still possible into those it hits and those it misses; a position
// all of whose cells have been shot is sunk and drops out. With no position
// left the game is over; otherwise its value is the least, over the cells not
// yet shot, of 1 plus the worse of the two answers that some position allows.
//
// usage: oracle PROGRAM PART PARTS
// runs every input with an index i in the enumeration (each board up to
// 7 x 7, each hit cell, each length from 1 to the longer side) for which
// i % PARTS == PART, and stops at the first disagreement.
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

static int solve(int rows, int cols, int hit_row, int hit_col, int length) {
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

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s PROGRAM PART PARTS\n", argv[0]);
    return 2;
  }
  const std::string program = judge::absolute(argv[1]);
  const long part = std::atol(argv[2]), parts = std::atol(argv[3]);
  const int side = 7;
  long index = 0, done = 0;
  int status = 0;
  for (int rows = 1; rows <= side && !status; rows++)
    for (int cols = 1; cols <= side && !status; cols++)
      for (int hit_row = 1; hit_row <= rows && !status; hit_row++)
        for (int hit_col = 1; hit_col <= cols && !status; hit_col++)
          for (int length = 1; length <= std::max(rows, cols) && !status; length++, index++) {
            if (index % parts != part) continue;
            const std::string input = std::to_string(rows) + " " + std::to_string(cols) + " " + std::to_string(hit_row) +
                                      " " + std::to_string(hit_col) + " " + std::to_string(length) + "\n";
            const std::string expected = std::to_string(solve(rows, cols, hit_row, hit_col, length)) + "\n";
            if (!judge::agrees(program, "brivane", "input " + std::to_string(index), input, expected)) status = 1;
            else done++;
          }
  rmdir(judge::scratch_root().c_str());
  std::printf("%ld passed, %d failed\n", done, status);
  return status;
}
