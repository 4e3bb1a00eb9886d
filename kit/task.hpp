// What the kit knows of a task: its generator, its naive solver, its contract
// and the layout of its numbers. Each task folder describes itself in
// NAME/task.hpp; its generator, naive solver and checker programs, the stress
// tool and the tests all use that one description.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "errors.hpp"
#include "rng.hpp"
#include "tokens.hpp"

namespace kit {

// A generator's key=value arguments.
class Params {
  std::map<std::string, std::string> kv;

 public:
  // The seed of the input, for a shape that enumerates inputs rather than
  // drawing them (input number seed % count); most shapes draw from the Rng alone.
  unsigned long long seed = 0;
  void set(const std::string& key, const std::string& value) { kv[key] = value; }
  bool has(const std::string& key) const { return kv.count(key) != 0; }
  const std::map<std::string, std::string>& all() const { return kv; }
  // The integer under KEY, FALLBACK when it is not given; a value that is no
  // integer from LO to HI is a usage error.
  long long num(const std::string& key, long long fallback, long long lo, long long hi) const {
    auto it = kv.find(key);
    if (it == kv.end()) return fallback;
    const std::string& s = it->second;
    size_t used = 0;
    long long v = 0;
    bool ok = !s.empty() && (s[0] == '-' || (s[0] >= '0' && s[0] <= '9'));
    try {
      if (ok) v = std::stoll(s, &used);
    } catch (const std::exception&) {
      ok = false;
    }
    if (!ok || used != s.size() || v < lo || v > hi)
      throw Usage(key + "=" + s + ": want an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v;
  }
  // The word under KEY, one of CHOICES, FALLBACK when it is not given.
  std::string word(const std::string& key, const std::string& fallback, const std::vector<std::string>& choices) const {
    auto it = kv.find(key);
    if (it == kv.end()) return fallback;
    for (const std::string& c : choices)
      if (c == it->second) return c;
    std::string list;
    for (const std::string& c : choices) list += (list.empty() ? "" : ", ") + c;
    throw Usage(key + "=" + it->second + ": want one of " + list);
  }
  // The arguments as they are given on a command line, in key order.
  std::string line() const {
    std::string s;
    for (const auto& e : kv) s += (s.empty() ? "" : " ") + e.first + "=" + e.second;
    return s;
  }
};

struct Shape {
  std::string name, help;
  bool by_default;  // drawn when no shape is named; false for shapes made for one job (a reader's buffer, say)
};

struct Key {
  std::string name, help;
};

struct Task {
  std::string name;     // the program's name, and of its files NAME.in and NAME.out
  std::string summary;  // one line: what an input holds
  std::vector<Shape> shapes;
  std::vector<Key> keys;        // the generator's own keys, beside the common ones
  std::vector<long long> sizes;  // the size caps a stress run grows through, tiny to largest
  // The layout of the numbers, which the shrinker keeps consistent: HEAD
  // numbers come first, the one at COUNT_AT (-1: none) announces how many
  // records of PER_RECORD numbers follow.
  int head, count_at, per_record;
  bool real;  // the answer is a real number, compared within a tolerance
  // One input: the same bytes for the same seed and parameters everywhere.
  std::string (*gen)(Rng& rng, const Params& p);
  // The naive answer: the bytes of NAME.out as the program writes them.
  std::string (*solve)(const std::string& input);
  // Whether the input lies inside the task's contract.
  bool (*valid)(const std::string& input);
  // The judge's time limit of one run, in seconds: the problem package's and the stress
  // tool's default, so that a solution too slow for a judge is a time-out there too.
  // Each task says how it set its own.
  double time_limit;
};

// The keys that every generator takes.
inline const std::vector<Key>& common_keys() {
  static const std::vector<Key> keys = {
      {"n", "the size (records, or the task's own measure); drawn up to max when not given"},
      {"max", "the largest size drawn when n is not given (default 10)"},
      {"shape", "one of the shapes below; one of those marked * is drawn when not given"},
      {"form", "how numbers and white space are spelled: plain (as the statement lays it out), mixed, plus, "
                "zeros, long, crlf, white, lines (line breaks anywhere); when not given, mixed or lines per input"},
      {"contract", "1 (default): inside the task's contract; 0: also the forms outside it, as the "
                   "robustness checks want them (tokens that end the input, early ends, values out of range)"}};
  return keys;
}

inline Form form(const Params& p) {
  if (!p.has("form")) return Form::drawn;
  const std::string w = p.word("form", "", form_names());
  for (size_t i = 0; i < form_names().size(); i++)
    if (form_names()[i] == w) return (Form)i;
  return Form::mixed;
}

inline bool in_contract(const Params& p) { return p.num("contract", 1, 0, 1) == 1; }

// The largest size to draw: max=, or 10.
inline long long cap(const Params& p, long long largest) { return p.num("max", 10, 1, largest); }

// The shape named by shape=, or one of the default shapes.
inline std::string shape(Rng& rng, const Params& p, const Task& t) {
  std::vector<std::string> names, drawn;
  for (const Shape& s : t.shapes) {
    names.push_back(s.name);
    if (s.by_default) drawn.push_back(s.name);
  }
  return p.has("shape") ? p.word("shape", "", names) : rng.among(drawn);
}

// Refuses keys that neither every generator nor the task's own knows.
inline void check_keys(const Task& t, const Params& p) {
  for (const auto& e : p.all()) {
    bool known = false;
    for (const Key& k : common_keys()) known |= k.name == e.first;
    for (const Key& k : t.keys) known |= k.name == e.first;
    if (!known) throw Usage("unknown key " + e.first + " (" + t.name + "_gen --help lists the keys)");
  }
}

// The keys and shapes, for --help.
inline std::string keys_help(const Task& t) {
  std::string s = "keys:\n";
  auto key = [&](const Key& k) { s += "  " + k.name + std::string(k.name.size() < 10 ? 10 - k.name.size() : 1, ' ') + k.help + "\n"; };
  for (const Key& k : common_keys()) key(k);
  for (const Key& k : t.keys) key(k);
  s += "shapes (* drawn by default):\n";
  for (const Shape& sh : t.shapes)
    s += "  " + sh.name + (sh.by_default ? "*" : " ") + std::string(sh.name.size() < 14 ? 14 - sh.name.size() : 1, ' ') +
         sh.help + "\n";
  return s;
}

}  // namespace kit
