// A task as a problem package that judges import (the legacy package
// format): written from the task's folder (package_main), and checked as a
// judge would check it (check_package). Its secret cases come from one list
// per task, NAME/package.txt; its submissions from the add_solution rows of
// NAME/CMakeLists.txt, so that a new solution comes in with its row. Every
// program runs through the kit's runner. Writing the four packages takes
// well under a second; checking them, which builds some forty programs and
// lets the slow ones run out their limits, about half a minute on two cores.
// Checked by tests/package (the same bytes twice, the validators in the
// judge's interface, broken promises named) and by the CI leg that checks
// all four (tests/package/check-all).
#pragma once

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "stress.hpp"
#include "validate.hpp"
#include "zip.hpp"

namespace kit {

// What the package says of a task beyond the kit's description.
struct Problem {
  const Task* task;
  std::string title;
  std::string uuid;  // fixed for the problem's life
};

const char project_name[] = "the batch solvers project";
const long long zip_limit = 32LL << 20;
const int memory_mib = 1024, output_mib = 8;

inline std::string read_or_throw(const std::string& path) {
  std::string s;
  if (!slurp(path, s)) throw Usage("cannot read " + path + ": " + std::strerror(errno));
  return s;
}

inline void make_dirs(const std::string& path) {
  for (size_t at = 1; at <= path.size(); at++)
    if (at == path.size() || path[at] == '/') {
      const std::string d = path.substr(0, at);
      if (mkdir(d.c_str(), 0755) != 0 && errno != EEXIST) throw Usage("cannot make " + d + ": " + std::strerror(errno));
    }
}

inline void write_or_throw(const std::string& path, const std::string& bytes) {
  make_dirs(path.substr(0, path.rfind('/')));
  if (!spit(path, bytes)) throw Usage("cannot write " + path + ": " + std::strerror(errno));
}

// The files under ROOT, as paths relative to it, in byte order; links are not followed.
inline std::vector<std::string> files_under(const std::string& root, const std::string& below = "") {
  std::vector<std::string> out;
  DIR* d = opendir((root + (below.empty() ? "" : "/" + below)).c_str());
  if (!d) return out;
  std::vector<std::string> names;
  while (const dirent* e = readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
  closedir(d);
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    const std::string rel = below.empty() ? n : below + "/" + n;
    struct stat st;
    if (lstat((root + "/" + rel).c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      for (const std::string& f : files_under(root, rel)) out.push_back(f);
    } else if (S_ISREG(st.st_mode)) {
      out.push_back(rel);
    }
  }
  return out;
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

// A source with its own headers (#include "...") put in place, each once, so
// that a judge builds it as the one file it then is.
inline std::string amalgamated(const std::string& path, std::set<std::string>& seen, bool nested = false) {
  char real[PATH_MAX];
  if (!realpath(path.c_str(), real)) throw Usage("cannot find " + path + ": " + std::strerror(errno));
  if (!seen.insert(real).second) return "";
  const std::string dir = path.substr(0, path.rfind('/') + 1);
  std::string out;
  for (const std::string& line : split(read_or_throw(path), '\n')) {
    const std::string t = trimmed(line);
    if (nested && t == "#pragma once") continue;
    if (t.compare(0, 10, "#include \"") == 0 && t.find('"', 10) != std::string::npos) {
      out += amalgamated(dir + t.substr(10, t.find('"', 10) - 10), seen, true);
      continue;
    }
    out += line + "\n";
  }
  if (!out.empty()) out.pop_back();  // the last piece of split() follows the file's final line end
  return out;
}

// Put before a source that reads NAME.in and writes NAME.out: the judge gives
// the input on standard input and takes standard output, so its binding of
// the task files to the standard streams becomes a no-op that yields the
// stream.
inline const char stdio_prelude[] =
    "// Built for a judge, which gives the input on standard input and takes the answer from standard\n"
    "// output: the binding of the task files to the standard streams below yields the stream unchanged.\n"
    "#include <cstdio>\n"
    "#define freopen(path, mode, stream) (stream)\n";

struct Case {
  std::string name, source, desc;
  std::string input;
};

struct Solution {
  std::string name, style, kind, folder;
};

// A task's list: its secret cases and the solutions left out, with why.
struct Plan {
  std::vector<Case> cases;
  std::map<std::string, std::string> left_out;
};

// \n and \\ in a case written out in the list.
inline std::string unescaped(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); i++)
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) r += s[++i] == 'n' ? '\n' : '\\';
    else r += s[i];
  return r;
}

