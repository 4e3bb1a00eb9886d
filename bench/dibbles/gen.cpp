// Writes a dibbles input of the largest row, 2009 values, in one of four shapes:
//   decreasing     2009, 2008, ..., 1: the decomposition is one chain of left parts
//   nondecreasing  0, 0, 1, 1, 2, ...: one chain of right parts
//   equal          all 7: a chain too, every quota at the same cost
//   random         uniform in [-10^9, 10^9] from a fixed seed: a shallow, bushy tree
// usage: dibbles_gen SHAPE
#include <cstdio>
#include <cstring>
#include <random>

int main(int argc, char** argv) {
  const int n = 2009;
  const char* shape = argc == 2 ? argv[1] : "";
  std::mt19937 rng(2009);
  std::uniform_int_distribution<int> any(-1000000000, 1000000000);
  if (strcmp(shape, "decreasing") && strcmp(shape, "nondecreasing") && strcmp(shape, "equal") && strcmp(shape, "random")) {
    fprintf(stderr, "usage: dibbles_gen decreasing|nondecreasing|equal|random\n");
    return 2;
  }
  printf("%d 1000000\n", n);
  for (int i = 0; i < n; i++) {
    int v = !strcmp(shape, "decreasing") ? n - i : !strcmp(shape, "nondecreasing") ? i / 2 : !strcmp(shape, "equal") ? 7 : any(rng);
    printf("%d%c", v, i + 1 < n ? ' ' : '\n');
  }
  return 0;
}
