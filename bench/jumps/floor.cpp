// The floor of the jumps benchmark: the input read with read() in the same
// 64 KiB blocks as jumps reads it, and nothing parsed. One byte of each block
// goes into the answer, so that the reads cannot be left out. No reader of the
// file can be faster than this.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

int main() {
  const int fd = open("jumps.in", O_RDONLY);
  if (fd < 0 || !freopen("jumps.out", "w", stdout)) return 1;
  static unsigned char buf[1 << 16];
  uint64_t sum = 0;
  for (ssize_t got; (got = read(fd, buf, sizeof buf)) > 0;) sum += buf[got - 1];
  printf("%llu\n", (unsigned long long)sum);
  return fflush(stdout) != 0;
}
