// The stress loop: a program against a reference on generated inputs, from
// tiny to large, several at a time, stopping at the first failure and
// shrinking it to a few lines that fail the same way. The same loop checks a
// contestant's solution against our program, our program against its naive
// solver (--bytes), one build against another (--bytes), and a validator
// against the task's contract (--validate).
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <condition_variable>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "check.hpp"
#include "pool.hpp"
#include "run.hpp"
#include "task.hpp"

namespace kit {

enum class Mode { CHECKER, BYTES, VALIDATE };

struct Config {
  const Task* task = nullptr;
  Mode mode = Mode::CHECKER;
  bool stdio = false, exact = false;
  std::vector<std::string> command, reference;  // argv, the first a path
  bool reference_given = false;
  unsigned long long seeds = 10000, first = 1, step = 1;
  bool seeds_given = false;  // --time alone runs as many seeds as the time allows
  double time = 0;  // seconds for the whole search; 0: no limit
  double shrink_time = 60;
  int jobs = 1;
  Limits lim;
  std::vector<std::string> input_files;  // --input: these instead of generated inputs
  std::vector<int> pads = {0};
  std::string save, expect;
  Params params;
};

// What went wrong in a case; an empty kind means nothing did.
struct Outcome {
  std::string kind, why;
  bool reference_side = false;  // the reference failed, not the program under test
  int pad = 0;
  Run expected, found;  // the reference's run (none with --validate) and the program's
  bool same(const Outcome& o) const { return kind == o.kind && reference_side == o.reference_side; }
};

inline const std::vector<std::string>& kinds() {
  static const std::vector<std::string> k = {"wrong-answer", "presentation-error", "crash", "exit-status",
                                             "time-out", "memory-limit", "output-limit", "no-output",
                                             "differs", "verdict"};
  return k;
}

inline std::string seconds_text(double s) {
  char t[32];
  std::snprintf(t, sizeof t, s < 10 ? "%.2f s" : "%.0f s", s);
  return t;
}

// Why a run did not end on its own, or empty.
inline std::string run_fault(const Run& r, const Limits& lim, std::string& why) {
  if (r.timed_out) return why = "killed after the time limit of " + seconds_text(lim.seconds), "time-out";
  if (r.over_memory)
    return why = "used more than the memory limit of " + std::to_string(lim.memory >> 20) + " MiB (peak " +
                 std::to_string(r.peak_kib >> 10) + " MiB)",
           "memory-limit";
  if (r.over_output) return why = "wrote more than the output limit of " + std::to_string(lim.output >> 20) + " MiB", "output-limit";
  if (r.signal) return why = "killed by signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")", "crash";
  return "";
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

// A program that cannot be started ends the whole run.
struct Cannot : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline Way way_of(const Config& c, bool reference) {
  Way w;
  if (c.mode == Mode::VALIDATE) w.how = Way::FILE_ARGUMENT, w.file = c.task->name + "-case.txt";
  else if (c.stdio && !reference) w.how = Way::STDIO;
  return w;
}

inline Run started(const Config& c, bool reference, const std::string& input) {
  Run r = run(reference ? c.reference : c.command, c.task->name, input, way_of(c, reference), c.lim);
  if (!r.started) throw Cannot(r.error);
  return r;
}

// Judges one input: the first failure over the pads, or an empty kind. With
// ONLY_PAD >= 0 just that pad is tried (the shrinker keeps to the failing one).
inline Outcome judge_runs(const Config& c, const std::string& input, int only_pad) {
  Outcome o;
  auto failed = [&](const std::string& kind, const std::string& why, bool ref_side) {
    o.kind = kind, o.why = why, o.reference_side = ref_side;
    return !kind.empty();
  };
  std::string why;
  if (c.mode == Mode::VALIDATE) {
    for (int pad : c.pads) {
      if (only_pad >= 0 && pad != only_pad) continue;
      const std::string text = std::string((size_t)pad, ' ') + input;
      o.pad = pad;
      o.found = started(c, false, text);
      const bool valid = c.task->valid(text);
      const std::string k = run_fault(o.found, c.lim, why);
      if (failed(k, why, false)) return o;
      const std::string v = verdict_fault(o.found, way_of(c, false).file, valid);
      if (!v.empty()) return failed("verdict", v + " (the contract says " + (valid ? "valid" : "invalid") + ")", false), o;
    }
    return o;
  }
  if (c.mode == Mode::BYTES) {
    Run first;
    for (size_t i = 0; i < c.pads.size(); i++) {
      const int pad = c.pads[i];
      if (only_pad >= 0 && pad != only_pad) continue;
      const std::string text = std::string((size_t)pad, ' ') + input;
      o.pad = pad;
      o.expected = started(c, true, text);
      o.found = started(c, false, text);
      for (int side = 1; side >= 0; side--) {
        const Run& r = side ? o.expected : o.found;
        const std::string k = run_fault(r, c.lim, why);
        if (failed(k, why, side)) return o;
        const std::string e = contract_fault(r);
        if (failed(e.empty() ? "" : "exit-status", e, side)) return o;
      }
      auto differ = [](const Run& a, const Run& b) -> std::string {
        if (a.status != b.status) return "exit status " + std::to_string(b.status) + " against " + std::to_string(a.status);
        if (a.has_out != b.has_out) return b.has_out ? "an output file where the other writes none" : "no output file";
        if (a.out != b.out) return "output " + escaped(b.out, 60) + " against " + escaped(a.out, 60);
        if (a.err != b.err) return "standard error " + escaped(b.err, 80) + " against " + escaped(a.err, 80);
        return "";
      };
      std::string d = differ(o.expected, o.found);
      if (failed(d.empty() ? "" : "differs", d, false)) return o;
      if (only_pad < 0 && i == 0) first = o.expected;
      if (only_pad < 0 && i > 0 && !(d = differ(first, o.expected)).empty())
        return failed("differs", "behind " + std::to_string(pad) + " spaces the reference gives " + d, true), o;
    }
    return o;
  }
  // Whatever goes wrong with the reference is the reference's: the program
  // is then not judged at all.
  o.expected = started(c, true, input);
  const Run& e = o.expected;
  const std::string answer = e.has_out ? "" : e.out_fault.empty() ? "no " + c.task->name + ".out" : e.out_fault;
  const std::string fault = run_fault(e, c.lim, why);  // sets why, which the next line reads
  if (failed(fault, "the reference: " + why, true) ||
      failed(e.status ? "exit-status" : "", "the reference: exit status " + std::to_string(e.status), true) ||
      failed(answer.empty() ? "" : e.out_fault.empty() ? "no-output" : "presentation-error", "the reference: " + answer, true))
    return o;
  const Verdict own = compare(e.out, e.out, c.task->real, c.exact);
  if (own.code == FAILED) return failed("presentation-error", "the reference's answer: " + own.why, true), o;
  for (int pad : c.pads) {
    if (only_pad >= 0 && pad != only_pad) continue;
    o.pad = pad;
    o.found = started(c, false, std::string((size_t)pad, ' ') + input);
    const Run& r = o.found;
    if (failed(run_fault(r, c.lim, why), why, false)) return o;
    if (r.status != 0) return failed("exit-status", "exit status " + std::to_string(r.status) + ", expected 0", false), o;
    if (!r.out_fault.empty()) return failed("presentation-error", r.out_fault, false), o;
    if (!r.has_out) {
      std::string hint = c.stdio ? "" : ", so it found no " + c.task->name + ".in or wrote its answer elsewhere";
      if (!c.stdio && !r.std_out.empty()) hint = "; it wrote to standard output instead: if it reads standard input "
                                                 "and writes standard output, run it with --stdio";
      return failed("no-output", "no " + std::string(c.stdio ? "standard output" : c.task->name + ".out") + hint, false), o;
    }
    if (c.stdio && r.task_file && Input::parse(r.out).size() == 0 && Input::parse(o.expected.out).size() > 0)
      return failed("no-output", "no standard output; it wrote " + c.task->name + ".out instead: if it reads " + c.task->name +
                                     ".in and writes " + c.task->name + ".out, run it without --stdio", false), o;
    const Verdict v = compare(r.out, o.expected.out, c.task->real, c.exact);
    if (v.code == WRONG) return failed("wrong-answer", v.why, false), o;
    if (v.code == PRESENTATION) return failed("presentation-error", v.why, false), o;
    if (v.code == FAILED) return failed("presentation-error", "the reference's answer: " + v.why, true), o;
  }
  return o;
}

// Keeps the beginnings of a run's answer and streams, which is all a report
// shows: a failure found keeps a few outcomes, each of which would otherwise
// hold a whole answer of up to the output limit.
inline void keep_beginnings(Run& r) {
  const size_t keep = 4096;
  r.out_size = std::max(r.out_size, r.out.size()), r.err_size = std::max(r.err_size, r.err.size());
  for (std::string* s : {&r.out, &r.err, &r.std_out})
    if (s->size() > keep) *s = s->substr(0, keep);
}

// judge_runs(), keeping only what a report shows of the runs.
inline Outcome judge(const Config& c, const std::string& input, int only_pad = -1) {
  Outcome o = judge_runs(c, input, only_pad);
  keep_beginnings(o.expected), keep_beginnings(o.found);
  return o;
}

}  // namespace kit

