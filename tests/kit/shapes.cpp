// The generators' shapes, two ways.
//
// contract: every default shape of every task, in every form and at every size
// cap a stress run draws, makes inputs inside the task's contract (its plain
// reading, Task::valid): the stress tool's default runs promise them, and its
// shrinker keeps an in-contract failure inside it. Prints the first input
// outside the contract, with the command that makes it, and fails.
//
// named: every named shape, default or not, makes what its name says: each of
// the promises of tests/kit/promises.hpp holds over the shape's inputs at every
// size cap, each input in one of the forms in turn. Fails on a promise that
// an input breaks (with the command that makes the first such input) or its
// batch does not keep, on a shape of the task with no promise at all (so a
// new shape is noticed), and on a promise of a shape the task no longer has.
//
// Seeds are many at small sizes and few at the largest, where the input grows
// with the size.
//
// usage: shapes_test contract|named TASK SEEDS [LARGEST]   (SEEDS: the seeds at the smallest size;
//        LARGEST: no size cap above it is drawn, for a task with a count of records)
#include <cstdio>
#include <sstream>
#include <string>

#include "../../brivane/task.hpp"
#include "../../dibbles/task.hpp"
#include "../../icebergs/task.hpp"
#include "../../jumps/task.hpp"
#include "promises.hpp"

