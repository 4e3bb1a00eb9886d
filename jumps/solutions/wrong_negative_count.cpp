// Wrong on purpose: the jumpers go into a vector of the announced count, which
// the statement allows to be negative; a negative count asks for a vector of
// more elements than exist, and the program aborts.
// Standard input and output.
#include <cstdio>
#include <vector>

struct Jumper {
  long long start, step, weight;
};

int main() {
  int count = 0, target = 0;
  if (scanf("%d %d", &count, &target) != 2) return 0;
  std::vector<Jumper> a(count);
  for (auto& j : a) scanf("%lld %lld %lld", &j.start, &j.step, &j.weight);
  long long total = 0;
  for (const auto& j : a) {
    const long long s = j.step < 0 ? -j.step : j.step;
    if (j.start <= target && (s ? (target - j.start) % s == 0 : j.start == target)) total += j.weight;
  }
  printf("%lld\n", total);
}
