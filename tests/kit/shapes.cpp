// Every default shape of every task's generator, in every form and at every
// size cap a stress run draws, makes inputs inside the task's contract (its
// plain reading, Task::valid): the stress tool's default runs promise them, and
// its shrinker keeps an in-contract failure inside it. Seeds are many at small
// sizes and few at the largest. Prints the first input outside the contract,
// with the command that makes it, and fails.
//
// usage: shapes_test TASK SEEDS   (SEEDS: the seeds at the smallest size)
#include <cstdio>
#include <string>

#include "../../brivane/task.hpp"
#include "../../dibbles/task.hpp"
#include "../../icebergs/task.hpp"
#include "../../jumps/task.hpp"

int main(int argc, char** argv) {
  if (argc != 3) return std::fprintf(stderr, "usage: shapes_test TASK SEEDS\n"), 2;
  const long long seeds = std::stoll(argv[2]);
  const kit::Task* tasks[] = {&icebergs_kit::task(), &dibbles_kit::task(), &brivane_kit::task(), &jumps_kit::task()};
  for (const kit::Task* t : tasks) {
    if (t->name != argv[1]) continue;
    long long made = 0;
    for (const kit::Shape& shape : t->shapes) {
      if (!shape.by_default) continue;
      for (const std::string& form : kit::form_names())
        for (long long size : t->sizes) {
          // About as many numbers at each size: one seed of the largest, and
          // sizes beyond 10^5 in the default form only.
          if (size > 100000 && form != "mixed") continue;
          const long long count = std::max(1LL, std::min(seeds, seeds * 30 / size));
          for (long long seed = 1; seed <= count; seed++, made++) {
            kit::Params p;
            p.seed = (unsigned long long)seed;
            p.set("shape", shape.name), p.set("form", form), p.set("max", std::to_string(size));
            kit::Rng rng((unsigned long long)seed);
            if (!t->valid(t->gen(rng, p))) {
              std::printf("FAIL %s: outside the contract: %s_gen %lld %s\n", t->name.c_str(), t->name.c_str(), seed,
                          p.line().c_str());
              return 1;
            }
          }
        }
    }
    std::printf("%s: %lld inputs of the default shapes, all inside the contract\n", t->name.c_str(), made);
    return 0;
  }
  return std::fprintf(stderr, "shapes_test: no task %s\n", argv[1]), 2;
}
