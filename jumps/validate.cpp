// jumps_validate: tells whether a file is a jumps input inside the task's
// contract, and if not, where and why not.
//
// usage: jumps_validate [--help] [--strict] [--] [FILE]
//        (FILE is jumps.in when not given)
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
// contract. A jumper's conditions are checked when the values they need are
// good. O(size of the file) time, constant memory. Checked on a table of valid
// files and of every kind of violation with the exact messages, and against
// the oracle's own reading of the contract on its inputs.
#include "../kit/validate.hpp"

using validate::Value;

static const char summary[] =
    "A valid file holds count and target, then count jumpers of three values each, start[j], step[j]\n"
    "and weight[j] (none when count is 0 or negative). Every jumper whose start does not exceed the\n"
    "target has a non-zero step, and its target - start is at most 2147483647; a jumper beyond the\n"
    "target is never examined, so any step does there.\n";

static std::string contract(validate::Reader& in) {
  // A judge's data hold at most the 10^7 jumpers that the statement allows.
  const long long count = in.count("count", INT32_MIN, in.is_strict() ? 10000000 : INT32_MAX, "jumper");
  const Value target = in.integer("target");
  in.newline();
  for (long long j = 1; j <= count; j++) {
    const Value start = in.integer("start", j);
    const bool examined = start.good && target.good && start.v <= target.v;
    if (examined && target.v - start.v > INT32_MAX)
      in.violation(start, "target - " + validate::at("start", j) + " is " + std::to_string(target.v - start.v) +
                              ", more than 2147483647");
    const Value step = in.integer("step", j);
    if (examined && step.good && step.v == 0)
      in.violation(step, validate::at("step", j) + " is 0, but " + validate::at("start", j) + " = " +
                             std::to_string(start.v) + " does not exceed target = " + std::to_string(target.v));
    in.integer("weight", j);
    in.newline();
  }
  in.end();
  return "count = " + std::to_string(count) + ", target = " + std::to_string(target.v);
}

int main(int argc, char** argv) { return validate::run(argc, argv, "jumps", summary, contract); }
