// A task's problem package written from its manifest, in either format that
// judges import: legacy (problemtools, DOMjudge) or 2025-09 (BAPCtools).
// Both hold the same data, validators and submissions; they differ in where
// things lie and in problem.yaml. The answers are our program's, one run a
// case; every input goes through our validator in its strict mode first.
#pragma once

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "files.hpp"
#include "manifest.hpp"
#include "pool.hpp"
#include "run.hpp"
#include "text.hpp"
#include "zip.hpp"

namespace kit {

const long long zip_limit = 128LL << 20;

struct Options {
  std::string out = "packages", root, format = "legacy";
  bool zip = false, pdf = false;
  int jobs = 1;
};

inline void make_dirs(const std::string& path) {
  for (size_t at = 1; at <= path.size(); at++)
    if (at == path.size() || path[at] == '/') {
      const std::string d = path.substr(0, at);
      if (mkdir(d.c_str(), 0755) != 0 && errno != EEXIST) throw Failure("cannot make " + d + ": " + std::strerror(errno));
    }
}

inline void write_or_throw(const std::string& path, const std::string& bytes) {
  make_dirs(path.substr(0, path.rfind('/')));
  if (!spit(path, bytes)) throw Failure("cannot write " + path + ": " + std::strerror(errno));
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

// A source with its own headers (#include "...") put in place, each once, so
// that a judge builds it as the one file it then is.
inline std::string amalgamated(const std::string& path, std::set<std::string>& seen, bool nested = false) {
  char real[PATH_MAX];
  if (!realpath(path.c_str(), real)) throw Failure("cannot find " + path + ": " + std::strerror(errno));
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

inline std::string number_text(double s) {
  char t[32];
  std::snprintf(t, sizeof t, "%g", s);
  return t;
}

// A YAML string in double quotes, whatever it holds.
inline std::string yaml_quoted(const std::string& s) {
  std::string r = "\"";
  for (char c : s) r += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return r + "\"";
}

// How far past the time limit a judge still runs a submission, to tell one
// too slow from one near the limit.
const double safety_margin = 2;

inline std::string problem_yaml(const Manifest& m, bool legacy) {
  std::string y = std::string("problem_format_version: ") + (legacy ? "legacy" : "2025-09") + "\n" +
                  "type: pass-fail\n"
                  "name: " + yaml_quoted(m.title) + "\n"
                  "uuid: " + m.uuid + "\n";
  y += legacy ? "author: " + yaml_quoted(m.author) + "\n" : "credits:\n  authors: " + yaml_quoted(m.author) + "\n";
  y += "source: " + yaml_quoted(m.author) + "\n"
       "license: " + m.license + "\n";
  if (m.license != "public domain" && m.license != "unknown") y += "rights_owner: " + yaml_quoted(m.rights_owner) + "\n";
  y += "limits:\n";
  // The legacy format has no key for the limit itself: its verifier sets one
  // as the slowest accepted solution's time times the multiplier, rounded up
  // to a second, which the manifest's multiplier makes our limit. 2025-09
  // states the limit, and its tools warn of an accepted solution slower than
  // the limit over the same multiplier.
  y += legacy ? "  time_multiplier: " + number_text(m.time_multiplier) + "\n  time_safety_margin: " + number_text(safety_margin) + "\n"
              : "  time_limit: " + number_text(m.time_limit) + "\n  time_multipliers:\n    ac_to_time_limit: " +
                    number_text(m.time_multiplier) + "\n    time_limit_to_tle: " + number_text(safety_margin) + "\n";
  y += "  memory: " + std::to_string(m.memory_mib) + "\n"
       "  output: " + std::to_string(m.output_mib) + "\n";
  if (legacy) y += "validation: custom\n";
  return y;
}

// Our answer to INPUT, from our program beside this tool, with a final line end.
inline std::string answer_of(const std::string& task, const std::string& input) {
  Limits lim;
  lim.seconds = 60;
  const Run r = run({beside_self(task)}, task, input, Way{}, lim);
  if (!r.started) throw Failure(r.error);
  if (r.status != 0 || r.signal || r.timed_out || !r.has_out)
    throw Failure("our " + task + " failed on a case: " + ending(r) + " " + escaped(r.err));
  return r.out.empty() || r.out.back() == '\n' ? r.out : r.out + "\n";
}

// Why INPUT is no case of a judge's data, by our validator beside this tool in
// its strict mode (the canonical layout), or empty.
inline std::string not_canonical(const std::string& task, const std::string& input) {
  Way w;
  w.how = Way::FILE_ARGUMENT, w.file = "case.in";
  const Run r = run({beside_self(task + "_validate"), "--strict"}, task, input, w, Limits{});
  if (!r.started) throw Failure(r.error);
  return r.status == 0 ? "" : r.std_out.empty() ? ending(r) + " " + escaped(r.err) : r.std_out;
}

// A printf %b string of the validators' table: \n \t \r \v \f \\ and \0NNN.
inline std::string table_bytes(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); i++) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      r += s[i];
      continue;
    }
    const char c = s[++i];
    const char* from = "ntrvf\\", *to = "\n\t\r\v\f\\";
    if (std::strchr(from, c)) {
      r += to[std::strchr(from, c) - from];
    } else if (c == '0') {
      int v = 0;
      for (int k = 0; k < 3 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; k++) v = v * 8 + (s[++i] - '0');
      r += (char)v;
    } else {
      r += '\\', r += c;
    }
  }
  return r;
}

