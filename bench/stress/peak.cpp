// The peak resident memory of a command: runs it, waits for it, and writes to
// PEAK_FILE the largest resident set, in KiB, of it and of each process it
// waited for (ru_maxrss of wait4). Exits with the command's status.
//
// usage: peak PEAK_FILE COMMAND [ARGS...]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) return std::fprintf(stderr, "usage: peak PEAK_FILE COMMAND [ARGS...]\n"), 2;
  pid_t pid;
  if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) return std::perror(argv[2]), 2;
  int status;
  struct rusage use;
  if (wait4(pid, &status, 0, &use) != pid) return std::perror("wait4"), 2;
  FILE* f = std::fopen(argv[1], "w");
  if (!f || std::fprintf(f, "%ld\n", use.ru_maxrss) < 0 || std::fclose(f) != 0) return std::perror(argv[1]), 2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
