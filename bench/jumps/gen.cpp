// Writes a jumps input of N jumpers: starts within 100000 of 0, below the
// target so that every jumper takes the division, steps of up to 99 either way,
// weights of up to 9999 either way and one in eight across the 32-bit range.
// usage: jumps_gen N SEED
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
  if (argc != 3) return std::fprintf(stderr, "usage: jumps_gen N SEED\n"), 2;
  const long n = std::atol(argv[1]);
  std::mt19937_64 rng(std::strtoull(argv[2], nullptr, 10));
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::printf("%ld %d\n", n, 1000000);
  for (long j = 0; j < n; j++) {
    int start = pick(-99999, 99999), step = pick(-99, 99);
    int weight = pick(0, 7) ? pick(-9999, 9999) : pick(-2147483647 - 1, 2147483647);
    std::printf("%d %d %d\n", start, step, weight);
  }
  return 0;
}