// The shrinker judges its candidates as the cases above are judged.
#include "shrink.hpp"

namespace kit {

// The lines of a report's input, each behind a bar, control bytes escaped.
inline void show_input(const std::string& text, int max_lines = 20) {
  size_t at = 0;
  int lines = 0;
  while (at < text.size() && lines < max_lines) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = escaped(text.substr(at, end - at), 160);
    std::printf("    | %s\n", line.substr(1, line.size() - 2).c_str());
    at = end + 1, lines++;
  }
  if (at < text.size()) std::printf("    | ... %zu more bytes\n", text.size() - at);
  if (!text.empty() && text.back() != '\n') std::printf("    (no line end at the end)\n");
}

inline std::string records_text(const Task& t, const std::string& text) {
  const size_t tokens = token_count(text);  // no strings per token: the input may be large
  std::string s = std::to_string(text.size()) + " bytes, " + std::to_string(tokens) + " numbers";
  if (t.per_record > 0 && tokens >= (size_t)t.head) {
    const size_t records = (tokens - (size_t)t.head) / (size_t)t.per_record;
    s += ", " + std::to_string(records) + (records == 1 ? " record" : " records");
  }
  return s;
}

inline std::string command_line(const std::vector<std::string>& argv) {
  std::string s;
  for (const std::string& a : argv) s += (s.empty() ? "" : " ") + quoted(a);
  return s;
}