// Inputs outside the contract: the rows of the validator's own table that it
// refuses as a verdict (status 1, no arguments), then a few inputs of the
// generator outside the contract that the task's contract refuses too.
inline std::vector<Case> invalid_inputs(const Task& t, const std::string& root) {
  std::vector<Case> out;
  const std::string table = root + "/tests/" + t.name + "/validate.txt";
  for (const std::string& line : split(read_or_throw(table), '\n')) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = split(line, '|');
    if (f.size() != 4 || trimmed(f[3]) != "1") continue;
    out.push_back({f[0], "tests/" + t.name + "/validate.txt", "refused by the validator's table: " + table_bytes(f[2]), table_bytes(f[1])});
  }
  std::set<std::string> seen;
  for (unsigned long long seed = 1; seed <= 64 && seen.size() < 6; seed++) {
    const std::string source = "gen " + std::to_string(seed) + " contract=0 form=plain";
    const std::string in = case_input(t, root, source);
    if (t.valid(in) || !seen.insert(in).second) continue;
    out.push_back({"outside-" + std::to_string(seed), source, "outside the contract, from the generator", in});
  }
  for (size_t i = 0; i < out.size(); i++) {
    char num[32];
    std::snprintf(num, sizeof num, "%02zu-", i + 1);
    out[i].name = num + out[i].name;
    while (!out[i].desc.empty() && out[i].desc.back() == '\n') out[i].desc.pop_back();
  }
  return out;
}

inline std::string source_of(const std::string& root, const Manifest& m, const Solution& s) {
  if (s.name == m.task) return root + "/" + m.task + "/" + m.task + ".cpp";
  const std::string base = root + "/" + m.task + "/solutions/" + s.name;
  return access((base + ".py").c_str(), R_OK) == 0 ? base + ".py" : base + ".cpp";
}

// The package's files, path to bytes, without the statement's PDF.
inline std::map<std::string, std::string> package_files(const Task& t, const Manifest& m, const Options& o) {
  const bool legacy = o.format == "legacy";
  const std::string root = o.root;
  std::map<std::string, std::string> files;
  files["problem.yaml"] = problem_yaml(m, legacy);
  if (legacy) {  // where DOMjudge reads the limit of a legacy package
    files[".timelimit"] = number_text(m.time_limit) + "\n";
    files["domjudge-problem.ini"] = "timelimit = " + number_text(m.time_limit) + "\n";
  }
  const std::string statement = root + "/" + t.name + "/statement";
  for (const std::string& f : files_under(statement))
    files[(legacy ? "problem_statement/" : "statement/") + f] = read_or_throw(statement + "/" + f);
  std::vector<std::pair<std::string, Case>> cases;
  for (const Case& c : m.samples) cases.push_back({"data/sample/", c});
  for (const Case& c : m.secret) cases.push_back({"data/secret/", c});
  std::vector<std::string> answers(cases.size()), refused(cases.size());
  parallel(o.jobs, cases.size(), [&](size_t i) {
    refused[i] = not_canonical(t.name, cases[i].second.input);
    if (refused[i].empty()) answers[i] = answer_of(t.name, cases[i].second.input);
  });
  for (size_t i = 0; i < cases.size(); i++) {
    const Case& c = cases[i].second;
    if (!refused[i].empty()) throw Failure(t.name + " case " + c.name + " (" + c.source + ") is not in the canonical form:\n" + refused[i]);
    const std::string at = cases[i].first + c.name;
    files[at + ".in"] = c.input, files[at + ".ans"] = answers[i];
    const std::string desc = c.desc + " (" + c.source + ")";
    if (legacy) files[at + ".desc"] = desc + "\n";
    else files[at + ".yaml"] = "description: " + yaml_quoted(desc) + "\n";
  }
  if (!legacy)
    for (const Case& c : invalid_inputs(t, root)) {
      files["data/invalid_input/" + c.name + ".in"] = c.input;
      files["data/invalid_input/" + c.name + ".yaml"] = "description: " + yaml_quoted(c.desc + " (" + c.source + ")") + "\n";
    }
  std::set<std::string> seen;
  files["input_validators/" + t.name + "_validate.cpp"] =
      "// The input validator of " + t.name + ", as a judge runs it: standard input, strict, exit status 42 or 43.\n"
      "#define VALIDATE_JUDGE 1\n" +
      amalgamated(root + "/" + t.name + "/validate.cpp", seen);
  seen.clear();
  files[(legacy ? "output_validators/" : "output_validator/") + t.name + "_check.cpp"] =
      "// The output validator of " + t.name + ", as a judge runs it: INPUT ANSWER FEEDBACK_DIR < OUTPUT.\n"
      "#define KIT_JUDGE 1\n" +
      amalgamated(root + "/" + t.name + "/check.cpp", seen);
  for (const Solution& s : m.solutions) {
    if (!s.left_out.empty()) continue;
    if (s.folder.empty()) throw Usage(m.path + ": " + s.name + ": a judge has no verdict for " + s.verdict + "; leave it out");
    const std::string src = source_of(root, m, s), ext = src.substr(src.rfind('.'));
    files["submissions/" + s.folder + "/" + s.name + ext] = (s.style == "files" && ext == ".cpp" ? stdio_prelude : "") + read_or_throw(src);
  }
  return files;
}

