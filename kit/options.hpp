// A stress run's configuration and its options, each once in one table: its
// name, its value, its help, the field it sets, and how the command that
// replays a case gives it. The parser, the help and the replay all read the
// table, so an option cannot be parsed and then left out of a replay.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "errors.hpp"
#include "files.hpp"
#include "judge.hpp"
#include "kinds.hpp"
#include "task.hpp"
#include "text.hpp"

namespace kit {

struct Config : Judging {
  unsigned long long seeds = 10000, first = 1, step = 1;
  bool seeds_given = false;  // --time alone runs as many seeds as the time allows
  double time = 0;           // seconds for the whole search; 0: no limit
  double shrink_time = 60;
  int jobs = 1;
  std::vector<std::string> input_files;  // --input: these instead of generated inputs
  std::string save;
  Kind expect = Kind::NONE;  // --expect: the kind of failure a test wants found
  Params params;
};

struct Option {
  const char* name;
  const char* value;  // the value's name in the help; nullptr for a flag
  std::string help;   // its lines after the first are indented in the help
  void (*set)(Config&, const std::string& value);
  // The option as a replay gives it, empty at its default; nullptr when a
  // replay leaves it out, as it does not change how a case is judged.
  std::string (*replay)(const Config&);
};

// VALUE of OPT as a number from LO to HI.
inline double number(const char* opt, const std::string& value, double lo, double hi) {
  char* end;
  const double d = std::strtod(value.c_str(), &end);
  if (value.empty() || *end || !(d >= lo && d <= hi))
    throw Usage(std::string(opt) + " " + value + ": want a number from " + std::to_string((long long)lo) + " to " +
                std::to_string((long long)hi));
  return d;
}

inline std::vector<int> pad_list(const std::string& v) {
  std::vector<int> pads;
  for (size_t at = 0; at <= v.size();) {
    size_t end = v.find(',', at);
    if (end == std::string::npos) end = v.size();
    const std::string n = v.substr(at, end - at);
    if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || n.size() > 7)
      throw Usage("--pad " + v + ": want numbers of spaces, such as 0,65535");
    pads.push_back(std::stoi(n));
    at = end + 1;
  }
  return pads;
}

// The kinds' names, a line break before one that would pass WIDTH on its line.
inline std::string kind_names(size_t width) {
  std::string s;
  size_t line = 0;
  for (const KindInfo& k : kinds) {
    const size_t n = std::strlen(k.name);
    if (line > 0 && line + 1 + n > width) s += "\n", line = 0;
    else if (line > 0) s += " ", line++;
    s += k.name, line += n;
  }
  return s;
}

// A limit in MiB, as its option gives it, when it differs from the default.
inline std::string mib_option(const char* opt, long long bytes, long long default_bytes) {
  return bytes == default_bytes ? "" : std::string(" ") + opt + " " + std::to_string(bytes >> 20);
}