// The options that shape a case, for the command that replays one.
inline std::string replay_options(const Config& c) {
  std::string s;
  if (c.mode == Mode::BYTES) s += " --bytes";
  if (c.mode == Mode::VALIDATE) s += " --validate";
  if (c.stdio) s += " --stdio";
  if (c.exact) s += " --exact";
  if (c.reference_given) s += " --reference " + command_line(c.reference);
  if (c.lim.seconds != c.task->time_limit) {
    char t[32];
    std::snprintf(t, sizeof t, "%g", c.lim.seconds);
    s += " --time-limit " + std::string(t);
  }
  if (c.lim.memory != Limits().memory) s += " --memory-limit " + std::to_string(c.lim.memory >> 20);
  if (c.lim.output != Limits().output) s += " --output-limit " + std::to_string(c.lim.output >> 20);
  if (c.lim.stack != Limits().stack) s += " --stack-limit " + std::to_string(c.lim.stack >> 20);
  if (c.pads.size() != 1 || c.pads[0] != 0) {
    s += " --pad ";
    for (size_t i = 0; i < c.pads.size(); i++) s += (i ? "," : "") + std::to_string(c.pads[i]);
  }
  for (const auto& e : c.params.all()) s += " " + quoted(e.first + "=" + e.second);
  return s;
}

// The parameters of the generated case with SEED: the size cap follows the
// seed, unless n= or max= is given.
inline Params case_params(const Config& c, unsigned long long seed, long long& cap_used) {
  Params p = c.params;
  p.seed = seed;
  cap_used = 0;
  if (!p.has("n") && !p.has("max")) {
    const std::vector<long long>& s = c.task->sizes;
    const int last = (int)s.size() - 1;
    int level = last;
    if (seed != 0) level = std::min(last, __builtin_ctzll(seed));
    cap_used = s[(size_t)level];
    p.set("max", std::to_string(cap_used));
  }
  return p;
}

