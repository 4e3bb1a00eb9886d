// A jumps solution that fails two ways, for the shrinker's tests: one more
// than the right total whenever some jumper weighs anything, and a crash when
// every weight is 0. Shrinking its wrong answer must stop short of the crash.
// With the argument astride it is right but for one more when a number lies
// across byte 2^16 of its input, a fault that no input of fewer bytes shows.
// Standard input and output.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  const size_t block = 1 << 16;
  const bool astride = argc > 1 && !std::strcmp(argv[1], "astride");
  const bool across = text.size() > block && !isspace((unsigned char)text[block - 1]) && !isspace((unsigned char)text[block]);
  std::istringstream in(text);
  long long count = 0, target = 0, start, step, weight, total = 0;
  bool weighs = false;
  if (!(in >> count >> target)) count = 0;
  for (long long j = 0; j < count && in >> start >> step >> weight; j++) {
    weighs |= weight != 0;
    if (start > target) continue;
    const long long m = step < 0 ? -step : step;
    if (m == 0 ? start == target : (target - start) % m == 0) total += weight;
  }
  if (astride) return printf("%lld\n", total + across), 0;
  if (count > 0 && !weighs) abort();
  printf("%lld\n", total + (count > 0));
}
