// A task's manifest, NAME/package.txt: everything its problem package is
// made of (title, uuid, credits, limits, the sample, the secret cases with
// what each is for, the solutions with their verdicts), read once here for
// package and row by row by CMake for the solutions' builds and tests.
//
// A row is one line; # begins a comment line. A row whose first field is one
// word is a secret case, NAME | SOURCE | WHAT IT IS FOR, SOURCE being
// gen SEED KEY=VALUE... (the task's generator, form=plain unless given),
// file PATH (from the root of the sources) or text BYTES (\n a line end).
// The other rows begin with a keyword:
//   title TEXT, uuid UUID, author TEXT, license NAME, rights-owner TEXT
//   time-limit SECONDS, memory MIB, output MIB, time-multiplier FACTOR
//   sample NAME | SOURCE | WHAT IT IS FOR
//   solution NAME STYLE VERDICT [OPTION...] [| sanitized OPTION...]
//   leave-out SOLUTION | WHY
// STYLE is stdio or files; VERDICT is accepted or a kind of failure as
// stress names it; OPTIONs are the stress options of the solution's test,
// those after "sanitized" for the sanitizer build only.
#pragma once

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "errors.hpp"
#include "kinds.hpp"
#include "mains.hpp"
#include "task.hpp"

namespace kit {

inline std::string read_or_throw(const std::string& path) {
  std::string s;
  if (!slurp(path, s)) throw Failure("cannot read " + path + ": " + std::strerror(errno));
  return s;
}

inline std::vector<std::string> split(const std::string& s, char by) {
  std::vector<std::string> parts;
  for (size_t at = 0;;) {
    const size_t end = s.find(by, at);
    parts.push_back(s.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) return parts;
    at = end + 1;
  }
}

inline std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

inline std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> w;
  for (const std::string& p : split(s, ' '))
    if (!trimmed(p).empty()) w.push_back(trimmed(p));
  return w;
}

// \n and \\ in a case written out in a row.
inline std::string unescaped(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); i++)
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) r += s[++i] == 'n' ? '\n' : '\\';
    else r += s[i];
  return r;
}

struct Case {
  std::string name, source, desc;  // name with its number, 01-...
  std::string input;
};

struct Solution {
  std::string name, style, verdict;  // verdict: accepted or a kind's name
  std::string folder;                // under submissions/
  std::string left_out;              // why it is not in the package, or empty
};

struct Manifest {
  std::string task, path;
  std::string title, uuid, author, license, rights_owner;
  double time_limit = 0, time_multiplier = 5;
  long long memory_mib = 0, output_mib = 0;
  std::vector<Case> samples, secret;
  std::vector<Solution> solutions;  // our program first, accepted
};

// The input a case's SOURCE gives, with the task's generator where it is one.
inline std::string case_input(const Task& t, const std::string& root, const std::string& source) {
  const std::vector<std::string> w = words(source);
  if (w.size() >= 2 && w[0] == "gen") {
    Params p;
    p.set("form", "plain");
    unsigned long long seed;
    if (!seed_arg(w[1].c_str(), seed)) throw Usage("no seed: " + w[1]);
    for (size_t k = 2; k < w.size(); k++) {
      const size_t eq = w[k].find('=');
      if (eq == std::string::npos || eq == 0) throw Usage(w[k] + " is no KEY=VALUE");
      p.set(w[k].substr(0, eq), w[k].substr(eq + 1));
    }
    check_keys(t, p);
    p.seed = seed;
    Rng rng(seed);
    return t.gen(rng, p);
  }
  if (w.size() == 2 && w[0] == "file") return read_or_throw(root + "/" + w[1]);
  if (source.compare(0, 5, "text ") == 0) return unescaped(trimmed(source.substr(5)));
  throw Usage("SOURCE is gen SEED KEY=VALUE..., file PATH or text BYTES");
}

inline double number_or_throw(const std::string& v, double lo, double hi) {
  char* end = nullptr;
  const double d = std::strtod(v.c_str(), &end);
  if (v.empty() || *end || !(d >= lo && d <= hi)) throw Usage("want a number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " + v);
  return d;
}

