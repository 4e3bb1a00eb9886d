// The judging of one case: the program's run on an input against the
// reference's, as the task's checker compares answers (the default), byte for
// byte against another build (BYTES), or a validator's verdict against the
// task's contract (VALIDATE). The first failure over the pads is the case's
// outcome, and says which side it belongs to.
#pragma once

#include <signal.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "check.hpp"
#include "errors.hpp"
#include "kinds.hpp"
#include "run.hpp"
#include "task.hpp"
#include "text.hpp"

namespace kit {

enum class Mode { CHECKER, BYTES, VALIDATE };

// How each case is judged.
struct Judging {
  const Task* task = nullptr;
  Mode mode = Mode::CHECKER;
  bool stdio = false, exact = false;
  std::vector<std::string> command, reference;  // argv, the first a path
  bool reference_given = false;
  Limits lim;
  std::vector<int> pads = {0};
};

// What went wrong in a case; Kind::NONE when nothing did.
struct Outcome {
  Kind kind = Kind::NONE;
  std::string why;
  bool reference_side = false;  // the reference failed, not the program under test
  int pad = 0;
  Run expected, found;  // the reference's run (none with --validate) and the program's
  bool failed() const { return kind != Kind::NONE; }
  bool same(const Outcome& o) const { return kind == o.kind && reference_side == o.reference_side; }
};

// Why a run did not end on its own (its WHY said), or NONE.
inline Kind run_fault(const Run& r, const Limits& lim, std::string& why) {
  if (r.timed_out) return why = "killed after the time limit of " + seconds_text(lim.seconds), Kind::TIME_OUT;
  if (r.over_memory)
    return why = "used more than the memory limit of " + std::to_string(lim.memory >> 20) + " MiB (peak " +
                 std::to_string(r.peak_kib >> 10) + " MiB)",
           Kind::MEMORY_LIMIT;
  if (r.over_output)
    return why = r.over_files ? "made more than the " + std::to_string(lim.files) + " files and folders a run may"
                              : "wrote more than the output limit of " + std::to_string(lim.output >> 20) + " MiB",
           Kind::OUTPUT_LIMIT;
  if (r.signal) return why = "killed by signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")", Kind::CRASH;
  return Kind::NONE;
}

// Our programs' exit contract: status 0 and silence, or status 1 with an
// empty output and one line on standard error. Empty when R keeps it.
inline std::string contract_fault(const Run& r) {
  if (r.status == 0 && !r.err.empty()) return "exit status 0 with a message on standard error";
  if (r.status == 1 && (!r.out.empty() || std::count(r.err.begin(), r.err.end(), '\n') != 1 || r.err.back() != '\n'))
    return "exit status 1 must leave the output empty and say one line on standard error";
  if (r.status > 1) return "exit status " + std::to_string(r.status) + ", neither 0 nor 1";
  return "";
}

// What is wrong with a validator's run on FILE, an input whose verdict should
// be VALID: status 0 with the one line "FILE: valid (...)", or 1 with lines
// that each begin "FILE:". Empty when nothing is.
inline std::string verdict_fault(const Run& r, const std::string& file, bool valid) {
  if (r.status != 0 && r.status != 1) return "exit status " + std::to_string(r.status) + ", neither 0 nor 1";
  if ((r.status == 0) != valid) return valid ? "a valid input refused" : "an invalid input accepted";
  if (r.has_out) return "wrote an output file";
  if (!r.err.empty()) return "wrote to standard error";
  const std::string& o = r.std_out;
  if (o.empty() || o.back() != '\n') return "no output, or no line end after it";
  if (r.status == 0 && (o.rfind(file + ": valid (", 0) != 0 || o.find('\n') != o.size() - 1 ||
                        o.compare(o.size() - 2, 2, ")\n") != 0))
    return "not the one line \"" + file + ": valid (...)\"";
  for (size_t at = 0; r.status == 1 && at < o.size(); at = o.find('\n', at) + 1)
    if (o.compare(at, file.size() + 1, file + ":") != 0) return "a line that does not begin \"" + file + ":\"";
  return "";
}

