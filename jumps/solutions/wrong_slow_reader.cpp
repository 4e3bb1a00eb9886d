// Slow on purpose: right, but it reads with iostream still tied to the C
// streams, a few times slower than scanf, too slow for the largest inputs the
// statement allows (10^7 jumpers) within the time limit.
// Standard input and output.
#include <iostream>

int main() {
  long long count = 0, target = 0, total = 0;
  std::cin >> count >> target;
  for (long long j = 0; j < count; j++) {
    long long start, step, weight;
    std::cin >> start >> step >> weight;
    const long long s = step < 0 ? -step : step;
    if (start <= target && (target - start) % s == 0) total += weight;
  }
  std::cout << total << "\n";
}
