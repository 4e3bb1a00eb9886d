// A program that misbehaves in the way its first argument names, for the test
// that the stress tool reports each kind and leaves nothing behind:
//   crash   aborts;
//   hang    starts a child in its own process group that sleeps on, writes the
//           child's pid to the file named by the second argument, then loops;
//   eat     allocates and touches memory without end;
//   flood   writes to standard output without end;
//   quiet   reads its input and writes nothing.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  const std::string how = argc > 1 ? argv[1] : "";
  if (how == "crash") abort();
  if (how == "hang") {
    const pid_t child = fork();
    if (child == 0) {
      for (;;) pause();
    }
    if (FILE* f = argc > 2 ? fopen(argv[2], "w") : nullptr) fprintf(f, "%d\n", (int)child), fclose(f);
    for (volatile unsigned long spin = 0;; spin++) {}
  }
  if (how == "eat")
    for (;;) {
      char* p = (char*)malloc(1 << 20);
      if (p) memset(p, 1, 1 << 20);
    }
  if (how == "flood")
    for (;;) fputs("flood flood flood flood flood flood flood flood flood flood flood flood\n", stdout);
  char buf[4096];
  while (fread(buf, 1, sizeof buf, stdin) > 0) {}
  return 0;
}