// The input of SEED. A key given by the user wins over the needs of a shape
// a seed draws: a drawn shape that cannot take the keys is drawn again, from
// that seed's next streams, so that only the shapes that can are drawn.
inline std::string generated(const Task& t, unsigned long long seed, const Params& p) {
  for (int again = 0;; again++) {
    Rng rng(again == 0 ? seed : seed ^ (0x9e3779b97f4a7c15ULL * (unsigned long long)again));
    try {
      return t.gen(rng, p);
    } catch (const Usage&) {
      if (p.has("shape") || again == 63) throw;
    }
  }
}

// The size caps of the cases under way, held to at most the largest cap at
// once: many jobs never hold several of the largest inputs together. Cases
// get their turns in the order they ask, so that small ones never starve a
// large one.
class SizeGate {
  std::mutex m;
  std::condition_variable freed;
  long long left;
  unsigned long long asked = 0, served = 0;

 public:
  explicit SizeGate(long long total) : left(total) {}
  void take(long long n) {
    std::unique_lock<std::mutex> g(m);
    const unsigned long long turn = asked++;
    freed.wait(g, [&] { return turn == served && left >= n; });
    served++, left -= n;
    freed.notify_all();
  }
  void give(long long n) {
    std::lock_guard<std::mutex> g(m);
    left += n;
    freed.notify_all();
  }
};

