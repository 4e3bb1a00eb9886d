// Every default shape of brivane_gen, in every form and at every size a stress
// run draws, makes inputs inside the contract: the stress tool's shrinker keeps
// an in-contract failure inside it, and its default runs promise in-contract
// inputs. brivane_validate agrees with the same contract (brivane_validate_*).
// Prints the first input outside it, with its seed and keys, and fails.
#include <cstdio>
#include <string>

#include "../../brivane/task.hpp"

int main(int argc, char** argv) {
  const unsigned long long seeds = argc > 1 ? std::stoull(argv[1]) : 2000;
  const kit::Task& t = brivane_kit::task();
  unsigned long long made = 0;
  for (const kit::Shape& shape : t.shapes) {
    if (!shape.by_default) continue;
    for (const std::string& form : kit::form_names())
      for (long long size : t.sizes)
        for (unsigned long long seed = 1; seed <= seeds; seed++, made++) {
          kit::Params p;
          p.seed = seed;
          p.set("shape", shape.name), p.set("form", form), p.set("max", std::to_string(size));
          kit::Rng rng(seed);
          const std::string input = t.gen(rng, p);
          if (!t.valid(input)) {
            std::printf("outside the contract: brivane_gen %llu %s: \"%s\"\n", seed, p.line().c_str(), input.c_str());
            return 1;
          }
        }
  }
  std::printf("%llu inputs of the default shapes, all inside the contract\n", made);
  return 0;
}