inline Way way_of(const Judging& c, bool reference) {
  Way w;
  if (c.mode == Mode::VALIDATE) w.how = Way::FILE_ARGUMENT, w.file = c.task->name + "-case.txt";
  else if (c.stdio && !reference) w.how = Way::STDIO;
  return w;
}

// A program that cannot be started (deleted, replaced, no executable) ends
// the whole run: nothing can be judged of it any more.
inline Run started(const Judging& c, bool reference, const std::string& input) {
  Run r = run(reference ? c.reference : c.command, c.task->name, input, way_of(c, reference), c.lim);
  if (!r.started) throw Failure(r.error);
  return r;
}

inline std::string padded(int pad, const std::string& input) { return std::string((size_t)pad, ' ') + input; }

// Sets O's failure; whether there is one.
inline bool failed(Outcome& o, Kind kind, const std::string& why, bool reference_side) {
  if (kind == Kind::NONE) return false;
  o.kind = kind, o.why = why, o.reference_side = reference_side;
  return true;
}

// A validator's verdict on each padded input against the contract's.
inline Outcome judge_verdicts(const Judging& c, const std::string& input, int only_pad) {
  Outcome o;
  std::string why;
  for (int pad : c.pads) {
    if (only_pad >= 0 && pad != only_pad) continue;
    const std::string text = padded(pad, input);
    o.pad = pad;
    o.found = started(c, false, text);
    const bool valid = c.task->valid(text);
    if (failed(o, run_fault(o.found, c.lim, why), why, false)) return o;
    const std::string v = verdict_fault(o.found, way_of(c, false).file, valid);
    if (!v.empty()) failed(o, Kind::VERDICT, v + " (the contract says " + (valid ? "valid" : "invalid") + ")", false);
    if (o.failed()) return o;
  }
  return o;
}

// What differs between two runs of builds that should agree byte for byte; empty when nothing.
inline std::string difference(const Run& a, const Run& b) {
  if (a.status != b.status) return "exit status " + std::to_string(b.status) + " against " + std::to_string(a.status);
  if (a.has_out != b.has_out) return b.has_out ? "an output file where the other writes none" : "no output file";
  if (a.out != b.out) return "output " + escaped(b.out, 60) + " against " + escaped(a.out, 60);
  if (a.err != b.err) return "standard error " + escaped(b.err, 80) + " against " + escaped(a.err, 80);
  return "";
}

// Two builds held to our exit contract and to each other, byte for byte; the
// reference also to itself behind every pad.
inline Outcome judge_bytes(const Judging& c, const std::string& input, int only_pad) {
  Outcome o;
  Run first;
  std::string why;
  for (size_t i = 0; i < c.pads.size(); i++) {
    const int pad = c.pads[i];
    if (only_pad >= 0 && pad != only_pad) continue;
    const std::string text = padded(pad, input);
    o.pad = pad;
    o.expected = started(c, true, text);
    o.found = started(c, false, text);
    for (int side = 1; side >= 0; side--) {
      const Run& r = side ? o.expected : o.found;
      if (failed(o, run_fault(r, c.lim, why), why, side)) return o;
      const std::string e = contract_fault(r);
      if (failed(o, e.empty() ? Kind::NONE : Kind::EXIT_STATUS, e, side)) return o;
    }
    std::string d = difference(o.expected, o.found);
    if (failed(o, d.empty() ? Kind::NONE : Kind::DIFFERS, d, false)) return o;
    if (only_pad < 0 && i == 0) first = o.expected;
    if (only_pad < 0 && i > 0 && !(d = difference(first, o.expected)).empty())
      return failed(o, Kind::DIFFERS, "behind " + std::to_string(pad) + " spaces the reference gives " + d, true), o;
  }
  return o;
}

// Whatever goes wrong with the reference is the reference's: the program is
// then not judged at all.
inline bool reference_failed(const Judging& c, Outcome& o) {
  const Run& e = o.expected;
  std::string why;
  const Kind fault = run_fault(e, c.lim, why);
  if (failed(o, fault, "the reference: " + why, true)) return true;
  if (e.status) return failed(o, Kind::EXIT_STATUS, "the reference: exit status " + std::to_string(e.status), true);
  if (!e.has_out)
    return failed(o, e.out_fault.empty() ? Kind::NO_OUTPUT : Kind::PRESENTATION_ERROR,
                  "the reference: " + (e.out_fault.empty() ? "no " + c.task->name + ".out" : e.out_fault), true);
  const Verdict own = compare(e.out, e.out, c.task->real, c.exact);
  return own.code == FAILED && failed(o, Kind::PRESENTATION_ERROR, "the reference's answer: " + own.why, true);
}

