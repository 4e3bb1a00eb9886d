// brivane: the least number of further shots that always sinks a straight ship
// of ship_length cells, lying along a row or a column of a rows x cols board,
// one of whose cells (hit_row, hit_col) has already been hit.
//
// "brivane.in" holds rows, cols, hit_row, hit_col and ship_length; "brivane.out"
// gets the answer and a newline. The answer is the ship_length - 1 hits still
// due plus the misses that the worst position forces (0 to 3), found by a fixed
// case analysis, not a search: constant time and memory. The analysis is applied
// as it stands to any five values, also to boards and cells that make no sense;
// values that cannot be read are 0. An input file that cannot be opened or read
// is refused: one line on standard error with the system's reason, an empty
// "brivane.out", exit status 1.
//
// Checked against a full game search, over every shot order and every answer,
// on every board up to 7 x 7, every hit cell and every length that fits, and on
// hand-made edge cases, among them the 32-bit extremes.
#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

static char buf[1 << 16];
static size_t len, pos;
static bool dead;  // a token failed, or the input ended: nothing more is read

static int peek() {
  if (pos == len) {
    pos = 0;
    len = fread(buf, 1, sizeof buf, stdin);
    if (len == 0) return EOF;
  }
  return (unsigned char)buf[pos];
}

// One integer as %d reads it. False at the end of the input, at a token that is
// not a decimal integer or lies outside the 32-bit range, and ever after: such a
// token ends the input.
static bool read(int32_t& v) {
  if (dead) return false;
  int c = peek();
  while (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f') pos++, c = peek();
  bool neg = c == '-';
  if (c == '-' || c == '+') pos++, c = peek();
  if (c < '0' || c > '9') return dead = true, false;
  int64_t x = 0;
  for (; c >= '0' && c <= '9'; pos++, c = peek())
    if (x <= INT64_C(1) << 31) x = x * 10 + (c - '0');  // past 2^31 it is out of range anyway
  if (neg) x = -x;
  if (x < INT32_MIN || x > INT32_MAX) return dead = true, false;
  v = (int32_t)x;
  return true;
}

// The values are widened to 64 bits first: cols - hit_col + 1 and
// rows - hit_row + 1 leave the 32-bit range on extreme input, and with every
// term in 64 bits no other sum has to be argued safe.
static int64_t go(int64_t rows, int64_t cols, int64_t hit_row, int64_t hit_col, int64_t ship_length) {
  // 1 when a ship along a line of L cells could end at p and could also begin there.
  auto both_ways = [ship_length](int64_t p, int64_t L) -> int64_t { return ship_length <= p && ship_length <= L - p + 1; };
  if (rows > cols) std::swap(rows, cols), std::swap(hit_row, hit_col);  // a square board stays as it is
  if (ship_length == 1) return 0;  // the hit has sunk it
  // Too long for a column, so it lies along the hit row: a full row or a hit at
  // an end of it leaves one position, anything else costs one miss.
  if (ship_length > rows) return ship_length == cols || hit_col == 1 || hit_col == cols ? ship_length - 1 : ship_length;
  bool column_end = hit_row == 1 || hit_row == rows, row_end = hit_col == 1 || hit_col == cols;
  if (column_end && row_end) return ship_length;
  if (column_end) return ship_length + both_ways(hit_col, cols);
  if (row_end) return ship_length + both_ways(hit_row, rows);
  // Inside both lines: a strict comparison with one side goes with the other
  // side's both_ways term, and the cheaper of the two totals is the answer.
  int64_t a = (ship_length < rows) + both_ways(hit_col, cols), b = (ship_length < cols) + both_ways(hit_row, rows);
  return ship_length + std::min(a, b);
}

int main() {
  // The output is created even when the input cannot be opened, so that a
  // refused run always leaves brivane.out there and empty.
  const bool bound = freopen("brivane.in", "r", stdin);
  const int why = errno;
  if (!freopen("brivane.out", "w", stdout)) return fprintf(stderr, "brivane: cannot create brivane.out: %s\n", strerror(errno)), 1;
  if (!bound) return fprintf(stderr, "brivane: cannot read brivane.in: %s\n", strerror(why)), 1;
  int32_t rows = 0, cols = 0, hit_row = 0, hit_col = 0, ship_length = 0;  // a value not read is 0
  read(rows) && read(cols) && read(hit_row) && read(hit_col) && read(ship_length);
  // To the reader a failed read is the end of the input; only the error flag
  // tells them apart. A directory opens on Linux and fails at its first read.
  if (ferror(stdin)) return fprintf(stderr, "brivane: cannot read brivane.in: %s\n", strerror(errno)), 1;
  printf("%" PRId64 "\n", go(rows, cols, hit_row, hit_col, ship_length));
  if (fflush(stdout) != 0 || ferror(stdout)) return fprintf(stderr, "brivane: cannot write brivane.out: %s\n", strerror(errno)), 1;
  return 0;
}