// The whole stress run; its exit status.
inline int stress(const Config& c) {
#ifdef __GLIBC__
  // A large input goes back to the system once freed, rather than staying
  // in the arena of the worker that made it: with many workers those add up.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  const Task& t = *c.task;
  const bool files = !c.input_files.empty();
  std::vector<std::string> file_text;
  for (const std::string& f : c.input_files) {
    std::string s;
    if (!slurp(f, s)) return std::fprintf(stderr, "stress: cannot read %s: %s\n", f.c_str(), std::strerror(errno)), 2;
    file_text.push_back(s);
  }
  const unsigned long long count = files ? file_text.size() : c.time > 0 && !c.seeds_given ? ~0ULL : c.seeds;
  std::atomic<unsigned long long> next{0}, done{0};
  std::atomic<long long> cap_now{0};
  std::atomic<bool> stop{false};
  std::mutex lock;
  struct Found {
    unsigned long long index;
    std::string input;
    Outcome outcome;
    long long cap;
  };
  std::vector<Found> found;
  std::string fatal;
  const auto t0 = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
  auto input_of = [&](unsigned long long i, long long& cap) {
    if (files) return cap = 0, file_text[i];
    const Params p = case_params(c, c.first + i * c.step, cap);
    std::string text = generated(t, c.first + i * c.step, p);
    if (in_contract(p) && !t.valid(text))  // the generator's own fault, not the program's
      throw Usage("the generator made an input outside the contract: seed " + std::to_string(c.first + i * c.step) +
                  " (" + t.name + "_gen " + std::to_string(c.first + i * c.step) + " " + p.line() + ")");
    return text;
  };
  SizeGate gate(t.sizes.back());
  auto worker = [&] {
    for (;;) {
      const unsigned long long i = next++;
      if (i >= count || stop || interrupted() || (c.time > 0 && elapsed() > c.time)) return;
      long long cap = 0;
      if (!files) case_params(c, c.first + i * c.step, cap);
      gate.take(cap);
      struct Held {
        SizeGate& gate;
        long long cap;
        ~Held() { gate.give(cap); }
      } held{gate, cap};
      if (stop) return;  // found while this case waited for its turn
      std::string input;
      Outcome o;
      try {
        input = input_of(i, cap);
        cap_now = cap;
        o = judge(c, input);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> g(lock);
        fatal = e.what(), stop = true;
        return;
      }
      done++;
      if (!o.kind.empty()) {
        std::lock_guard<std::mutex> g(lock);
        found.push_back({i, std::move(input), o, cap});
        stop = true;  // the seeds before it are all under way: the smallest failing one is among those found
      }
    }
  };
  const bool terminal = isatty(2);
  std::thread progress;
  std::atomic<bool> finished{false};
  if (terminal)
    progress = std::thread([&] {
      while (!finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const double s = elapsed();
        std::fprintf(stderr, "\r  %llu cases, %.0f a second%s   ", (unsigned long long)done, done / std::max(s, 1e-9),
                     files ? "" : (", size up to " + std::to_string(cap_now)).c_str());
      }
      std::fprintf(stderr, "\r%60s\r", "");
    });
  std::vector<std::thread> pool;
  for (int j = 0; j < c.jobs; j++) pool.emplace_back(worker);
  for (std::thread& th : pool) th.join();
  finished = true;
  if (progress.joinable()) progress.join();
  const double took = elapsed();
  auto finish = [&](int status) {
    Scratch::get().remove();
    return status;
  };
  if (!fatal.empty()) return std::fprintf(stderr, "stress: %s\n", fatal.c_str()), finish(2);
  if (interrupted()) return std::printf("stress %s: interrupted after %llu cases\n", t.name.c_str(), (unsigned long long)done), finish(130);
  const std::string subject = command_line(c.command);
  if (found.empty()) {
    std::printf("stress %s: %llu cases, no difference (%s, %.0f a second)\n", t.name.c_str(), (unsigned long long)done,
                seconds_text(took).c_str(), done / std::max(took, 1e-9));
    if (!c.expect.empty()) std::printf("stress %s: expected a failure of kind %s, found none\n", t.name.c_str(), c.expect.c_str());
    return finish(c.expect.empty() ? 0 : 1);
  }
  const Found& f = *std::min_element(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.index < b.index; });
  const unsigned long long seed = c.first + f.index * c.step;
  const std::string where = files ? c.input_files[f.index] : "seed " + std::to_string(seed);
  std::printf("stress %s: %s after %llu cases (%s)\n", t.name.c_str(), f.outcome.reference_side ? "the reference failed" : "FAIL",
              (unsigned long long)done, seconds_text(took).c_str());
  std::printf("%s%s: %s: %s\n", where.c_str(), f.outcome.pad ? (", behind " + std::to_string(f.outcome.pad) + " spaces").c_str() : "",
              f.outcome.kind.c_str(), f.outcome.why.c_str());
  std::string shrunk;  // no copy of a large input while the shrinker holds its own
  Outcome last = f.outcome;
  int runs = 0;
  const auto s0 = std::chrono::steady_clock::now();
  try {
    Shrinker sh(c, f.outcome, f.input);
    shrunk = sh.shrink(f.input);
    last = sh.last, runs = sh.runs;
  } catch (const std::exception& e) {
    shrunk = f.input;
    std::printf("  (shrinking stopped: %s)\n", e.what());
  }
  // A shrink cut short, or one whose smallest input failed only now and then,
  // shows the input as found: with the answers that belong to it.
  if (shrunk == f.input) last = f.outcome;
  if (interrupted()) std::printf("  (shrinking interrupted)\n");
  const double shrink_took = std::chrono::duration<double>(std::chrono::steady_clock::now() - s0).count();
  std::printf("  input: %s%s; shrunk in %d runs (%s) to %s:\n", records_text(t, f.input).c_str(),
              f.cap ? (", size up to " + std::to_string(f.cap)).c_str() : "", runs, seconds_text(shrink_took).c_str(),
              records_text(t, shrunk).c_str());
  show_input(shrunk);
  if (last.why != f.outcome.why) std::printf("  on it: %s: %s\n", last.kind.c_str(), last.why.c_str());
  if (c.mode != Mode::VALIDATE) {
    const std::string ref = c.reference_given ? command_line(c.reference) : t.name + " (ours)";
    const Run& e = last.expected;
    std::printf("  %-8s %s: %s, %s\n", "expected", ref.c_str(),
                e.has_out ? escaped(e.out, 200, e.out_size).c_str() : "(no output)", ending(e).c_str());
    if (!e.err.empty()) std::printf("           its standard error: %s\n", escaped(e.err, 200, e.err_size).c_str());
  }
  const Run& fr = last.found;
  if (!fr.started) {
    std::printf("  %-8s %s: not judged, as the reference failed\n", "found", subject.c_str());
  } else {
    std::printf("  %-8s %s: %s, %s\n", "found", subject.c_str(),
                c.mode == Mode::VALIDATE ? escaped(fr.std_out, 300).c_str()
                : fr.has_out             ? escaped(fr.out, 200, fr.out_size).c_str()
                                         : "(no output)",
                ending(fr).c_str());
    if (!fr.err.empty()) std::printf("           its standard error: %s\n", escaped(fr.err, 200, fr.err_size).c_str());
  }
  if (last.kind == "crash" && fr.signal == SIGSEGV && !last.reference_side) {
    // A segmentation fault that a larger stack takes away is a stack overflow.
    Limits big = c.lim;
    big.stack = std::max<long long>(c.lim.stack * 8, 1LL << 30);
    const Run again = run(c.command, t.name, std::string((size_t)last.pad, ' ') + shrunk, way_of(c, false), big);
    if (again.started && again.signal != SIGSEGV)
      std::printf("  hint: with a stack of %lld MiB it does not crash: it overflows the stack of %lld MiB (--stack-limit)\n",
                  big.stack >> 20, c.lim.stack >> 20);
  }
  std::string save = c.save;
  if (save.empty() && files) {  // beside the file replayed, under its own name
    save = c.input_files[f.index];
    if (save.size() > 3 && save.compare(save.size() - 3, 3, ".in") == 0) save.resize(save.size() - 3);
    save += ".shrunk.in";
  }
  if (save.empty()) save = t.name + "-seed-" + std::to_string(seed) + ".in";
  const bool saved = spit(save, shrunk);
  std::printf("  shrunk input %s %s\n", saved ? "saved to" : "could not be saved to", save.c_str());
  const std::string opts = replay_options(c);
  if (!files) std::printf("  replay: stress %s%s --first %llu --seeds 1 -- %s\n", t.name.c_str(), opts.c_str(), seed, subject.c_str());
  if (saved) std::printf("  replay the shrunk input: stress %s%s --input %s -- %s\n", t.name.c_str(), opts.c_str(), quoted(save).c_str(), subject.c_str());
  if (f.outcome.reference_side) return finish(2);  // nothing is known of the program
  if (!c.expect.empty()) {
    const bool met = f.outcome.kind == c.expect;
    std::printf("stress %s: %s\n", t.name.c_str(), met ? ("found the expected " + c.expect).c_str() : ("expected " + c.expect + ", found something else").c_str());
    return finish(met ? 0 : 1);
  }
  return finish(1);
}

