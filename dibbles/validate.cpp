// dibbles_validate: tells whether a file is a dibbles input inside the task's
// contract, and if not, where and why not.
//
// usage: dibbles_validate [--help] [--strict] [--] [FILE] (FILE is dibbles.in when not given)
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
    "A valid file holds n, at most 2009, and the budget k, then the n values a[1] to a[n] of the\n"
    "row. An n of 0 or less is an empty row with no values, whose answer 0 is defined; no value of\n"
    "the row or of k is otherwise limited. A row shorter than its n is refused, although the program\n"
    "reads the missing values as 0: the file does not hold the row it announces.\n";

static std::string contract(validate::Reader& in) {
  const long long n = in.count("n", INT32_MIN, 2009, "value");
  const validate::Value k = in.integer("k");
  in.newline();
  for (long long i = 1; i <= n; i++) in.integer("a", i);
  in.newline();
  in.end();
  return "n = " + std::to_string(n) + ", k = " + std::to_string(k.v);
}

int main(int argc, char** argv) { return validate::run(argc, argv, "dibbles", summary, contract); }
