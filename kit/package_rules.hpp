// The rules of the two package formats that a judge's run holds a package
// to: the keys of problem.yaml, the files a package may hold, what a text
// file must be, the changes to an input that a validator must refuse, the
// junk a checker must reject, and each submission folder's promise.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kinds.hpp"
#include "manifest.hpp"

namespace kit {

// The value of KEY in problem.yaml (at the top or nested), or FALLBACK.
inline std::string yaml_value(const std::string& yaml, const std::string& key, const std::string& fallback) {
  for (const std::string& line : split(yaml, '\n')) {
    const std::string t = trimmed(line);
    if (t.compare(0, key.size() + 1, key + ":") == 0) return trimmed(t.substr(key.size() + 1));
  }
  return fallback;
}

// The keys of problem.yaml that FORMAT knows, as "top" and "top.nested";
// a judge refuses any other. time_limit is DOMjudge's own in legacy, which
// problemtools refuses.
inline const std::set<std::string>& yaml_keys(bool legacy) {
  static const std::set<std::string> old = {
      "problem_format_version", "type", "name", "uuid", "author", "source", "source_url", "license", "rights_owner",
      "limits", "validation", "validator_flags", "keywords", "limits.time_multiplier", "limits.time_safety_margin",
      "limits.memory", "limits.output", "limits.code", "limits.compilation_time", "limits.compilation_memory",
      "limits.validation_time", "limits.validation_memory", "limits.validation_output"};
  static const std::set<std::string> now = {
      "problem_format_version", "type", "name", "uuid", "version", "credits", "source", "license", "rights_owner",
      "embargo_until", "limits", "keywords", "languages", "allow_file_writing", "constants", "credits.authors",
      "credits.contributors", "credits.testers", "credits.translators", "credits.packagers", "credits.acknowledgements",
      "limits.time_multipliers", "limits.time_limit", "limits.time_resolution", "limits.memory", "limits.output",
      "limits.code", "limits.compilation_time", "limits.compilation_memory", "limits.validation_time",
      "limits.validation_memory", "limits.validation_output", "limits.validation_passes",
      "limits.time_multipliers.ac_to_time_limit", "limits.time_multipliers.time_limit_to_tle"};
  return legacy ? old : now;
}

// Every key of problem.yaml that the format does not know, one line each.
inline std::vector<std::string> yaml_faults(const std::string& yaml, bool legacy) {
  std::vector<std::string> faults;
  std::vector<std::string> path;  // the keys above, by depth of two spaces
  for (const std::string& line : split(yaml, '\n')) {
    if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
    const size_t indent = line.find_first_not_of(' ');
    const size_t depth = indent / 2;
    if (line.find(':') == std::string::npos || depth > path.size()) {
      faults.push_back("problem.yaml: a line that is no key: " + line);
      continue;
    }
    path.resize(depth);
    path.push_back(trimmed(line.substr(indent, line.find(':') - indent)));
    std::string key;
    for (const std::string& p : path) key += (key.empty() ? "" : ".") + p;
    if (!yaml_keys(legacy).count(key)) faults.push_back("problem.yaml: no such key " + key);
  }
  return faults;
}

inline bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Why the format has no place for the file at PATH, or empty.
inline std::string misplaced(const std::string& path, bool legacy) {
  const std::string top = path.substr(0, path.find('/'));
  const bool in_folder = path.find('/') != std::string::npos;
  if (!in_folder) {
    static const std::set<std::string> old = {"problem.yaml", ".timelimit", "domjudge-problem.ini"}, now = {"problem.yaml"};
    return (legacy ? old : now).count(path) ? "" : "a file the format has no place for";
  }
  const std::set<std::string> folders =
      legacy ? std::set<std::string>{"problem_statement", "data", "submissions", "input_validators", "output_validators", "attachments", "include"}
             : std::set<std::string>{"statement", "data", "submissions", "input_validators", "output_validator", "answer_validators",
                                     "attachments", "include", "solution"};
  if (!folders.count(top)) return top + "/ is no folder of the " + std::string(legacy ? "legacy" : "2025-09") + " format";
  if (top == "data") {
    const std::string group = split(path, '/')[1];
    const std::set<std::string> groups = legacy ? std::set<std::string>{"sample", "secret"}
                                                : std::set<std::string>{"sample", "secret", "invalid_input", "invalid_answer",
                                                                        "invalid_output", "valid_output"};
    if (!groups.count(group)) return "data/" + group + " is no group of the format";
    static const std::vector<std::string> old = {".in", ".ans", ".desc", ".hint", ".png", ".jpg", "testdata.yaml"},
                                          now = {".in", ".ans", ".yaml", ".png", ".jpg", "test_group.yaml"};
    for (const std::string& e : legacy ? old : now)
      if (ends_with(path, e)) return "";
    return "a kind of test data file the format does not have";
  }
  if (top == "submissions") {
    const std::string folder = split(path, '/')[1];
    if (folder != "accepted" && folder != "wrong_answer" && folder != "time_limit_exceeded" && folder != "run_time_error")
      return "submissions/" + folder + " is no verdict of the format";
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

// Changes to a valid input that some validator must refuse: those a judge's
// verifier makes (the canonical layout), and with JUNK inputs that are none,
// as names and bytes.
inline std::vector<std::pair<std::string, std::string>> probes(const std::string& in, bool junk) {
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
  if (junk) {
    p.push_back({"an empty input", ""});
    p.push_back({"binary bytes", std::string("\x00\x01\xff\xfe\n", 5)});
    p.push_back({"a word for a number", "x" + in});
  }
  return p;
}

// Outputs that an output validator must reject as wrong answers, made from a
// case's right ANSWER, as names and bytes.
inline std::vector<std::pair<std::string, std::string>> junk_outputs(const std::string& answer) {
  std::vector<std::pair<std::string, std::string>> j = {
      {"an empty output", ""},
      {"binary bytes", std::string("\x00\x01\xff\xfe\x7f\n", 6)},
      {"a huge one", std::string(4 << 20, '9') + "\n"},
      {"too many tokens", answer + "1\n"}};
  if (answer.find_first_not_of(" \n") != std::string::npos) {
    const size_t last = answer.find_last_not_of(" \n"), from = answer.find_last_of(" \n", last);
    j.push_back({"too few tokens", answer.substr(0, from == std::string::npos ? 0 : from + 1)});
  }
  return j;
}

// The letter of a case's verdict that a submission folder stands for.
inline char letter_of(const std::string& folder) {
  if (folder == "accepted") return 'A';
  for (const KindInfo& k : kinds)
    if (folder == k.folder) return k.letter;
  return '?';
}

// Whether a row of verdicts (A W T R, in the cases' order) breaks the promise
// of FOLDER in the format; why, or empty. The first case that is not accepted
// gives the judge's verdict, which must be the folder's. In 2025-09 every
// case must also be accepted or the folder's own failure; in legacy a time
// limit may answer wrong too, and a wrong answer never times out or crashes.
inline std::string broken_promise(const std::string& folder, const std::string& row, bool legacy) {
  const char want = letter_of(folder);
  if (row.find('!') != std::string::npos) return "the output validator failed";
  if (want == '?') return "submissions/" + folder + " is no verdict of the format";
  const size_t first = row.find_first_not_of('A');
  if (want == 'A') return first == std::string::npos ? "" : "not accepted on every case";
  if (first == std::string::npos) return std::string("never rejected with ") + want;
  if (row[first] != want) return std::string("first rejected with ") + row[first] + ", not " + want;
  const std::string allowed = !legacy ? std::string("A") + want : want == 'W' ? "AW" : want == 'T' ? "ATW" : "ATWR";
  const size_t other = row.find_first_not_of(allowed);
  if (other != std::string::npos) return std::string("a case rejected with ") + row[other] + ", which " + folder + " never is";
  return "";
}

}  // namespace kit
