// A jumps solution that fails two ways, for the shrinker's tests: one more
// than the right total whenever some jumper weighs anything, and a crash when
// every weight is 0. Shrinking its wrong answer must stop short of the crash.
// With the argument astride it is right but for one more when a number lies
// across byte 2^16 of its input, a fault that no input of fewer bytes shows.
// With slow it is right but never ends on 100 jumpers or more; with deep it
// is right but, on 300 jumpers or more, recurses 64 KiB a jumper deep, more
// than a stack of 8 MiB holds: a time-out and a crash that need many records.
// Standard input and output.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <iostream>
#include <string>

// 0, by a recursion LEVELS deep of 64 KiB a level.
static long long deep(long long levels) {
  volatile char frame[64 << 10];
  frame[levels % sizeof frame] = (char)levels;
  return levels == 0 ? 0 : deep(levels - 1) + frame[levels % sizeof frame] - (char)levels;
}

int main(int argc, char** argv) {
  const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  const size_t block = 1 << 16;
  const std::string how = argc > 1 ? argv[1] : "";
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
  if (how == "astride") return printf("%lld\n", total + across), 0;
  if (how == "deep") return printf("%lld\n", total + (count >= 300 ? deep(count) : 0)), 0;
  if (how == "slow") {
    for (volatile unsigned long spin = 0; count >= 100; spin++) {}
    return printf("%lld\n", total), 0;
  }
  if (count > 0 && !weighs) abort();
  printf("%lld\n", total + (count > 0));
}
