// Wrong on purpose, a missed case: a negative step is taken to jump backwards,
// so such a jumper lands only on its start. Standard input and output.
#include <iostream>

int main() {
  long long count = 0, target = 0, start, step, weight, total = 0;
  std::ios::sync_with_stdio(false);  // a reader fast enough for the largest inputs
  std::cin >> count >> target;
  for (long long j = 0; j < count && std::cin >> start >> step >> weight; j++) {
    const long long diff = target - start;
    if (diff >= 0 && diff % step == 0 && diff / step >= 0) total += weight;
  }
  std::cout << total << "\n";
}
