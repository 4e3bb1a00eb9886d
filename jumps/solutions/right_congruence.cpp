// A correct solution, written apart from jumps.cpp: a jumper lands when the
// target and its start lie in the same residue class modulo |step|, both taken
// as remainders from 0 to |step| - 1 in 64 bits, and the start does not exceed
// the target. Standard input and output, read with iostream.
#include <iostream>

int main() {
  std::ios::sync_with_stdio(false);
  long long count = 0, target = 0, start, step, weight, total = 0;
  std::cin >> count >> target;
  for (long long j = 0; j < count && std::cin >> start >> step >> weight; j++) {
    if (start > target) continue;
    const long long m = step < 0 ? -step : step;
    if (m == 0 ? start == target : ((target % m) + m) % m == ((start % m) + m) % m) total += weight;
  }
  std::cout << total << '\n';
}
