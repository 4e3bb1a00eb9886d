// Inputs for timing brivane, written to standard output.
//
// usage: gen KIND MIB
//   padded:   the five values behind MIB MiB of mixed white space, the last one
//             behind a million leading zeros: the reader has to stream it all.
//   trailing: the five values, then MIB MiB of numbers that must never be read.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) return std::fprintf(stderr, "usage: gen padded|trailing MIB\n"), 2;
  const long bytes = std::atol(argv[2]) << 20;
  const char* values[] = {"2147483647", "2147483647", "2", "3", "2147483646"};
  std::string chunk(1 << 16, ' ');
  for (size_t i = 0; i < chunk.size(); i++) chunk[i] = " \n\t\r"[i % 4];
  if (std::strcmp(argv[1], "padded") == 0) {
    for (int v = 0; v < 5; v++) {
      for (long b = 0; b < bytes / 5; b += chunk.size()) std::fwrite(chunk.data(), 1, chunk.size(), stdout);
      if (v == 4) std::fwrite(std::string(1000000, '0').data(), 1, 1000000, stdout);
      std::printf("%s\n", values[v]);
    }
  } else if (std::strcmp(argv[1], "trailing") == 0) {
    std::printf("%s %s %s %s %s\n", values[0], values[1], values[2], values[3], values[4]);
    for (long b = 0; b < bytes; b += 11) std::fputs("1234567890\n", stdout);
  } else {
    return std::fprintf(stderr, "gen: unknown kind %s\n", argv[1]), 2;
  }
  return std::ferror(stdout) ? 1 : 0;
}
