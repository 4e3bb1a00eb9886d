// brivane_validate: tells whether a file is a brivane input inside the task's
// contract, and if not, where and why not.
//
// usage: brivane_validate [--help] [--strict] [--] [FILE] (FILE is brivane.in when not given)
//
// "Valid" means inside the task's contract, the inputs whose answer is defined by the task; the
// programs answer more than that (for example a step of 0, icebergs whose coordinates differ by more
// than 32 bits, n = 0 icebergs), but there the answer is only theirs, not the task's.
//
// Exit status: 0 valid; 1 invalid (the violations on standard output); 2 usage error (on standard
// error); 3 the file cannot be read (the system's reason on standard error).
//
// --strict also refuses anything but the canonical layout of a judge's data;
// built with VALIDATE_JUDGE defined it is a judge's input validator (standard
// input, strict, exit status 42 valid and 43 invalid), as its problem package
// holds it.
//
// The reading, the places and the report are kit/validate.hpp's; here is the
// contract. A value is checked only against values before it that are
// themselves good, so one bad side does not also condemn the hit cell.
// Constant time and memory. Checked on a table of valid files and of every
// kind of violation with the exact messages, and against the oracle's own
// reading of the contract on every board up to 7 x 7.
#include "../kit/validate.hpp"

using validate::Value;

static const char summary[] =
    "A valid file holds rows, cols, hit_row, hit_col and ship_length: a board of at least one cell,\n"
    "the hit cell on it (rows and columns count from 1), and a ship of at least one cell that fits\n"
    "along the hit row or along the hit column, so that some position of the ship covers the hit\n"
    "cell. The program's case analysis gives a number for any five values; only these describe a game.\n";

// A side of the board: good when it is read and holds at least one line.
static Value side(validate::Reader& in, const char* name, const char* unit) {
  Value v = in.integer(name);
  if (v.good && v.v < 1) {
    in.violation(v, std::string(name) + " " + std::to_string(v.v) + ": the board needs at least one " + unit);
    v.good = false;
  }
  return v;
}

// A coordinate of the hit cell, on a side of LINES when that side is good.
static Value cell(validate::Reader& in, const char* name, const char* unit, const Value& lines) {
  const Value v = in.integer(name);
  if (v.good && lines.good && (v.v < 1 || v.v > lines.v))
    in.violation(v, std::string(name) + " " + std::to_string(v.v) + " lies outside the board's " +
                        validate::plural(lines.v, unit));
  return v;
}

static std::string contract(validate::Reader& in) {
  const Value rows = side(in, "rows", "row"), cols = side(in, "cols", "column");
  const Value hit_row = cell(in, "hit_row", "row", rows), hit_col = cell(in, "hit_col", "column", cols);
  const Value ship = in.integer("ship_length");
  in.newline();
  const std::string length = "ship_length " + std::to_string(ship.v);
  if (ship.good && ship.v < 1)
    in.violation(ship, length + ": a ship covers at least one cell");
  else if (ship.good && rows.good && cols.good && ship.v > rows.v && ship.v > cols.v)
    in.violation(ship, length + " fits neither along the hit row (" + validate::plural(cols.v, "column") +
                           ") nor along the hit column (" + validate::plural(rows.v, "row") + ")");
  in.end();
  return "rows = " + std::to_string(rows.v) + ", cols = " + std::to_string(cols.v) + ", hit_row = " +
         std::to_string(hit_row.v) + ", hit_col = " + std::to_string(hit_col.v) + ", ship_length = " +
         std::to_string(ship.v);
}

int main(int argc, char** argv) { return validate::run(argc, argv, "brivane", summary, contract); }
