// A judge's run of a problem package, in the format its problem.yaml names:
// every program built as judges build it, the data through the input
// validators, junk through both validators, every submission on every case
// under the package's limits, and each folder's promise by the format's rule.
// It prints a table of submissions against cases.
#pragma once

#include <cmath>
#include <map>
#include <mutex>

#include "package_rules.hpp"
#include "package_write.hpp"
#include "validate.hpp"

namespace kit {

// One submission's run on one case: A accepted, W wrong answer, T too slow, R
// a run-time error, ! the output validator failed (the judge's fault).
struct Cell {
  char verdict = '?';
  std::string why;
  double cpu = 0;
};

inline bool is_python(const std::string& path) {
  if (ends_with(path, ".py")) return true;
  std::string head;
  return slurp(path, head) && head.compare(0, 2, "#!") == 0 && split(head, '\n')[0].find("python3") != std::string::npos;
}

// The package's time limit in seconds: where a judge of its format reads it;
// 0 for a legacy package that gives none, whose judge sets its own.
inline double time_limit_of(const std::string& dir, const std::string& yaml, bool legacy) {
  std::string v = yaml_value(yaml, "time_limit", "");
  if (legacy) {
    std::string t;
    v = slurp(dir + "/.timelimit", t) ? trimmed(split(t, '\n')[0]) : "";
    if (v.empty() && slurp(dir + "/domjudge-problem.ini", t)) v = trimmed(t.substr(t.find('=') + 1));
  }
  const double d = std::strtod(v.c_str(), nullptr);
  if (legacy && v.empty()) return 0;
  if (!(d > 0)) throw Failure(dir + ": no time limit (" + (legacy ? ".timelimit or domjudge-problem.ini" : "limits.time_limit") + ")");
  return d;
}

struct Built {
  std::vector<std::string> validators, checkers, subs;  // paths in the package
  std::map<std::string, std::vector<std::string>> argv;  // how each runs
  bool usable = false;  // everything built, one output validator and some input validator
};

// Every program built as judges build C++ (a Python one run by python3);
// each that does not build, as a fault.
inline Built build_all(const std::string& dir, const std::string& name, bool legacy, const Options& o, std::vector<std::string>& faults) {
  Built b;
  const std::string bin = Scratch::get().folder(), out_dir = legacy ? "output_validators/" : "output_validator/";
  std::vector<std::string> sources;
  for (const std::string& f : files_under(dir)) {
    const bool program = ends_with(f, ".cpp") || is_python(dir + "/" + f);
    // A submission in a language this check cannot run is named, never passed over.
    if (!program && f.compare(0, 12, "submissions/") == 0)
      faults.push_back(f + ": no language this check runs (C++ as .cpp, Python 3 as .py or by its #! line)");
    if (!program) continue;
    if (f.compare(0, 17, "input_validators/") == 0) b.validators.push_back(f);
    else if (f.compare(0, out_dir.size(), out_dir) == 0) b.checkers.push_back(f);
    else if (f.compare(0, 12, "submissions/") == 0) b.subs.push_back(f);
    else continue;
    sources.push_back(f);
  }
  const std::string gxx = program_path("g++"), python = program_path("python3");
  std::vector<std::string> errors(sources.size());
  for (const std::string& s : sources) {
    std::string exe = s;
    std::replace(exe.begin(), exe.end(), '/', '.');
    b.argv[s] = is_python(dir + "/" + s) ? std::vector<std::string>{python, absolute(dir + "/" + s)} : std::vector<std::string>{bin + "/" + exe};
  }
  parallel(o.jobs, sources.size(), [&](size_t i) {
    const std::string& s = sources[i];
    if (is_python(dir + "/" + s)) {
      if (python.find('/') == std::string::npos) errors[i] = s + ": a Python 3 submission, and no python3 to run it";
      return;
    }
    Limits lim;
    lim.seconds = 600;
    Way w;
    w.how = Way::STDIO;
    w.writable = {bin};  // the folder of built programs, the compiler's only place to write
    const Run r = run({gxx, "-x", "c++", "-std=gnu++17", "-O2", "-static", "-o", b.argv[s][0], absolute(dir + "/" + s)}, name, "", w, lim);
    if (!r.started || r.status != 0 || r.signal || r.timed_out)
      errors[i] = s + ": does not build: " + (r.started ? ending(r) : r.error) + " " + escaped(r.err, 300);
  });
  b.usable = b.checkers.size() == 1 && !b.validators.empty();
  for (const std::string& e : errors)
    if (!e.empty()) faults.push_back(e), b.usable = false;
  if (b.checkers.size() != 1) faults.push_back("want one output validator in " + out_dir + ", found " + std::to_string(b.checkers.size()));
  if (b.validators.empty()) faults.push_back("no input validator");
  return b;
}

inline Way stdio_way() {
  Way w;
  w.how = Way::STDIO;
  return w;
}

inline Limits quick_limits() {  // for the package's own validators
  Limits l;
  l.seconds = 60;
  return l;
}

// The output validator on OUTPUT for CASE (a path without .in): 42, 43, or -1 for its failure; its message.
inline int checked(const Built& b, const std::string& dir, const std::string& name, const std::string& c, const std::string& output,
                   std::string& message) {
  const std::string feedback = Scratch::get().folder();
  std::vector<std::string> argv = b.argv.at(b.checkers[0]);
  for (const std::string& a : {absolute(dir + "/" + c + ".in"), absolute(dir + "/" + c + ".ans"), feedback + "/"}) argv.push_back(a);
  Way w = stdio_way();
  w.writable = {feedback};  // the checker's only place to write
  const Run r = run(argv, name, output, w, quick_limits());
  message = trimmed(split(slurp_capped(feedback + "/judgemessage.txt", nullptr, 4096), '\n')[0]);
  remove_tree(feedback);
  return r.started && !r.signal && !r.timed_out && (r.status == 42 || r.status == 43) ? r.status : -1;
}

// Whether every input validator gives 42 on INPUT; the first that does not, with what it said.
inline bool all_valid(const Built& b, const std::string& name, const std::string& input, std::string& why) {
  for (const std::string& v : b.validators) {
    const Run r = run(b.argv.at(v), name, input, stdio_way(), quick_limits());
    if (r.status != 42) return why = v + " gives " + ending(r) + ": " + escaped(r.out, 200), false;
  }
  return true;
}

// The data: every case valid to every validator, each probe refused by some
// validator, every answer accepted and each junk output rejected by the
// output validator, every invalid input refused by every validator.
inline void check_data(const Built& b, const std::string& dir, const std::string& name, const std::vector<std::string>& cases,
                       const Options& o, std::vector<std::string>& faults) {
  std::vector<std::string> invalid;
  for (const std::string& f : files_under(dir + "/data/invalid_input"))
    if (ends_with(f, ".in")) invalid.push_back("data/invalid_input/" + f);
  std::mutex lock;
  parallel(o.jobs, cases.size() + invalid.size(), [&](size_t i) {
    std::vector<std::string> found;
    std::string why;
    if (i >= cases.size()) {
      const std::string& f = invalid[i - cases.size()];
      for (const std::string& v : b.validators)
        if (run(b.argv.at(v), name, read_or_throw(dir + "/" + f), stdio_way(), quick_limits()).status == 42)
          found.push_back(f + ": " + v + " accepts it");
    } else {
      const std::string c = cases[i], in = read_or_throw(dir + "/" + c + ".in"), ans = read_or_throw(dir + "/" + c + ".ans");
      if (!all_valid(b, name, in, why)) found.push_back(c + ".in: " + why);
      if (i < 2)  // the sample and the first secret case show a validator's canonical layout
        for (const auto& p : probes(in, i == 0))
          if (all_valid(b, name, p.second, why)) found.push_back(c + ".in with " + p.first + ": no input validator refuses it");
      std::string message;
      const int self = checked(b, dir, name, c, ans, message);
      if (self != 42) found.push_back(c + ".ans: the output validator does not accept it against itself (" + std::to_string(self) + ": " + message + ")");
      if (i < 2)
        for (const auto& j : junk_outputs(ans)) {
          const int v = checked(b, dir, name, c, j.second, message);
          if (v != 43) found.push_back(c + " with " + j.first + ": the output validator " + (v == 42 ? "accepts it" : "fails on it"));
        }
    }
    std::lock_guard<std::mutex> g(lock);
    for (const std::string& f : found) faults.push_back(f);
  });
}

// Two cases with the same input test the same thing twice, and the judges'
// verifiers warn of it: compared byte for byte among those of one size, so
// that the largest are read only when another matches their length.
inline void identical_inputs(const std::string& dir, const std::vector<std::string>& cases, std::vector<std::string>& faults) {
  std::map<long long, std::vector<std::string>> by_size;
  for (const std::string& c : cases) {
    std::FILE* f = std::fopen((dir + "/" + c + ".in").c_str(), "rb");
    if (!f) continue;  // check_data reports an input it cannot read
    std::fseek(f, 0, SEEK_END);
    by_size[std::ftell(f)].push_back(c);
    std::fclose(f);
  }
  for (const auto& same : by_size) {
    if (same.second.size() < 2) continue;
    std::vector<std::string> text;
    for (const std::string& c : same.second) text.push_back(read_or_throw(dir + "/" + c + ".in"));
    for (size_t i = 0; i < text.size(); i++)
      for (size_t j = i + 1; j < text.size(); j++)
        if (text[i] == text[j]) faults.push_back(same.second[j] + ".in: the same input as " + same.second[i] + ".in");
  }
}

// One submission on one case, under the package's limits; the input is the
// run's own copy.
inline Cell judged(const Built& b, const std::string& dir, const std::string& name, const std::string& sub, const std::string& c,
                   const Limits& lim, double limit) {
  Way w = stdio_way();
  w.hide = {absolute(dir + "/data")};  // no submission reads or changes an answer
  const Run r = run(b.argv.at(sub), name, read_or_throw(dir + "/" + c + ".in"), w, lim);
  const char wrong = info(Kind::WRONG_ANSWER).letter, slow = info(Kind::TIME_OUT).letter, crash = info(Kind::CRASH).letter;
  Cell cell;
  cell.cpu = r.cpu;
  if (!r.started) {
    cell.verdict = crash, cell.why = r.error;
  } else if (r.timed_out || r.cpu > limit) {
    cell.verdict = slow, cell.why = r.timed_out ? "killed at the time limit" : "used " + seconds_text(r.cpu) + " of CPU time";
  } else if (r.signal || r.status != 0 || r.over_memory || r.over_output) {
    cell.verdict = crash, cell.why = r.over_memory ? "over the memory limit" : r.over_files ? "over the limit of files" : r.over_output ? "over the output limit" : ending(r);
  } else {
    const int v = checked(b, dir, name, c, r.out, cell.why);
    cell.verdict = v == 42 ? 'A' : v == 43 ? wrong : '!';
    if (v != 42 && v != 43) cell.why = "the output validator failed: " + cell.why;
  }
  // A program in the task-file style fails here whatever its algorithm: say so.
  if (r.task_file && words(r.out).empty() && (cell.verdict == wrong || cell.verdict == crash))
    cell.why = "no standard output; it wrote " + name + ".out instead: a judge gives the input on standard input and takes "
               "the answer from standard output (" + cell.why + ")";
  return cell;
}

// The multiplier from the slowest accepted solution to the time limit: the
// format's key, or its default.
inline double multiplier_of(const std::string& yaml, bool legacy) {
  return std::strtod(yaml_value(yaml, legacy ? "time_multiplier" : "ac_to_time_limit", legacy ? "5" : "2").c_str(), nullptr);
}

// A verifier's own time limit: the slowest accepted solution's times the
// multiplier, rounded up to a whole second, and a second at least.
inline double verifier_limit(double slowest, double times) { return std::max(1.0, std::ceil(slowest * times)); }

inline int check_package(std::string dir, const Options& o) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  const std::string name = dir.substr(dir.rfind('/') + 1);
  const std::string yaml = read_or_throw(dir + "/problem.yaml");
  const std::string format = yaml_value(yaml, "problem_format_version", "legacy");
  if (format != "legacy" && format != "2025-09") throw Failure(dir + ": problem_format_version " + format + " is neither legacy nor 2025-09");
  const bool legacy = format == "legacy";
  double limit = time_limit_of(dir, yaml, legacy);
  const long long memory = std::atoll(yaml_value(yaml, "memory", "2048").c_str()), output = std::atoll(yaml_value(yaml, "output", "8").c_str());
  std::vector<std::string> faults = yaml_faults(yaml, legacy);
  for (const std::string& f : files_under(dir)) {
    for (const std::string& part : split(f, '/'))
      if (part.empty() || part.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-") != std::string::npos ||
          (part[0] == '-' || (part[0] == '.' && f != ".timelimit")))
        faults.push_back(f + ": a name that judges do not take");
    const std::string where = misplaced(f, legacy);
    if (!where.empty()) faults.push_back(f + ": " + where);
    if (!ends_with(f, ".pdf") && !ends_with(f, ".png") && !ends_with(f, ".jpg") && f.compare(0, 19, "data/invalid_input/") != 0) {
      const std::string why = text_fault(read_or_throw(dir + "/" + f));
      if (!why.empty()) faults.push_back(f + ": " + why);
    }
  }
  const Built b = build_all(dir, name, legacy, o, faults);
  if (!b.usable) {
    for (const std::string& f : faults) std::printf("package --check %s: %s\n", name.c_str(), f.c_str());
    return 1;
  }
  std::vector<std::string> cases;  // paths without .in, in the order a judge runs them
  for (const char* group : {"data/sample", "data/secret"})
    for (const std::string& f : files_under(dir + "/" + std::string(group)))
      if (ends_with(f, ".in")) cases.push_back(std::string(group) + "/" + f.substr(0, f.size() - 3));
  check_data(b, dir, name, cases, o, faults);
  identical_inputs(dir, cases, faults);
  // The time limit counts CPU time of the whole run, as a judge's does; the
  // runner ends a program blocked without using any.
  Limits lim;
  lim.memory = memory << 20;
  lim.output = output << 20;
  std::string how;
  const double times = multiplier_of(yaml, legacy);
  if (limit == 0) {  // a legacy judge's own: the slowest accepted solution times time_multiplier, up to a second
    std::vector<std::string> accepted;
    for (const std::string& s : b.subs)
      if (s.compare(0, 21, "submissions/accepted/") == 0) accepted.push_back(s);
    std::vector<double> cpu(accepted.size() * cases.size());
    lim.seconds = 60;
    parallel(o.jobs, cpu.size(), [&](size_t k) {
      cpu[k] = judged(b, dir, name, accepted[k / cases.size()], cases[k % cases.size()], lim, lim.seconds).cpu;
    });
    const double slowest = cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end());
    limit = verifier_limit(slowest, times);
    how = " (none given: the slowest accepted, " + seconds_text(slowest) + ", times " + number_text(times) + ", rounded up)";
  }
  lim.seconds = limit;
  std::vector<Cell> cells(b.subs.size() * cases.size());
  parallel(o.jobs, cells.size(), [&](size_t k) {
    cells[k] = judged(b, dir, name, b.subs[k / cases.size()], cases[k % cases.size()], lim, limit);
  });
  std::printf("package --check %s (%s): %zu cases, %zu submissions; time limit %s of CPU%s, memory %lld MiB\n", name.c_str(),
              format.c_str(), cases.size(), b.subs.size(), seconds_text(limit).c_str(), how.c_str(), memory);
  size_t width = 0;
  for (const std::string& s : b.subs) width = std::max(width, s.size() - 12);
  std::string numbers;
  for (size_t i = 0; i < cases.size(); i++) numbers += (char)('0' + (i + (cases[0].compare(0, 11, "data/sample") != 0)) % 10);
  std::printf("  %-*s %s  (columns: the cases in order, 0 the sample; A accepted, W wrong answer, T time limit, R run-time error)\n",
              (int)width, "", numbers.c_str());
  int broken = 0;
  double slowest_accepted = 0;
  for (size_t si = 0; si < b.subs.size(); si++) {
    const std::string s = b.subs[si].substr(12), folder = s.substr(0, s.find('/'));
    std::string row;
    double slowest = 0;
    for (size_t ci = 0; ci < cases.size(); ci++) {
      row += cells[si * cases.size() + ci].verdict;
      slowest = std::max(slowest, cells[si * cases.size() + ci].cpu);
    }
    const size_t first = row.find_first_not_of('A');
    const std::string promise = broken_promise(folder, row, legacy);
    std::string note = first == std::string::npos ? "slowest " + seconds_text(slowest) + " of CPU"
                                                  : "first rejected by " + cases[first].substr(cases[first].rfind('/') + 1) + ": " +
                                                        cells[si * cases.size() + first].why;
    if (!promise.empty()) broken++, note = "BROKEN PROMISE: " + promise + "; " + note;
    std::printf("  %-*s %s  %s\n", (int)width, s.c_str(), row.c_str(), note.c_str());
    if (folder == "accepted") slowest_accepted = std::max(slowest_accepted, slowest);
  }
  // A note, not a promise: it rests on this machine's speed.
  std::printf("  the limit a verifier would set here: the slowest accepted, %s, times %s, rounded up: %s%s\n",
              seconds_text(slowest_accepted).c_str(), number_text(times).c_str(),
              seconds_text(verifier_limit(slowest_accepted, times)).c_str(),
              verifier_limit(slowest_accepted, times) == limit ? ", the package's" : (", not the package's " + seconds_text(limit)).c_str());
  for (const std::string& f : faults) std::printf("  fault: %s\n", f.c_str());
  const bool ok = broken == 0 && faults.empty();
  std::printf("package --check %s: %s\n", name.c_str(),
              ok ? "every promise kept" : (validate::plural(broken, "broken promise") + ", " + validate::plural((long long)faults.size(), "fault")).c_str());
  return ok ? 0 : 1;
}

}  // namespace kit
