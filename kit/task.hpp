// What the kit knows of a task: its generator and its table of shapes, its
// naive solver, its contract and the layout of its numbers. Each task folder
// describes itself in NAME/task.hpp; its generator and naive solver programs,
// the stress tool and the tests all use that one description, and its checker
// the part of it in NAME/answer.hpp.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "check.hpp"
#include "errors.hpp"
#include "rng.hpp"
#include "tokens.hpp"

namespace kit {

// The usage error of KEY=VALUE where VALUE is none of CHOICES, which it lists.
inline Usage none_of(const std::string& key, const std::string& value, const std::vector<std::string>& choices) {
  std::string list;
  for (const std::string& c : choices) list += (list.empty() ? "" : ", ") + c;
  return Usage(key + "=" + value + ": want one of " + list);
}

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
    throw none_of(key, it->second, choices);
  }
  // The arguments as they are given on a command line, in key order.
  std::string line() const {
    std::string s;
    for (const auto& e : kv) s += (s.empty() ? "" : " ") + e.first + "=" + e.second;
    return s;
  }
};

// A row of a task's table of shapes: its name, what it makes, whether it is
// drawn when no shape is named (not for shapes made for one job, a reader's
// buffer, say), and the function that makes one input of it, called once the
// shape is chosen. What each shape promises of its inputs is tested by name
// (tests/kit/promises.hpp), so a shape is one row here and one there.
struct Shape {
  std::string name, help;
  bool by_default;
  std::string (*make)(Rng& rng, const Params& p);
};

struct Key {
  std::string name, help;
};

// A task as the kit knows it: how its answer is judged (Answer: its name and
// the comparison, all that its checker needs), and the rest for the
// generator, the naive solver, the stress tool and the package. Each
// NAME/task.hpp sets every field by name.
struct Task : Answer {
  std::string summary;  // one line: what an input holds
  std::vector<Shape> shapes;
  std::vector<Key> keys;         // the generator's own keys, beside the common ones
  std::vector<long long> sizes;  // the size caps a stress run grows through, tiny to largest
  // The layout of the numbers, which the shrinker keeps consistent: HEAD
  // numbers come first, the one at COUNT_AT (-1: none) announces how many
  // records of PER_RECORD numbers follow.
  int head = 0, count_at = -1, per_record = 0;
  // One input: the same bytes for the same seed and parameters everywhere.
  std::string (*gen)(Rng& rng, const Params& p) = nullptr;
  // The naive answer: the bytes of NAME.out as the program writes them.
  std::string (*solve)(const std::string& input) = nullptr;
  // Whether the input lies inside the task's contract.
  bool (*valid)(const std::string& input) = nullptr;
  // The judge's time limit of one run, in seconds: the problem package's and the stress
  // tool's default, so that a solution too slow for a judge is a time-out there too. The
  // task's manifest (NAME/package.txt) holds it and says how it was set; the tool that
  // needs it sets it from there.
  double time_limit = 1;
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

// The shapes' names, for the message that refuses any other.
inline std::vector<std::string> shape_names(const Task& t) {
  std::vector<std::string> names;
  for (const Shape& s : t.shapes) names.push_back(s.name);
  return names;
}

// The shape called NAME: shape='s, or one that a task draws on its own terms.
// A name that is no shape is a usage error that lists the shapes.
inline const Shape& shape_named(const Task& t, const std::string& name) {
  for (const Shape& s : t.shapes)
    if (s.name == name) return s;
  throw none_of("shape", name, shape_names(t));
}

// The shape named by shape=, or one of the default shapes.
inline const Shape& shape(Rng& rng, const Params& p, const Task& t) {
  if (p.has("shape")) return shape_named(t, p.all().at("shape"));
  std::vector<const Shape*> drawn;
  for (const Shape& s : t.shapes)
    if (s.by_default) drawn.push_back(&s);
  return *rng.among(drawn);
}

// One input of the shape named by shape=, or of a default one: the generator
// of a task whose inputs are their shape's alone.
inline std::string made(Rng& rng, const Params& p, const Task& t) { return shape(rng, p, t).make(rng, p); }

// Refuses keys that neither every generator nor the task's own knows, and a
// shape, form or contract that is none.
inline void check_keys(const Task& t, const Params& p) {
  for (const auto& e : p.all()) {
    bool known = false;
    for (const Key& k : common_keys()) known |= k.name == e.first;
    for (const Key& k : t.keys) known |= k.name == e.first;
    if (!known) throw Usage("unknown key " + e.first + " (" + t.name + "_gen --help lists the keys)");
  }
  // The values that every generator reads, refused here before any input is made.
  if (p.has("shape")) shape_named(t, p.all().at("shape"));
  form(p);
  in_contract(p);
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
