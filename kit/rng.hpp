// The kit's random numbers: splitmix64 with its own bounded draw, so that a
// seed makes the same numbers with every compiler, platform and standard
// library (the library's distributions differ between them).
#pragma once

#include <cstdint>
#include <vector>

namespace kit {

class Rng {
  uint64_t state;

 public:
  explicit Rng(uint64_t seed) : state(seed) {}
  uint64_t next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  // A second stream that starts from this one's state and leaves it as it is:
  // draws from it change none of this one's.
  Rng branch() const { return Rng(state ^ 0x5851f42d4c957f2d); }
  // Uniform in lo..hi. Draws below 2^64 mod the range's size are redrawn, so
  // that the rest splits into equal blocks and no value is favoured.
  long long pick(long long lo, long long hi) {
    const uint64_t size = (uint64_t)hi - (uint64_t)lo + 1;  // 0 for the whole 64-bit range
    if (size == 0) return (long long)next();
    const uint64_t skip = -size % size;
    uint64_t r;
    do r = next();
    while (r < skip);
    return (long long)((uint64_t)lo + r % size);
  }
  // True one time in k.
  bool one_in(long long k) { return pick(1, k) == 1; }
  // One of the elements of v, which must not be empty.
  template <class T>
  const T& among(const std::vector<T>& v) {
    return v[(size_t)pick(0, (long long)v.size() - 1)];
  }
  // A size from 1 to cap, most often small or near cap: what breaks a
  // solution is usually at one end.
  long long size(long long cap) {
    if (cap <= 1) return 1;
    switch (pick(0, 3)) {
      case 0: return pick(1, cap < 4 ? cap : 4);
      case 1: return cap - pick(0, cap / 8);
      default: return pick(1, cap);
    }
  }
};

}  // namespace kit