// NAME/package.txt: a case a line, NAME | SOURCE | WHAT IT IS FOR, where
// SOURCE is gen SEED KEY=VALUE... (the task's generator, form=plain unless
// given), file PATH (from the checkout's root) or text BYTES (\n a line end);
// or leave-out SOLUTION | WHY. # begins a comment line.
inline Plan read_plan(const std::string& root, const Problem& pr) {
  const Task& t = *pr.task;
  const std::string list = root + "/" + t.name + "/package.txt";
  Plan plan;
  int number = 0;
  const std::vector<std::string> lines = split(read_or_throw(list), '\n');
  for (size_t i = 0; i < lines.size(); i++) {
    const std::string line = trimmed(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    const std::string where = list + ":" + std::to_string(i + 1) + ": ";
    const std::vector<std::string> f = split(line, '|');
    if (line.compare(0, 10, "leave-out ") == 0) {
      if (f.size() != 2) throw Usage(where + "want leave-out SOLUTION | WHY");
      plan.left_out[trimmed(f[0].substr(10))] = trimmed(f[1]);
      continue;
    }
    if (f.size() != 3) throw Usage(where + "want NAME | SOURCE | WHAT IT IS FOR");
    Case c;
    char num[16];
    std::snprintf(num, sizeof num, "%02d-", ++number);
    c.name = num + trimmed(f[0]), c.source = trimmed(f[1]), c.desc = trimmed(f[2]);
    if (c.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos)
      throw Usage(where + "a case's name is lower-case letters, digits and -");
    const std::vector<std::string> w = words(c.source);
    if (w.size() >= 2 && w[0] == "gen") {
      Params p;
      p.set("form", "plain");
      unsigned long long seed;
      if (!seed_arg(w[1].c_str(), seed)) throw Usage(where + "no seed: " + w[1]);
      for (size_t k = 2; k < w.size(); k++) {
        const size_t eq = w[k].find('=');
        if (eq == std::string::npos || eq == 0) throw Usage(where + w[k] + " is no KEY=VALUE");
        p.set(w[k].substr(0, eq), w[k].substr(eq + 1));
      }
      try {
        check_keys(t, p);
        p.seed = seed;
        Rng rng(seed);
        c.input = t.gen(rng, p);
      } catch (const Usage& u) {
        throw Usage(where + u.what());
      }
    } else if (w.size() == 2 && w[0] == "file") {
      c.input = read_or_throw(root + "/" + w[1]);
    } else if (c.source.compare(0, 5, "text ") == 0) {
      c.input = unescaped(trimmed(c.source.substr(5)));
    } else {
      throw Usage(where + "SOURCE is gen SEED KEY=VALUE..., file PATH or text BYTES");
    }
    plan.cases.push_back(c);
  }
  return plan;
}

// The judge's folder for a kind of failure the stress tool finds, or empty
// when a judge has no such verdict.
inline std::string folder_of(const std::string& kind) {
  if (kind == "wrong-answer" || kind == "presentation-error") return "wrong_answer";
  if (kind == "time-out") return "time_limit_exceeded";
  if (kind == "crash" || kind == "exit-status" || kind == "memory-limit") return "run_time_error";
  return "";
}

// The add_solution rows of NAME/CMakeLists.txt: add_solution(TASK NAME STYLE [KIND] ...).
inline std::vector<Solution> solutions(const std::string& root, const Task& t) {
  std::vector<Solution> out;
  for (const std::string& line : split(read_or_throw(root + "/" + t.name + "/CMakeLists.txt"), '\n')) {
    const std::string l = trimmed(line);
    if (l.compare(0, 13, "add_solution(") != 0) continue;
    const std::vector<std::string> w = words(l.substr(13, l.find(')') - 13));
    if (w.size() < 3 || w[0] != t.name) continue;
    Solution s{w[1], w[2], w.size() > 3 ? w[3] : "", ""};
    s.folder = s.name.compare(0, 6, "wrong_") == 0 ? folder_of(s.kind) : "accepted";
    out.push_back(s);
  }
  return out;
}

inline std::string seconds_yaml(double s) {
  char t[32];
  std::snprintf(t, sizeof t, "%g", s);
  return t;
}

inline std::string problem_yaml(const Problem& pr) {
  return "problem_format_version: legacy\n"
         "type: pass-fail\n"
         "name: " + pr.title + "\n"
         "uuid: " + pr.uuid + "\n"
         "author: " + project_name + "\n"
         "source: " + project_name + "\n"
         "license: cc0\n"
         "rights_owner: " + project_name + "\n"
         "limits:\n"
         "  time_limit: " + seconds_yaml(pr.task->time_limit) + "\n"
         "  memory: " + std::to_string(memory_mib) + "\n"
         "  output: " + std::to_string(output_mib) + "\n"
         "validation: custom\n";
}

inline bool have_program(const std::string& name) { return program_path(name).find('/') != std::string::npos; }

struct Options {
  std::string out = "packages", root;
  bool zip = false, pdf = false;
  int jobs = 1;
};

// Our answer to INPUT, from our program beside this tool, with a final line end.
inline std::string answer_of(const Task& t, const std::string& input) {
  const Run r = run({beside_self(t.name)}, t.name, input, Way{}, Limits{});
  if (!r.started) throw Usage(r.error);
  if (r.status != 0 || r.signal || r.timed_out || !r.has_out)
    throw Usage("our " + t.name + " failed on a case: " + ending(r) + " " + escaped(r.err));
  return r.out.empty() || r.out.back() == '\n' ? r.out : r.out + "\n";
}

// Why INPUT is no case of a judge's data, by our validator beside this tool in
// its strict mode (the canonical layout), or empty.
inline std::string not_canonical(const Task& t, const std::string& input) {
  Way w;
  w.how = Way::FILE_ARGUMENT, w.file = "case.in";
  const Run r = run({beside_self(t.name + "_validate"), "--strict"}, t.name, input, w, Limits{});
  if (!r.started) throw Usage(r.error);
  return r.status == 0 ? "" : r.std_out.empty() ? ending(r) + " " + escaped(r.err) : r.std_out;
}

// Writes DIR/NAME (and DIR/NAME.zip, DIR/NAME.pdf when asked for); a line that says what it holds.
inline void write_package(const Problem& pr, const Options& o) {
  const Task& t = *pr.task;
  const std::string root = o.root, dir = o.out + "/" + t.name;
  const Plan plan = read_plan(root, pr);
  remove_tree(dir);
  std::map<std::string, std::string> files;  // path in the package to bytes
  files["problem.yaml"] = problem_yaml(pr);
  const std::string statement = root + "/" + t.name + "/statement";
  const std::vector<std::string> pages = files_under(statement);
  for (const std::string& f : pages) files["problem_statement/" + f] = read_or_throw(statement + "/" + f);
  if (pages.empty()) std::fprintf(stderr, "package %s: no %s/statement/: problem_statement/ stays empty\n", t.name.c_str(), t.name.c_str());
  // The answers are our program's, one run a case, side by side.
  std::vector<Case> cases = plan.cases;
  Case example{"01-example", "examples/" + t.name + ".in", "the worked example", read_or_throw(root + "/examples/" + t.name + ".in")};
  cases.insert(cases.begin(), example);
  std::vector<std::string> answers(cases.size());
  std::vector<std::string> refused(cases.size());
  parallel(o.jobs, cases.size(), [&](size_t i) {
    refused[i] = not_canonical(t, cases[i].input);
    if (refused[i].empty()) answers[i] = answer_of(t, cases[i].input);
  });
  for (size_t i = 0; i < cases.size(); i++)
    if (!refused[i].empty()) throw Usage(t.name + " case " + cases[i].name + " (" + cases[i].source + ") is not in the canonical form:\n" + refused[i]);
  long long secret_bytes = 0;
  for (size_t i = 0; i < cases.size(); i++) {
    const std::string at = std::string(i == 0 ? "data/sample/" : "data/secret/") + cases[i].name;
    files[at + ".in"] = cases[i].input, files[at + ".ans"] = answers[i];
    files[at + ".desc"] = cases[i].desc + " (" + cases[i].source + ")\n";
    if (i > 0) secret_bytes += (long long)cases[i].input.size();
  }
  std::set<std::string> seen;
  files["input_validators/" + t.name + "_validate.cpp"] =
      "// The input validator of " + t.name + ", as a judge runs it: standard input, strict, exit status 42 or 43.\n"
      "#define VALIDATE_JUDGE 1\n" +
      amalgamated(root + "/" + t.name + "/validate.cpp", seen);
  seen.clear();
  files["output_validators/" + t.name + "_check.cpp"] =
      "// The output validator of " + t.name + ", as a judge runs it: INPUT ANSWER FEEDBACK_DIR < OUTPUT.\n"
      "#define KIT_JUDGE 1\n" +
      amalgamated(root + "/" + t.name + "/check.cpp", seen);
  files["submissions/accepted/" + t.name + ".cpp"] = stdio_prelude + read_or_throw(root + "/" + t.name + "/" + t.name + ".cpp");
  std::vector<std::string> out_notes;
  for (const Solution& s : solutions(root, t)) {
    const auto left = plan.left_out.find(s.name);
    if (left != plan.left_out.end()) {
      out_notes.push_back(s.name + ": " + left->second);
      continue;
    }
    if (s.folder.empty()) throw Usage(t.name + " " + s.name + ": a judge has no verdict for " + s.kind + "; leave it out in package.txt");
    const std::string src = read_or_throw(root + "/" + t.name + "/solutions/" + s.name + ".cpp");
    files["submissions/" + s.folder + "/" + s.name + ".cpp"] = (s.style == "files" ? stdio_prelude : "") + src;
  }
  for (const auto& f : files) write_or_throw(dir + "/" + f.first, f.second);
  std::string also;
  if (o.zip) {
    const std::string z = zip(files);
    if ((long long)z.size() > zip_limit)
      throw Usage(t.name + ".zip would hold " + std::to_string(z.size()) + " bytes, more than 32 MiB");
    write_or_throw(o.out + "/" + t.name + ".zip", z);
    also += ", " + t.name + ".zip " + std::to_string(z.size()) + " bytes";
  }
  if (o.pdf) {
    const std::string tex = statement + "/problem.en.tex", script = root + "/tools/statement-pdf";
    if (!have_program("pdflatex") || access(script.c_str(), X_OK) != 0 || access(tex.c_str(), R_OK) != 0) {
      std::fprintf(stderr, "package %s: no PDF: %s\n", t.name.c_str(),
                   !have_program("pdflatex") ? "pdflatex is not installed (Debian: texlive-latex-base)"
                   : access(script.c_str(), X_OK) != 0 ? ("no " + script).c_str()
                                                      : ("no " + tex).c_str());
    } else {
      Limits lim;
      lim.seconds = 300;
      Way w;
      w.how = Way::STDIO;
      const Run r = run({script, absolute(tex), absolute(o.out + "/" + t.name + ".pdf")}, t.name, "", w, lim);
      if (!r.started || r.status != 0 || r.signal || r.timed_out)
        throw Usage("statement-pdf failed on " + tex + ": " + (r.started ? ending(r) : r.error) + " " + escaped(r.err, 400));
      also += ", " + t.name + ".pdf";
    }
  }
  std::printf("package %s: %zu secret cases (%lld bytes of input), 1 sample, %zu submissions in %s%s\n", t.name.c_str(),
              plan.cases.size(), secret_bytes, [&] {
                size_t n = 0;
                for (const auto& f : files) n += f.first.compare(0, 12, "submissions/") == 0;
                return n;
              }(), dir.c_str(), also.c_str());
  for (const std::string& n : out_notes) std::printf("  left out %s\n", n.c_str());
}

// ---- The judge's run of a package ----

// The value of KEY: in problem.yaml (a top-level key or one under limits:), or FALLBACK.
inline std::string yaml_value(const std::string& yaml, const std::string& key, const std::string& fallback) {
  for (const std::string& line : split(yaml, '\n')) {
    const std::string t = trimmed(line);
    if (t.compare(0, key.size() + 1, key + ":") == 0) return trimmed(t.substr(key.size() + 1));
  }
  return fallback;
}

// The keys of problem.yaml that the format knows, at the top and under
// limits: (time_limit is DOMjudge's); a judge refuses any other.
inline std::string yaml_fault(const std::string& yaml) {
  static const std::set<std::string> top = {"problem_format_version", "type", "name", "uuid", "author", "source",
                                            "source_url", "license", "rights_owner", "limits", "validation",
                                            "validator_flags", "keywords"},
                                     limits = {"time_multiplier", "time_safety_margin", "memory", "output", "code",
                                               "compilation_time", "compilation_memory", "validation_time",
                                               "validation_memory", "validation_output", "time_limit"};
  bool in_limits = false;
  for (const std::string& line : split(yaml, '\n')) {
    if (line.empty()) continue;
    const bool nested = line[0] == ' ';
    const std::string key = trimmed(line.substr(0, line.find(':')));
    if (!nested) in_limits = key == "limits";
    if (line.find(':') == std::string::npos || !(nested ? in_limits && limits.count(key) : top.count(key)))
      return "problem.yaml: " + (nested ? "limits: " : std::string()) + "no such key " + key;
  }
  return "";
}

// What is wrong with a text file of a package by the format's rules, or empty.
inline std::string text_fault(const std::string& bytes) {
  if (bytes.compare(0, 3, "\xef\xbb\xbf") == 0) return "a byte order mark";
  if (bytes.find('\r') != std::string::npos) return "a CR";
  if (!bytes.empty() && bytes.back() != '\n') return "no final line end";
  for (size_t i = 0; i < bytes.size();) {  // UTF-8: a lead byte and its continuations
    const unsigned char c = (unsigned char)bytes[i];
    const size_t more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
    if (more == 9 || c == 0xc0 || c == 0xc1 || i + more >= bytes.size() + (more == 0)) return "bytes that are not UTF-8";
    for (size_t k = 1; k <= more; k++)
      if (((unsigned char)bytes[i + k] >> 6) != 2) return "bytes that are not UTF-8";
    i += more + 1;
  }
  return "";
}

// The changes a judge's verifier makes to a valid input to see that some
// validator refuses them, as names and the changed bytes.
inline std::vector<std::pair<std::string, std::string>> probes(const std::string& in) {
  std::vector<std::pair<std::string, std::string>> p;
  const size_t space = in.find(' '), end = in.find('\n');
  if (space != std::string::npos) p.push_back({"a doubled space", in.substr(0, space) + " " + in.substr(space)});
  if (end != std::string::npos) {
    p.push_back({"a space at a line's end", in.substr(0, end) + " " + in.substr(end)});
    p.push_back({"a doubled line end", in.substr(0, end) + "\n" + in.substr(end)});
    std::string crlf;
    for (char c : in) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    p.push_back({"CR LF line ends", crlf});
  }
  // On the first number without a minus sign: a leading zero and a + sign.
  for (size_t at = 0; at < in.size();) {
    if (in[at] != '-') {
      p.push_back({"a leading zero", in.substr(0, at) + "0" + in.substr(at)});
      p.push_back({"a + sign", in.substr(0, at) + "+" + in.substr(at)});
      break;
    }
    at = in.find_first_of(" \n", at);
    if (at == std::string::npos) break;
    at++;
  }
  return p;
}

// One submission's run on one case: A accepted, W wrong answer, T too slow, R
// a run-time error, ! the output validator failed (the judge's fault).
struct Cell {
  char verdict = '?';
  std::string why;
  double cpu = 0;
};

inline int check_package(std::string dir, const Options& o) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  const std::string name = dir.substr(dir.rfind('/') + 1);
  const std::string yaml = read_or_throw(dir + "/problem.yaml");
  const double limit = std::strtod(yaml_value(yaml, "time_limit", "1").c_str(), nullptr);
  const long long memory = std::atoll(yaml_value(yaml, "memory", "2048").c_str()), output = std::atoll(yaml_value(yaml, "output", "8").c_str());
  std::vector<std::string> faults;
  auto fault = [&](const std::string& f) { faults.push_back(f); };
  if (!yaml_fault(yaml).empty()) fault(yaml_fault(yaml));
  // Names and text of every file.
  for (const std::string& f : files_under(dir)) {
    for (const std::string& part : split(f, '/'))
      if (part.empty() || part.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-") != std::string::npos ||
          part[0] == '.' || part[0] == '-')
        fault(f + ": a name that judges do not take");
    const std::string ext = f.substr(f.rfind('.') + 1);
    if (ext != "pdf" && ext != "png" && ext != "jpg") {
      const std::string why = text_fault(read_or_throw(dir + "/" + f));
      if (!why.empty()) fault(f + ": " + why);
    }
  }
  // Every program built as judges build C++.
  const std::string bin = Scratch::get().folder();
  std::vector<std::string> sources;
  for (const std::string& f : files_under(dir))
    if (f.size() > 4 && f.compare(f.size() - 4, 4, ".cpp") == 0 &&
        (f.compare(0, 17, "input_validators/") == 0 || f.compare(0, 18, "output_validators/") == 0 || f.compare(0, 12, "submissions/") == 0))
      sources.push_back(f);
  std::map<std::string, std::string> built;
  for (const std::string& s : sources) {
    std::string b = s.substr(0, s.size() - 4);
    std::replace(b.begin(), b.end(), '/', '.');
    built[s] = bin + "/" + b;
  }
  const std::string gxx = program_path("g++");
  std::vector<std::string> errors(sources.size());
  parallel(o.jobs, sources.size(), [&](size_t i) {
    Limits lim;
    lim.seconds = 600;
    Way w;
    w.how = Way::STDIO;
    w.writable = {bin};
    const Run r = run({gxx, "-x", "c++", "-std=gnu++17", "-O2", "-static", "-o", built[sources[i]], absolute(dir + "/" + sources[i])},
                      name, "", w, lim);
    if (!r.started || r.status != 0 || r.signal || r.timed_out)
      errors[i] = sources[i] + ": does not build: " + (r.started ? ending(r) : r.error) + " " + escaped(r.err, 300);
  });
  // A program that does not build leaves nothing to run.
  bool unbuilt = false;
  for (const std::string& e : errors)
    if (!e.empty()) fault(e), unbuilt = true;
  if (unbuilt) {
    for (const std::string& f : faults) std::printf("package --check %s: %s\n", name.c_str(), f.c_str());
    return 1;
  }
  std::vector<std::string> validators, checkers, subs;
  for (const std::string& s : sources)
    (s.compare(0, 17, "input_validators/") == 0 ? validators : s.compare(0, 18, "output_validators/") == 0 ? checkers : subs).push_back(s);
  if (checkers.size() != 1) return std::printf("package --check %s: want one output validator, found %zu\n", name.c_str(), checkers.size()), 1;
  std::vector<std::string> cases;  // paths without .in
  for (const char* group : {"data/sample", "data/secret"})
    for (const std::string& f : files_under(dir + "/" + std::string(group)))
      if (f.size() > 3 && f.compare(f.size() - 3, 3, ".in") == 0) cases.push_back(std::string(group) + "/" + f.substr(0, f.size() - 3));
  Limits quick;  // for our own validators and checker
  quick.seconds = 60;
  Way stdio;
  stdio.how = Way::STDIO;
  // The checker on OUTPUT for CASE: 42, 43, or its failure; its message.
  auto checked = [&](const std::string& c, const std::string& output, std::string& message) {
    const std::string feedback = Scratch::get().folder();
    Way w = stdio;
    w.writable = {feedback};
    const Run r = run({built[checkers[0]], absolute(dir + "/" + c + ".in"), absolute(dir + "/" + c + ".ans"), feedback}, name,
                      output, w, quick);
    message = trimmed(split(slurp_capped(feedback + "/judgemessage.txt", nullptr, 4096), '\n')[0]);
    remove_tree(feedback);
    return r.started && !r.signal && !r.timed_out ? r.status : -1;
  };
  // The data: every case valid to every validator, each probe refused by some
  // validator, every answer accepted against itself.
  std::mutex lock;
  parallel(o.jobs, cases.size(), [&](size_t i) {
    const std::string c = cases[i], in = read_or_throw(dir + "/" + c + ".in");
    std::vector<std::string> found;
    for (const std::string& v : validators) {
      Way w = stdio;
      w.link = absolute(dir + "/" + c + ".in");
      const Run r = run({built[v]}, name, "", w, quick);
      if (r.status != 42) found.push_back(c + ".in: " + v + " gives " + ending(r) + ", not 42: " + escaped(r.out, 200));
    }
    for (const auto& p : probes(in)) {
      bool refused = false;
      for (const std::string& v : validators) refused |= run({built[v]}, name, p.second, stdio, quick).status != 42;
      if (!refused) found.push_back(c + ".in with " + p.first + ": no input validator refuses it");
    }
    std::string message;
    const int self = checked(c, read_or_throw(dir + "/" + c + ".ans"), message);
    if (self != 42) found.push_back(c + ".ans: the output validator does not accept it against itself (" + std::to_string(self) + ": " + message + ")");
    std::lock_guard<std::mutex> g(lock);
    for (const std::string& f : found) fault(f);
  });
  // Every submission on every case, with the package's limits: the time limit
  // counts CPU time, as a judge's does, and a wall time of twice that and a
  // second ends a program blocked without using any.
  Limits lim;
  lim.seconds = 2 * limit + 1;
  lim.memory = memory << 20;
  lim.output = output << 20;
  std::vector<Cell> cells(subs.size() * cases.size());
  parallel(o.jobs, cells.size(), [&](size_t k) {
    const std::string& s = subs[k / cases.size()];
    const std::string& c = cases[k % cases.size()];
    Way w = stdio;
    w.link = absolute(dir + "/" + c + ".in");
    w.hide = {absolute(dir + "/data")};  // no submission reads or changes an answer
    const Run r = run({built[s]}, name, "", w, lim);
    Cell& cell = cells[k];
    cell.cpu = r.cpu;
    std::string why;
    if (r.timed_out || r.cpu > limit) {
      cell.verdict = 'T', cell.why = r.timed_out ? "killed at the wall time limit" : "used " + seconds_text(r.cpu) + " of CPU time";
    } else if (r.signal || r.status != 0 || r.over_memory || r.over_output) {
      cell.verdict = 'R', cell.why = r.over_memory ? "over the memory limit" : r.over_output ? "over the output limit" : ending(r);
    } else {
      const int v = checked(c, r.out, cell.why);
      cell.verdict = v == 42 ? 'A' : v == 43 ? 'W' : '!';
      if (v != 42 && v != 43) cell.why = "the output validator failed: " + cell.why;
    }
  });
  // The table and each folder's promise.
  std::printf("package --check %s: %zu cases, %zu submissions; time limit %s of CPU (wall %s), memory %lld MiB\n", name.c_str(),
              cases.size(), subs.size(), seconds_text(limit).c_str(), seconds_text(lim.seconds).c_str(), memory);
  size_t width = 0;
  for (const std::string& s : subs) width = std::max(width, s.size() - 16);
  std::string numbers;
  for (size_t i = 0; i < cases.size(); i++) numbers += (char)('0' + (i + (cases[0].compare(0, 11, "data/sample") != 0)) % 10);
  std::printf("  %-*s %s  (columns: the cases in order, 0 the sample; A accepted, W wrong answer, T time limit, R run-time error)\n",
              (int)width, "", numbers.c_str());
  int broken = 0;
  for (size_t si = 0; si < subs.size(); si++) {
    const std::string s = subs[si].substr(12, subs[si].size() - 16), folder = s.substr(0, s.find('/'));
    std::string row;
    std::map<char, int> n;
    long long first = -1;
    double slowest = 0;
    for (size_t ci = 0; ci < cases.size(); ci++) {
      const Cell& cell = cells[si * cases.size() + ci];
      row += cell.verdict, n[cell.verdict]++;
      if (first < 0 && cell.verdict != 'A') first = (long long)ci;
      slowest = std::max(slowest, cell.cpu);
    }
    const char want = folder == "accepted" ? 'A' : folder == "wrong_answer" ? 'W' : folder == "time_limit_exceeded" ? 'T' : 'R';
    std::string promise;
    if (n['!']) promise = "the output validator failed";
    else if (want == 'A' && n['A'] != (int)cases.size()) promise = "not accepted on every case";
    else if (want != 'A' && !n[want]) promise = std::string("never rejected with ") + want;
    else if (want == 'W' && (n['T'] || n['R'])) promise = "a wrong answer that also times out or crashes";
    else if (want == 'T' && n['R']) promise = "a time-out that also crashes";
    std::string note = want == 'A' && first < 0 ? "slowest " + seconds_text(slowest) + " of CPU"
                       : first >= 0 ? "first rejected by " + cases[(size_t)first].substr(cases[(size_t)first].rfind('/') + 1) + ": " +
                                          cells[si * cases.size() + (size_t)first].why
                                    : "";
    if (!promise.empty()) broken++, note = "BROKEN PROMISE: " + promise + (note.empty() ? "" : "; " + note);
    std::printf("  %-*s %s  %s\n", (int)width, s.c_str(), row.c_str(), note.c_str());
  }
  for (const std::string& f : faults) std::printf("  fault: %s\n", f.c_str());
  const bool ok = broken == 0 && faults.empty();
  std::printf("package --check %s: %s\n", name.c_str(), ok ? "every promise kept" : (validate::plural(broken, "broken promise") + ", " + validate::plural((long long)faults.size(), "fault")).c_str());
  return ok ? 0 : 1;
}

