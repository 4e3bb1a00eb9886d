// Writes the largest icebergs input: N icebergs (131072 unless given) with x and
// y uniform over the whole 32-bit range, so most differences leave it and the
// sums of squares reach 2^65.
//
// usage: icebergs_gen [N [SEED]] > icebergs.in
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
  const long n = argc > 1 ? std::atol(argv[1]) : 131072;
  std::mt19937 rng(argc > 2 ? (unsigned)std::atol(argv[2]) : 1);
  std::uniform_int_distribution<int> c(-2147483647 - 1, 2147483647);
  std::printf("%ld\n", n);
  for (long i = 0; i < n; i++) {
    int x = c(rng), y = c(rng);
    std::printf("%d %d\n", x, y);
  }
  return std::ferror(stdout) ? 1 : 0;
}
