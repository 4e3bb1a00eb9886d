// What a stress run prints, to be read once: the failure found and where, the
// input shrunk and both answers on it, the end of a long standard error (where
// an interpreter names its error), the counterexample saved under a name no
// later run takes, and the commands that replay it.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "files.hpp"
#include "judge.hpp"
#include "offsets.hpp"
#include "options.hpp"
#include "text.hpp"

namespace kit {

// A failing case the search found: its index among the cases, its input, how
// it failed and the size cap it was drawn under (0 for a file).
struct Found {
  unsigned long long index;
  std::string input;
  Outcome outcome;
  long long cap;
};

// Lines of TEXT, each behind a bar, control bytes escaped; a long line is cut
// with the count of what is left of it, and the lines past MAX_LINES counted.
inline void show_lines(const std::string& text, int max_lines = 20) {
  size_t at = 0;
  int lines = 0;
  while (at < text.size() && lines < max_lines) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    size_t left;
    const std::string line = spelled(text.substr(at, end - at), 160, left);
    std::printf("    | %s%s\n", line.c_str(), left_out(left).c_str());
    at = end + 1, lines++;
  }
  if (at < text.size()) {
    const long long more = std::count(text.begin() + (long)at, text.end(), '\n') + (text.back() != '\n');
    std::printf("    | ... %zu more bytes in %lld more lines\n", text.size() - at, more);
  }
}

inline void show_input(const std::string& text) {
  show_lines(text);
  if (!text.empty() && text.back() != '\n') std::printf("    (no line end at the end)\n");
}

// A run's standard error: on one line when short, else its last lines, where
// an interpreter names its error.
inline void show_err(const Run& r) {
  if (r.err.empty()) return;
  if (r.err_size <= 200) return (void)std::printf("           its standard error: %s\n", escaped(r.err, 200).c_str());
  const int lines = 6;
  size_t from = r.err.size();
  if (from && r.err[from - 1] == '\n') from--;
  for (int k = 0; k < lines && from > 0; k++) {
    const size_t nl = r.err.rfind('\n', from - 1);
    from = nl == std::string::npos ? 0 : nl;
  }
  if (from > 0) from++;  // past the line end before the first line shown
  std::printf("           its standard error, the last lines of %zu bytes:\n", r.err_size);
  show_lines(r.err.substr(from), lines);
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

// A program's name as a part of a file name: its last path part, in letters,
// digits and . _ - alone.
inline std::string name_part(const std::string& path) {
  std::string s = path.substr(path.rfind('/') + 1);
  for (char& ch : s)
    if (!std::isalnum((unsigned char)ch) && ch != '.' && ch != '_' && ch != '-') ch = '_';
  return s.empty() ? "program" : s;
}

// STEM.in, or STEM-2.in, STEM-3.in... when it is taken: a counterexample
// saved by an earlier run is never overwritten.
inline std::string free_name(const std::string& stem) {
  struct stat st;
  std::string name = stem + ".in";
  for (int k = 2; lstat(name.c_str(), &st) == 0; k++) name = stem + "-" + std::to_string(k) + ".in";
  return name;
}

// Where the shrunk input goes: --save, or beside the --input file replayed,
// or TASK-PROGRAM-seed-SEED.in here.
inline std::string save_path(const Config& c, const Found& f, unsigned long long seed) {
  if (!c.save.empty()) return c.save;
  if (!c.input_files.empty()) {
    std::string stem = c.input_files[f.index];
    if (stem.size() > 3 && stem.compare(stem.size() - 3, 3, ".in") == 0) stem.resize(stem.size() - 3);
    return free_name(stem + ".shrunk");
  }
  return free_name(c.task->name + "-" + name_part(c.command[0]) + "-seed-" + std::to_string(seed));
}

inline void report_header(const Config& c, const Found& f, unsigned long long done, double took, unsigned long long seed) {
  const std::string where = c.input_files.empty() ? "seed " + std::to_string(seed) : c.input_files[f.index];
  const Outcome& o = f.outcome;
  std::printf("stress %s: %s after %llu cases (%s)\n", c.task->name.c_str(), o.reference_side ? "the reference failed" : "FAIL",
              done, seconds_text(took).c_str());
  std::printf("%s%s: %s: %s\n", where.c_str(), o.pad ? (", behind " + std::to_string(o.pad) + " spaces").c_str() : "",
              name_of(o.kind), o.why.c_str());
}

// Both runs on the shrunk input.
inline void report_runs(const Config& c, const Outcome& last) {
  if (c.mode != Mode::VALIDATE) {
    const std::string ref = c.reference_given ? command_line(c.reference) : c.task->name + " (ours)";
    const Run& e = last.expected;
    std::printf("  %-8s %s: %s, %s\n", "expected", ref.c_str(),
                e.has_out ? escaped(e.out, 200, e.out_size).c_str() : "(no output)", ending(e).c_str());
    show_err(e);
  }
  const Run& fr = last.found;
  const std::string subject = command_line(c.command);
  if (!fr.started) return (void)std::printf("  %-8s %s: not judged, as the reference failed\n", "found", subject.c_str());
  std::printf("  %-8s %s: %s, %s\n", "found", subject.c_str(),
              c.mode == Mode::VALIDATE ? escaped(fr.std_out, 300).c_str()
              : fr.has_out             ? escaped(fr.out, 200, fr.out_size).c_str()
                                       : "(no output)",
              ending(fr).c_str());
  show_err(fr);
}

// Saves the shrunk input and prints the commands that replay its seed and the file.
inline void report_replay(const Config& c, const Found& f, unsigned long long seed, const std::string& shrunk) {
  const std::string save = save_path(c, f, seed), opts = replay_options(c), subject = command_line(c.command);
  const bool saved = spit(save, shrunk);
  const char* task = c.task->name.c_str();
  std::printf("  shrunk input %s %s\n", saved ? "saved to" : "could not be saved to", save.c_str());
  if (c.input_files.empty())
    std::printf("  replay: stress %s%s --first %llu --seeds 1 -- %s\n", task, opts.c_str(), seed, subject.c_str());
  if (saved)
    std::printf("  replay the shrunk input: stress %s%s --input %s -- %s\n", task, opts.c_str(), quoted(save).c_str(),
                subject.c_str());
}

// The closing line and the exit status of a failure found.
inline int report_verdict(const Config& c, const Found& f) {
  if (f.outcome.reference_side) return 2;  // nothing is known of the program
  if (c.expect == Kind::NONE) return 1;
  const bool met = f.outcome.kind == c.expect;
  std::printf("stress %s: %s%s%s\n", c.task->name.c_str(), met ? "found the expected " : "expected ", name_of(c.expect),
              met ? "" : ", found something else");
  return met ? 0 : 1;
}

// A run with no failure: its figures, and its exit status.
inline int report_pass(const Config& c, unsigned long long done, double took) {
  std::printf("stress %s: %llu cases, no difference (%s, %.0f a second)\n", c.task->name.c_str(), done,
              seconds_text(took).c_str(), done / std::max(took, 1e-9));
  if (c.expect == Kind::NONE) return 0;
  std::printf("stress %s: expected a failure of kind %s, found none\n", c.task->name.c_str(), name_of(c.expect));
  return 1;
}

}  // namespace kit