inline const std::vector<Option>& options() {
  static const std::vector<Option> table = {
      {"--stdio", nullptr,
       "COMMAND reads standard input and writes standard output; by default it runs in\n"
       "a fresh folder holding TASK.in and must write TASK.out there, as a judge runs ours",
       [](Config& c, const std::string&) { c.stdio = true; },
       [](const Config& c) { return std::string(c.stdio ? " --stdio" : ""); }},
      {"--exact", nullptr, "compare the answers as text (icebergs: our digits, not within 1e-6)",
       [](Config& c, const std::string&) { c.exact = true; },
       [](const Config& c) { return std::string(c.exact ? " --exact" : ""); }},
      {"--bytes", nullptr,
       "compare output file, exit status and standard error byte for byte, and hold\n"
       "both programs to our exit contract (one build against another)",
       [](Config& c, const std::string&) { c.mode = Mode::BYTES; },
       [](const Config& c) { return std::string(c.mode == Mode::BYTES ? " --bytes" : ""); }},
      {"--validate", nullptr,
       "COMMAND is a validator, run as COMMAND ARGS FILE: its verdict (exit 0 valid,\n"
       "1 invalid) must match the task's contract; no reference runs",
       [](Config& c, const std::string&) { c.mode = Mode::VALIDATE; },
       [](const Config& c) { return std::string(c.mode == Mode::VALIDATE ? " --validate" : ""); }},
      {"--reference", "PROG", "the reference, with no arguments (default: our program, TASK beside stress)",
       [](Config& c, const std::string& v) { c.reference = {program_path(v)}, c.reference_given = true; },
       [](const Config& c) { return c.reference_given ? " --reference " + command_line(c.reference) : ""; }},
      {"--seeds", "N", "how many cases (10000)",
       [](Config& c, const std::string& v) {
         c.seeds = (unsigned long long)number("--seeds", v, 1, 1e15), c.seeds_given = true;
       },
       nullptr},
      {"--first", "SEED", "the first seed (1)",
       [](Config& c, const std::string& v) { c.first = (unsigned long long)number("--first", v, 0, 1e18); }, nullptr},
      {"--step", "K", "every K-th seed from the first (1)",
       [](Config& c, const std::string& v) { c.step = (unsigned long long)number("--step", v, 1, 1e15); }, nullptr},
      {"--time", "SECONDS",
       "how long to run: alone, as many cases as fit in that time; with --seeds,\n"
       "whichever ends first (the case under way finishes, then shrinking follows)",
       [](Config& c, const std::string& v) { c.time = number("--time", v, 0.001, 1e9); }, nullptr},
      {"--jobs", "J", "cases run side by side (default: the CPUs this process may run on)",
       [](Config& c, const std::string& v) { c.jobs = (int)number("--jobs", v, 1, 1024); }, nullptr},
      {"--time-limit", "S", "CPU time of a run, all its processes (the judge's limit of TASK, 1 or 2; wall time stops it at 2 S + 1)",
       [](Config& c, const std::string& v) { c.lim.seconds = number("--time-limit", v, 0.001, 1e6); },
       [](const Config& c) {
         char t[40];
         std::snprintf(t, sizeof t, " --time-limit %g", c.lim.seconds);
         return std::string(c.lim.seconds != c.task->time_limit ? t : "");
       }},
      {"--memory-limit", "MIB", "memory a run may take, summed over its processes (2048)",
       [](Config& c, const std::string& v) { c.lim.memory = (long long)number("--memory-limit", v, 1, 1 << 24) << 20; },
       [](const Config& c) { return mib_option("--memory-limit", c.lim.memory, Limits().memory); }},
      {"--output-limit", "MIB", "output a run may write, all its files and streams together (64)",
       [](Config& c, const std::string& v) { c.lim.output = (long long)number("--output-limit", v, 1, 1 << 20) << 20; },
       [](const Config& c) { return mib_option("--output-limit", c.lim.output, Limits().output); }},
      {"--files-limit", "N", "files and folders a run may make in its folder, and in each of its /tmp,\n"
       "/var/tmp and /dev/shm (1000)",
       [](Config& c, const std::string& v) { c.lim.files = (long long)number("--files-limit", v, 1, 1 << 24); },
       [](const Config& c) {
         return c.lim.files == Limits().files ? std::string() : " --files-limit " + std::to_string(c.lim.files);
       }},
      {"--stack-limit", "MIB", "the stack of a run (64, a judge's stack)",
       [](Config& c, const std::string& v) { c.lim.stack = (long long)number("--stack-limit", v, 1, 1 << 20) << 20; },
       [](const Config& c) { return mib_option("--stack-limit", c.lim.stack, Limits().stack); }},
      {"--input", "FILE", "run this input instead of generated ones (may be repeated)",
       [](Config& c, const std::string& v) { c.input_files.push_back(v); }, nullptr},
      {"--pad", "N,N,...", "also run each input behind N spaces",
       [](Config& c, const std::string& v) { c.pads = pad_list(v); },
       [](const Config& c) {
         std::string s;
         for (size_t i = 0; i < c.pads.size(); i++) s += (i ? "," : " --pad ") + std::to_string(c.pads[i]);
         return c.pads.size() == 1 && c.pads[0] == 0 ? std::string() : s;
       }},
      {"--save", "FILE",
       "where the shrunk input goes (default TASK-PROGRAM-seed-SEED.in here, numbered\n"
       "when that is taken; with --input FILE.in, FILE.shrunk.in beside it)",
       [](Config& c, const std::string& v) { c.save = v; }, nullptr},
      {"--shrink-time", "S", "how long shrinking may take (60)",
       [](Config& c, const std::string& v) { c.shrink_time = number("--shrink-time", v, 0, 1e6); }, nullptr},
      {"--expect", "KIND",
       "for tests: exit 0 when a failure of KIND is found, 1 otherwise; KIND is one of\n" + kind_names(78),
       [](Config& c, const std::string& v) {
         if (!kind_named(v, c.expect)) throw Usage("--expect " + v + ": no such kind");
       },
       nullptr},
  };
  return table;
}

inline const Option* option_named(const std::string& name) {
  for (const Option& o : options())
    if (name == o.name) return &o;
  return nullptr;
}

// The options of the help, one entry each, its later lines indented under the first.
inline std::string options_help() {
  std::string s;
  for (const Option& o : options()) {
    std::string head = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
    head.resize(std::max<size_t>(head.size() + 1, 22), ' ');
    std::string help = o.help;
    for (size_t at = 0; (at = help.find('\n', at)) != std::string::npos; at += 23) help.insert(at + 1, 22, ' ');
    s += head + help + "\n";
  }
  return s;
}

// The options that decide how a case is judged, for the command that replays one.
inline std::string replay_options(const Config& c) {
  std::string s;
  for (const Option& o : options())
    if (o.replay) s += o.replay(c);
  for (const auto& e : c.params.all()) s += " " + quoted(e.first + "=" + e.second);
  return s;
}

}  // namespace kit