inline const char* stress_usage() {
  return "usage: stress TASK [OPTIONS] [KEY=VALUE ...] [--] COMMAND [ARGS...]\n"
         "       stress TASK --help     the generator's keys and shapes for TASK\n";
}

inline const char* stress_help() {
  return "Runs COMMAND (any executable with its arguments, never through a shell) and the reference on\n"
         "generated inputs of TASK, from tiny to large, and compares their answers with the task's checker.\n"
         "It stops at the first wrong answer, crash, non-zero exit, time-out, memory or output overrun or\n"
         "missing output, shrinks that input to a few lines that fail the same way (records dropped with the\n"
         "count kept right, white space made plain, numbers made smaller, inside the task's contract), and\n"
         "prints the seed, the kind of failure, the shrunk input, both answers and the commands that replay it.\n"
         "\n"
         "  --stdio            COMMAND reads standard input and writes standard output; by default it runs in\n"
         "                     a fresh folder holding TASK.in and must write TASK.out there, as a judge runs ours\n"
         "  --exact            compare the answers as text (icebergs: our digits, not within 1e-6)\n"
         "  --bytes            compare output file, exit status and standard error byte for byte, and hold\n"
         "                     both programs to our exit contract (one build against another)\n"
         "  --validate         COMMAND is a validator, run as COMMAND ARGS FILE: its verdict (exit 0 valid,\n"
         "                     1 invalid) must match the task's contract; no reference runs\n"
         "  --reference PROG   the reference, with no arguments (default: our program, TASK beside stress)\n"
         "  --seeds N          how many cases (10000); --first SEED, the first seed (1); --step K, every\n"
         "                     K-th seed from there (1)\n"
         "  --time SECONDS     how long to run: alone, as many cases as fit in that time; with --seeds,\n"
         "                     whichever ends first (the case under way finishes, then shrinking follows)\n"
         "  --jobs J           cases run side by side (default: the CPUs this process may run on)\n"
         "  --time-limit S     wall time a run may take (the judge's limit of TASK, 1 or 2); --memory-limit\n"
         "                     MIB (2048); --output-limit MIB (64), all its files and streams together;\n"
         "                     --stack-limit MIB (64, a judge's stack)\n"
         "  --input FILE       run this input instead of generated ones (may be repeated)\n"
         "  --pad N,N,...      also run each input behind N spaces\n"
         "  --save FILE        where the shrunk input goes (default TASK-seed-SEED.in here; with --input\n"
         "                     FILE.in, FILE.shrunk.in beside it)\n"
         "  --shrink-time S    how long shrinking may take (60)\n"
         "  --expect KIND      for tests: exit 0 when a failure of KIND is found, 1 otherwise; KIND is one of\n"
         "                     wrong-answer presentation-error crash exit-status time-out memory-limit\n"
         "                     output-limit no-output differs verdict\n"
         "  KEY=VALUE          a key of TASK's generator, for every case (stress TASK --help lists them);\n"
         "                     n= or max= fixes the size, which otherwise grows with each seed; a key wins\n"
         "                     over a drawn shape: only the shapes that can take the keys are drawn\n"
         "\n"
         "Arguments after -- that name a file or folder here are given to COMMAND as absolute paths, as it\n"
         "runs in a folder of its own. Any failure of the reference (a non-zero exit, no answer or one that is\n"
         "no answer, a crash, a limit) is reported as the reference's, and COMMAND is then not judged.\n"
         "\n"
         "Exit status 0: no difference in the cases run (with --expect: the failure expected was found);\n"
         "1: a difference, printed (with --expect: none, or another); 2: a usage error, a program that cannot\n"
         "be started, or a failure of the reference; 130: stopped by a signal (INT, TERM, HUP, QUIT, PIPE).\n";
}

