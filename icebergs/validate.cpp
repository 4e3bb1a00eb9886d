// icebergs_validate: tells whether a file is an icebergs input inside the
// task's contract, and if not, where and why not.
//
// usage: icebergs_validate [--help] [--strict] [--] [FILE]
//        (FILE is icebergs.in when not given)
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
// contract. O(size of the file) time, constant memory. Checked on a table of
// valid files and of every kind of violation with the exact messages, and
// against the oracle's own reading of the contract on its inputs.
#include "../kit/validate.hpp"

static const char summary[] =
    "A valid file holds n, from 1 to 131072, then x and y of each of the n icebergs. The distance\n"
    "takes later minus earlier coordinates in 32 bits, so x[i] - x[t] and y[i] - y[t] must fit in\n"
    "the signed 32-bit range for every earlier iceberg t and later iceberg i.\n";

// The earlier icebergs' least and greatest coordinate on one axis, and the
// first iceberg that holds each: they settle the differences with all the
// earlier icebergs at once.
struct Span {
  long long lo = 0, hi = 0, lo_at = 0, hi_at = 0;  // 0: no iceberg yet
};

static void fit(validate::Reader& in, Span& s, const char* axis, long long i, const validate::Value& v) {
  if (!v.good) return;
  if (s.lo_at > 0) {
    const bool up = v.v - s.lo > INT32_MAX, down = v.v - s.hi < INT32_MIN;
    if (up || down)
      in.violation(v, validate::at(axis, i) + " - " + validate::at(axis, up ? s.lo_at : s.hi_at) + " = " +
                          std::to_string(v.v - (up ? s.lo : s.hi)) + " lies outside the signed 32-bit range");
  }
  if (s.lo_at == 0 || v.v < s.lo) s.lo = v.v, s.lo_at = i;
  if (s.hi_at == 0 || v.v > s.hi) s.hi = v.v, s.hi_at = i;
}

static std::string contract(validate::Reader& in) {
  const long long n = in.count("n", 1, 131072, "iceberg");
  in.newline();
  Span sx, sy;
  for (long long i = 1; i <= n; i++) {
    fit(in, sx, "x", i, in.integer("x", i));
    fit(in, sy, "y", i, in.integer("y", i));
    in.newline();
  }
  in.end();
  return "n = " + std::to_string(n);
}

int main(int argc, char** argv) { return validate::run(argc, argv, "icebergs", summary, contract); }