// Why the program's run left no answer to compare, or empty.
inline std::string missing_answer(const Judging& c, const Outcome& o) {
  const Run& r = o.found;
  const std::string& name = c.task->name;
  if (!r.has_out) {
    if (c.stdio) return "no standard output";
    if (!r.std_out.empty())
      return "no " + name + ".out; it wrote to standard output instead: if it reads standard input and writes standard "
             "output, run it with --stdio";
    return "no " + name + ".out, so it found no " + name + ".in or wrote its answer elsewhere";
  }
  if (c.stdio && r.task_file && Input::parse(r.out).size() == 0 && Input::parse(o.expected.out).size() > 0)
    return "no standard output; it wrote " + name + ".out instead: if it reads " + name + ".in and writes " + name +
           ".out, run it without --stdio";
  return "";
}

// The program's answer on each padded input against the reference's, by the task's checker.
inline Outcome judge_answers(const Judging& c, const std::string& input, int only_pad) {
  Outcome o;
  o.expected = started(c, true, input);
  if (reference_failed(c, o)) return o;
  std::string why;
  for (int pad : c.pads) {
    if (only_pad >= 0 && pad != only_pad) continue;
    o.pad = pad;
    o.found = started(c, false, padded(pad, input));
    const Run& r = o.found;
    if (failed(o, run_fault(r, c.lim, why), why, false)) return o;
    if (r.status != 0) return failed(o, Kind::EXIT_STATUS, "exit status " + std::to_string(r.status) + ", expected 0", false), o;
    if (!r.out_fault.empty()) return failed(o, Kind::PRESENTATION_ERROR, r.out_fault, false), o;
    const std::string missing = missing_answer(c, o);
    if (!missing.empty()) return failed(o, Kind::NO_OUTPUT, missing, false), o;
    const Verdict v = compare(r.out, o.expected.out, c.task->real, c.exact);
    if (v.code == WRONG) return failed(o, Kind::WRONG_ANSWER, v.why, false), o;
    if (v.code == PRESENTATION) return failed(o, Kind::PRESENTATION_ERROR, v.why, false), o;
    if (v.code == FAILED) return failed(o, Kind::PRESENTATION_ERROR, "the reference's answer: " + v.why, true), o;
  }
  return o;
}

// Keeps what a report shows of a run: the beginning of its answer and
// standard output, the end of its standard error. A failure found keeps a
// few outcomes, each of which would otherwise hold a whole answer of up to the
// output limit.
inline void keep_shown(Run& r) {
  const size_t keep = 4096;
  r.out_size = std::max(r.out_size, r.out.size()), r.err_size = std::max(r.err_size, r.err.size());
  for (std::string* s : {&r.out, &r.std_out})
    if (s->size() > keep) *s = s->substr(0, keep);
  if (r.err.size() > keep) r.err = r.err.substr(r.err.size() - keep);
}

// Whether a segmentation fault on INPUT goes away with a larger stack: a stack overflow.
inline bool overflows_stack(const Judging& c, const std::string& input, int pad, Limits& big) {
  big = c.lim;
  big.stack = std::max<long long>(c.lim.stack * 8, 1LL << 30);
  const Run again = run(c.command, c.task->name, padded(pad, input), way_of(c, false), big);
  return again.started && again.signal != SIGSEGV;
}

// Judges one input: the first failure over the pads. With ONLY_PAD >= 0 just
// that pad is tried (the shrinker keeps to the failing one).
inline Outcome judge(const Judging& c, const std::string& input, int only_pad = -1) {
  Outcome o = c.mode == Mode::VALIDATE ? judge_verdicts(c, input, only_pad)
              : c.mode == Mode::BYTES  ? judge_bytes(c, input, only_pad)
                                       : judge_answers(c, input, only_pad);
  keep_shown(o.expected), keep_shown(o.found);
  return o;
}

}  // namespace kit