// Our build of TASK, beside the running stress.
inline std::string beside_self(const std::string& task) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return task;
  std::string p(self, (size_t)n);
  return p.substr(0, p.rfind('/') + 1) + task;
}

inline int stress_main(const std::vector<const Task*>& tasks, int argc, char** argv) {
  std::string names;
  for (const Task* t : tasks) names += (names.empty() ? "" : ", ") + t->name;
  if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))
    return std::printf("%s\n%s\n%s\nHere the runs are contained in %s.\n\nTASK is one of %s.\n", stress_usage(), stress_help(),
                       containment_text(), containment_name(containment_in_use()), names.c_str()), 0;
  Config c;
  for (const Task* t : tasks)
    if (argc >= 2 && t->name == argv[1]) c.task = t;
  if (!c.task) {
    if (argc >= 2) std::fprintf(stderr, "stress: no task %s (%s)\n", argv[1], names.c_str());
    return std::fprintf(stderr, "%s", stress_usage()), 2;
  }
  const Task& t = *c.task;
  c.jobs = usable_cpus();
  c.lim.seconds = t.time_limit;  // a judge's: what is too slow there is a time-out here
  try {
    int i = 2;
    auto value = [&](const std::string& opt) -> std::string {
      if (i + 1 >= argc) throw Usage(opt + " wants a value");
      return argv[++i];
    };
    auto number = [&](const std::string& opt, double lo, double hi) {
      const std::string v = value(opt);
      char* end;
      const double d = std::strtod(v.c_str(), &end);
      if (v.empty() || *end || !(d >= lo && d <= hi)) throw Usage(opt + " " + v + ": want a number from " + std::to_string((long long)lo) + " to " + std::to_string((long long)hi));
      return d;
    };
    for (; i < argc; i++) {
      const std::string a = argv[i];
      if (a == "--") {
        i++;
        break;
      }
      if (a == "--help") {
        std::printf("%s\nstress %s: %s\n%s", stress_usage(), t.name.c_str(), t.summary.c_str(), keys_help(t).c_str());
        return 0;
      }
      if (a == "--stdio") c.stdio = true;
      else if (a == "--exact") c.exact = true;
      else if (a == "--bytes") c.mode = Mode::BYTES;
      else if (a == "--validate") c.mode = Mode::VALIDATE;
      else if (a == "--reference") c.reference = {program_path(value(a))}, c.reference_given = true;
      else if (a == "--seeds") c.seeds = (unsigned long long)number(a, 1, 1e15), c.seeds_given = true;
      else if (a == "--first") c.first = (unsigned long long)number(a, 0, 1e18);
      else if (a == "--step") c.step = (unsigned long long)number(a, 1, 1e15);
      else if (a == "--time") c.time = number(a, 0.001, 1e9);
      else if (a == "--jobs") c.jobs = (int)number(a, 1, 1024);
      else if (a == "--time-limit") c.lim.seconds = number(a, 0.001, 1e6);
      else if (a == "--memory-limit") c.lim.memory = (long long)number(a, 1, 1 << 24) << 20;
      else if (a == "--output-limit") c.lim.output = (long long)number(a, 1, 1 << 20) << 20;
      else if (a == "--stack-limit") c.lim.stack = (long long)number(a, 1, 1 << 20) << 20;
      else if (a == "--shrink-time") c.shrink_time = number(a, 0, 1e6);
      else if (a == "--input") c.input_files.push_back(value(a));
      else if (a == "--save") c.save = value(a);
      else if (a == "--pad") {
        c.pads.clear();
        const std::string v = value(a);
        for (size_t at = 0; at <= v.size();) {
          size_t end = v.find(',', at);
          if (end == std::string::npos) end = v.size();
          const std::string n = v.substr(at, end - at);
          if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || n.size() > 7)
            throw Usage("--pad " + v + ": want numbers of spaces, such as 0,65535");
          c.pads.push_back(std::stoi(n));
          at = end + 1;
        }
      } else if (a == "--expect") {
        c.expect = value(a);
        if (std::find(kinds().begin(), kinds().end(), c.expect) == kinds().end()) throw Usage("--expect " + c.expect + ": no such kind");
      } else if (a.size() > 1 && a[0] == '-') throw Usage("unknown option " + a);
      else if (a.find('=') != std::string::npos && a.find('=') > 0 &&
               a.substr(0, a.find('=')).find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos)
        c.params.set(a.substr(0, a.find('=')), a.substr(a.find('=') + 1));
      else break;
    }
    for (; i < argc; i++) c.command.push_back(argument_path(argv[i]));
    if (c.command.empty()) throw Usage("no COMMAND to run");
    c.command[0] = program_path(argv[i - c.command.size()]);
    for (const std::string& f : c.input_files) {
      std::string why;
      bool found;
      slurp_capped(f, &found, 0, &why);
      if (!found || access(f.c_str(), R_OK) != 0)
        throw Usage("--input " + f + ": " + (!why.empty() ? why : found ? std::strerror(EACCES) : "no such file"));
    }
    if (!c.save.empty()) {
      const size_t slash = c.save.rfind('/');
      const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : c.save.substr(0, slash);
      struct stat st;
      if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw Usage("--save " + c.save + ": no folder " + dir);
      if (access(dir.c_str(), W_OK | X_OK) != 0) throw Usage("--save " + c.save + ": cannot write in " + dir);
      if (stat(c.save.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw Usage("--save " + c.save + ": not a regular file");
    }
    if (!c.reference_given) c.reference = {beside_self(t.name)};
    if (c.mode != Mode::VALIDATE && access(c.reference[0].c_str(), X_OK) != 0)
      throw Usage("no reference at " + c.reference[0] + (c.reference_given ? "" : " (our build; give --reference)"));
    check_keys(t, c.params);
    long long cap;
    generated(t, 1, case_params(c, 1, cap));  // a bad value of a key shows now, not in the middle of the run
  } catch (const Usage& u) {
    return std::fprintf(stderr, "stress: %s\n%s", u.what(), stress_usage()), 2;
  }
  static const auto stop = [](int) { interrupted() = true; };
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) signal(s, stop);
  return stress(c);
}

}  // namespace kit