namespace {

// Seeds 1..count at SIZE: fewer as the inputs grow, all of them where the
// input does not grow with the size (a task with no count of records).
long long seeds_at(const kit::Task& t, long long size, long long seeds) {
  if (t.count_at < 0) return seeds;
  return std::max(1LL, std::min(seeds, seeds * 30 / size));
}

int contract(const kit::Task& t, long long seeds, long long largest) {
  long long made = 0;
  for (const kit::Shape& shape : t.shapes) {
    if (!shape.by_default) continue;
    for (const std::string& form : kit::form_names())
      for (long long size : t.sizes) {
        // About as many numbers at each size: one seed of the largest, and
        // sizes beyond 10^5 in the default form only.
        if ((size > 100000 && form != "mixed") || (size > largest && t.count_at >= 0)) continue;
        const long long count = std::max(1LL, std::min(seeds, seeds * 30 / size));
        for (long long seed = 1; seed <= count; seed++, made++) {
          kit::Params p;
          p.seed = (unsigned long long)seed;
          p.set("shape", shape.name), p.set("form", form), p.set("max", std::to_string(size));
          kit::Rng rng((unsigned long long)seed);
          if (!t.valid(t.gen(rng, p))) {
            std::printf("FAIL %s: outside the contract: %s_gen %lld %s\n", t.name.c_str(), t.name.c_str(), seed,
                        p.line().c_str());
            return 1;
          }
        }
      }
  }
  std::printf("%s: %lld inputs of the default shapes, all inside the contract\n", t.name.c_str(), made);
  return 0;
}

// The promises of one shape that share their keys, and what they count over the batch.
struct Group {
  std::string shape, keys;
  std::vector<const promises::Promise*> rows;
  std::vector<promises::Count> total;
  std::vector<bool> broken;  // an input broke the promise: it is not drawn again
};

int named(const kit::Task& t, long long seeds, long long largest) {
  std::vector<Group> groups;
  int bad = 0;
  for (const promises::Promise& pr : promises::all()) {
    if (pr.task != t.name) continue;
    bool known = false;
    for (const kit::Shape& sh : t.shapes) known |= sh.name == pr.shape;
    if (!known) {
      std::printf("FAIL %s: a promise of shape %s, which the task has not\n", t.name.c_str(), pr.shape), bad = 1;
      continue;
    }
    Group* g = nullptr;
    for (Group& h : groups)
      if (h.shape == pr.shape && h.keys == pr.keys) g = &h;
    if (!g) groups.push_back({pr.shape, pr.keys, {}, {}, {}}), g = &groups.back();
    g->rows.push_back(&pr), g->total.push_back({0, 0}), g->broken.push_back(false);
  }
  for (const kit::Shape& sh : t.shapes) {
    bool promised = false;
    for (const Group& g : groups) promised |= g.shape == sh.name;
    if (!promised)
      std::printf("FAIL %s: shape %s promises nothing: say in tests/kit/promises.hpp what makes it %s\n",
                  t.name.c_str(), sh.name.c_str(), sh.name.c_str()),
          bad = 1;
  }
  long long made = 0;
  for (Group& g : groups) {
    kit::Params keys;
    std::istringstream words(g.keys);
    for (std::string kv; words >> kv;) keys.set(kv.substr(0, kv.find('=')), kv.substr(kv.find('=') + 1));
    // A promise made at one size is drawn there alone, with a tenth of the seeds.
    std::vector<std::pair<long long, long long>> runs;  // size, seeds
    if (keys.has("max")) {
      const long long size = keys.num("max", 10, 1, LLONG_MAX);
      runs.push_back({size, std::max(1LL, seeds / 10)});
    } else {
      for (long long size : t.sizes)
        if (size <= largest || t.count_at < 0) runs.push_back({size, seeds_at(t, size, seeds)});
    }
    long long drawn = 0;
    for (const auto& run : runs)
      for (long long seed = 1; seed <= run.second; seed++, drawn++) {
        kit::Params p = keys;
        p.seed = (unsigned long long)seed;
        p.set("shape", g.shape), p.set("max", std::to_string(run.first));
        if (!keys.has("form")) p.set("form", kit::form_names()[(size_t)seed % kit::form_names().size()]);
        kit::Rng rng((unsigned long long)seed);
        std::string text;
        try {
          text = t.gen(rng, p);
        } catch (const kit::Usage& e) {
          return std::printf("FAIL %s %s: %s_gen %s: %s\n", t.name.c_str(), g.shape.c_str(), t.name.c_str(),
                             p.line().c_str(), e.what()),
                 1;
        }
        promises::Sample s{p, text, {}, run.first};
        kit::Numbers numbers(text);
        for (long long v; numbers.next(v);) s.v.push_back(v);
        for (size_t i = 0; i < g.rows.size(); i++) {
          const promises::Promise& pr = *g.rows[i];
          if (g.broken[i]) continue;
          const promises::Count c = pr.test(s);
          if (pr.kind == promises::Kind::every && c.hits != c.of) {
            std::printf("FAIL %s %s: not %s: %s_gen %lld %s\n", t.name.c_str(), pr.shape, pr.says, t.name.c_str(), seed,
                        p.line().c_str());
            g.broken[i] = true, bad = 1;
            continue;
          }
          promises::Count& sum = g.total[i];
          if (pr.kind == promises::Kind::cover)
            sum.hits |= c.hits, sum.of = c.of;
          else
            sum.hits += c.hits, sum.of += c.of;
        }
      }
    for (size_t i = 0; i < g.rows.size(); i++) {
      const promises::Promise& pr = *g.rows[i];
      const promises::Count& sum = g.total[i];
      if (g.broken[i]) continue;
      bool held = true;
      if (pr.kind == promises::Kind::some) held = sum.hits > 0;
      if (pr.kind == promises::Kind::share) held = sum.of > 0 && (double)sum.hits >= pr.share * (double)sum.of;
      if (pr.kind == promises::Kind::cover) held = sum.of > 0 && (sum.hits & sum.of) == sum.of;
      if (held) continue;
      std::printf("FAIL %s %s%s%s: not %s: ", t.name.c_str(), pr.shape, g.keys.empty() ? "" : " ", g.keys.c_str(),
                  pr.says);
      if (pr.kind == promises::Kind::cover) {
        std::printf("never case");
        for (int b = 0; b < 63; b++)
          if ((sum.of >> b & 1) && !(sum.hits >> b & 1)) std::printf(" %d", b + 1);
        std::printf(" of those named");
      } else {
        std::printf("%lld of %lld", sum.hits, sum.of);
      }
      std::printf(", over %lld inputs\n", drawn);
      bad = 1;
    }
    made += drawn;
  }
  if (!bad) std::printf("%s: %zu shapes, each as named, over %lld inputs\n", t.name.c_str(), t.shapes.size(), made);
  return bad;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 || argc == 5 ? argv[1] : "";
  if (mode != "contract" && mode != "named")
    return std::fprintf(stderr, "usage: shapes_test contract|named TASK SEEDS [LARGEST]\n"), 2;
  const long long seeds = std::stoll(argv[3]), largest = argc == 5 ? std::stoll(argv[4]) : LLONG_MAX;
  const kit::Task* tasks[] = {&icebergs_kit::task(), &dibbles_kit::task(), &brivane_kit::task(), &jumps_kit::task()};
  for (const kit::Task* t : tasks)
    if (t->name == argv[2]) return mode == "contract" ? contract(*t, seeds, largest) : named(*t, seeds, largest);
  return std::fprintf(stderr, "shapes_test: no task %s\n", argv[2]), 2;
}