inline const char* package_usage() {
  return "usage: package [--out DIR] [--zip] [--pdf] [--source ROOT] [--jobs J] [TASK...]\n"
         "       package --check [--jobs J] DIR/TASK...\n";
}

inline int package_main(const std::vector<Problem>& problems, const std::string& default_root, int argc, char** argv) {
  Options o;
  o.root = default_root, o.jobs = usable_cpus();
  bool check = false;
  std::vector<std::string> names;
  try {
    for (int i = 1; i < argc; i++) {
      const std::string a = argv[i];
      auto value = [&] {
        if (i + 1 >= argc) throw Usage(a + " wants a value");
        return std::string(argv[++i]);
      };
      if (a == "--help") {
        std::printf("%s\n"
                    "Writes each TASK (all four when none is named) as a problem package in the legacy format that\n"
                    "judges import: DIR/TASK/ (DIR is packages by default) with problem.yaml, the statement, the\n"
                    "sample and the secret data (from TASK/package.txt, answers by our program beside this tool), the\n"
                    "input and output validators in the judge's interface and the submissions by their verdict. The\n"
                    "same source gives the same bytes. --zip also writes DIR/TASK.zip, --pdf DIR/TASK.pdf (needs\n"
                    "pdflatex); --source is the checkout (%s by default).\n"
                    "\n"
                    "--check runs a package as a judge does: every program built with g++ -O2 -static, every case\n"
                    "through the input validators (and the judges' probes of them), every answer through the output\n"
                    "validator against itself, every submission on every case with the package's limits, and each\n"
                    "folder's promise checked. It prints a table of submissions against cases.\n"
                    "\n"
                    "Exit status 0: written, or every promise kept; 1: a broken promise or a fault; 2: a usage error.\n",
                    package_usage(), default_root.c_str());
        return 0;
      }
      if (a == "--out") o.out = value();
      else if (a == "--source") o.root = value();
      else if (a == "--zip") o.zip = true;
      else if (a == "--pdf") o.pdf = true;
      else if (a == "--check") check = true;
      else if (a == "--jobs") o.jobs = std::max(1, std::atoi(value().c_str()));
      else if (a.size() > 1 && a[0] == '-') throw Usage("unknown option " + a);
      else names.push_back(a);
    }
    if (check && names.empty()) throw Usage("--check wants a package folder");
  } catch (const Usage& u) {
    std::fprintf(stderr, "package: %s\n%s", u.what(), package_usage());
    return 2;
  }
  try {
    if (check) {
      int status = 0;
      for (const std::string& n : names) status = std::max(status, check_package(n, o));
      Scratch::get().remove();
      return status;
    }
    std::vector<const Problem*> chosen;
    for (const std::string& n : names) {
      const Problem* found = nullptr;
      for (const Problem& p : problems) found = p.task->name == n ? &p : found;
      if (!found) return std::fprintf(stderr, "package: no task %s\n%s", n.c_str(), package_usage()), 2;
      chosen.push_back(found);
    }
    if (names.empty())
      for (const Problem& p : problems) chosen.push_back(&p);
    for (const Problem* p : chosen) write_package(*p, o);
    Scratch::get().remove();
    return 0;
  } catch (const Usage& u) {
    Scratch::get().remove();
    std::fprintf(stderr, "package: %s\n", u.what());
    return 1;
  }
}

}  // namespace kit