// One row that begins with a keyword, into M.
inline void keyword_row(Manifest& m, const std::string& line, const std::vector<std::string>& fields) {
  const std::vector<std::string> head = words(fields[0]);
  const std::string& key = head[0];
  const std::string rest = trimmed(fields[0].substr(key.size()));
  std::map<std::string, std::string*> texts = {
      {"title", &m.title}, {"uuid", &m.uuid}, {"author", &m.author}, {"license", &m.license}, {"rights-owner", &m.rights_owner}};
  if (texts.count(key)) {
    if (fields.size() != 1 || rest.empty()) throw Usage("want " + key + " TEXT");
    *texts[key] = rest;
  } else if (key == "time-limit" || key == "memory" || key == "output" || key == "time-multiplier") {
    if (fields.size() != 1 || head.size() != 2) throw Usage("want " + key + " NUMBER");
    // a multiplier below 1 would make the limit tighter than the slowest accepted solution
    const double v = number_or_throw(head[1], key == "time-limit" ? 0.1 : 1, 1 << 20);
    if (key == "time-limit") m.time_limit = v;
    else if (key == "time-multiplier") m.time_multiplier = v;
    else (key == "memory" ? m.memory_mib : m.output_mib) = (long long)v;
  } else if (key == "sample") {
    if (fields.size() != 3 || head.size() != 2) throw Usage("want sample NAME | SOURCE | WHAT IT IS FOR");
    m.samples.push_back({head[1], trimmed(fields[1]), trimmed(fields[2]), ""});
  } else if (key == "solution") {
    if (head.size() < 4) throw Usage("want solution NAME STYLE VERDICT [OPTION...] [| sanitized OPTION...]");
    Solution s{head[1], head[2], head[3], "", ""};
    Kind k;
    if (s.style != "stdio" && s.style != "files") throw Usage("a solution's style is stdio or files, not " + s.style);
    if (s.verdict == "accepted") s.folder = "accepted";
    else if (kind_named(s.verdict, k)) s.folder = info(k).folder;
    else throw Usage("a verdict is accepted or a kind of failure, not " + s.verdict);
    for (size_t i = 1; i < fields.size(); i++)
      if (words(fields[i]).empty() || words(fields[i])[0] != "sanitized") throw Usage("after a solution's row, want | sanitized OPTION...");
    m.solutions.push_back(s);
  } else if (key == "leave-out") {
    if (fields.size() != 2 || head.size() != 2) throw Usage("want leave-out SOLUTION | WHY");
    for (Solution& s : m.solutions)
      if (s.name == head[1]) s.left_out = trimmed(fields[1]);
    bool found = false;
    for (const Solution& s : m.solutions) found |= s.name == head[1];
    if (!found) throw Usage("no solution row for " + head[1] + " above");
  } else {
    throw Usage("no such row: " + line);
  }
}

// NAME/package.txt under ROOT, its cases' inputs made.
inline Manifest read_manifest(const std::string& root, const Task& t) {
  Manifest m;
  m.task = t.name, m.path = root + "/" + t.name + "/package.txt";
  m.solutions.push_back({t.name, "files", "accepted", "accepted", ""});
  const std::vector<std::string> lines = split(read_or_throw(m.path), '\n');
  for (size_t i = 0; i < lines.size(); i++) {
    const std::string line = trimmed(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    const std::string where = m.path + ":" + std::to_string(i + 1) + ": ";
    const std::vector<std::string> f = split(line, '|');
    try {
      if (words(f[0]).size() > 1 || f.size() == 1) {
        keyword_row(m, line, f);
        continue;
      }
      if (f.size() != 3) throw Usage("want NAME | SOURCE | WHAT IT IS FOR");
      Case c{trimmed(f[0]), trimmed(f[1]), trimmed(f[2]), ""};
      if (c.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos)
        throw Usage("a case's name is lower-case letters, digits and -");
      m.secret.push_back(c);
    } catch (const Usage& u) {
      throw Usage(where + u.what());
    }
  }
  for (const char* missing : {m.title.empty() ? "title" : "", m.uuid.empty() ? "uuid" : "", m.license.empty() ? "license" : "",
                              m.time_limit <= 0 ? "time-limit" : "", m.memory_mib <= 0 ? "memory" : "",
                              m.output_mib <= 0 ? "output" : "", m.samples.empty() ? "sample" : ""})
    if (*missing) throw Usage(m.path + ": no " + std::string(missing) + " row");
  for (std::vector<Case>* group : {&m.samples, &m.secret})
    for (size_t i = 0; i < group->size(); i++) {
      Case& c = (*group)[i];
      char num[32];
      std::snprintf(num, sizeof num, "%02zu-", i + 1);
      c.name = num + c.name;
      try {
        c.input = case_input(t, root, c.source);
      } catch (const Usage& u) {
        throw Usage(m.path + ": case " + c.name + ": " + u.what());
      }
    }
  return m;
}

}  // namespace kit