inline bool have_program(const std::string& name) { return program_path(name).find('/') != std::string::npos; }

// The statement as a PDF, by tools/statement-pdf, with the limits and every
// sample of SAMPLES (a folder of NAME.in and NAME.ans) as a judge's renderer
// shows them; or empty, with why on standard error.
inline std::string statement_pdf(const Task& t, const Manifest& m, const Options& o, const std::string& samples) {
  const std::string tex = o.root + "/" + t.name + "/statement/problem.en.tex", script = o.root + "/tools/statement-pdf";
  const char* missing = !have_program("pdflatex") ? "pdflatex is not installed (Debian: texlive-latex-base)"
                        : access(script.c_str(), X_OK) != 0 ? "no tools/statement-pdf"
                        : access(tex.c_str(), R_OK) != 0    ? "no statement"
                                                            : nullptr;
  if (missing) return std::fprintf(stderr, "package %s: no PDF: %s\n", t.name.c_str(), missing), "";
  const std::string made = Scratch::get().folder(), pdf = made + "/problem.pdf";
  Limits lim;
  lim.seconds = 300;
  Way w;
  w.how = Way::STDIO;
  w.writable = {made};
  const Run r = run({script, "--time-limit", number_text(m.time_limit), "--memory", std::to_string(m.memory_mib), "--samples",
                     absolute(samples), absolute(tex), pdf},
                    t.name, "", w, lim);
  if (!r.started || r.status != 0 || r.signal || r.timed_out)
    throw Failure("statement-pdf failed on " + tex + ": " + (r.started ? ending(r) : r.error) + " " + escaped(r.err, 400));
  return read_or_throw(pdf);
}

// Writes DIR/NAME (and DIR/NAME.zip, DIR/NAME.pdf when asked for); a line that says what it holds.
inline void write_package(const Task& t, const Options& o) {
  const Manifest m = read_manifest(o.root, t);
  const std::string dir = o.out + "/" + t.name;
  std::map<std::string, std::string> files = package_files(t, m, o);
  std::string also;
  remove_tree(dir);
  for (const auto& f : files) write_or_throw(dir + "/" + f.first, f.second);
  if (o.pdf) {
    const std::string pdf = statement_pdf(t, m, o, dir + "/data/sample");
    if (!pdf.empty()) {
      // DOMjudge imports a statement only as a PDF (or HTML, text), from the statement's folder.
      const std::string at = (o.format == "legacy" ? "problem_statement/" : "statement/") + std::string("problem.pdf");
      files[at] = pdf;
      write_or_throw(dir + "/" + at, pdf);
      write_or_throw(o.out + "/" + t.name + ".pdf", pdf);
      also += ", " + t.name + ".pdf";
    }
  }
  if (o.zip) {
    const std::string z = zip(files);
    if ((long long)z.size() > zip_limit)
      throw Failure(t.name + ".zip would hold " + std::to_string(z.size()) + " bytes, more than " + std::to_string(zip_limit >> 20) + " MiB");
    write_or_throw(o.out + "/" + t.name + ".zip", z);
    also += ", " + t.name + ".zip " + std::to_string(z.size()) + " bytes";
  }
  long long secret_bytes = 0;
  size_t subs = 0;
  for (const Case& c : m.secret) secret_bytes += (long long)c.input.size();
  for (const auto& f : files) subs += f.first.compare(0, 12, "submissions/") == 0;
  std::printf("package %s (%s): %zu secret cases (%lld bytes of input), %zu sample, %zu submissions in %s%s\n", t.name.c_str(),
              o.format.c_str(), m.secret.size(), secret_bytes, m.samples.size(), subs, dir.c_str(), also.c_str());
  for (const Solution& s : m.solutions)
    if (!s.left_out.empty()) std::printf("  left out %s: %s\n", s.name.c_str(), s.left_out.c_str());
}

}  // namespace kit
