// The floor of the stress tool's cost per case: the two programs of a case
// started once each, one after the other, in a folder that holds TASK.in,
// and waited for; nothing made, compared or cleaned. Prints the milliseconds
// a pair takes.
//
// usage: starts COUNT INPUT_FOLDER PROGRAM_A PROGRAM_B
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern char** environ;

int main(int argc, char** argv) {
  if (argc != 5 || chdir(argv[2]) != 0) return std::fprintf(stderr, "usage: starts COUNT INPUT_FOLDER PROGRAM_A PROGRAM_B\n"), 2;
  const long count = std::atol(argv[1]);
  const auto t0 = std::chrono::steady_clock::now();
  for (long i = 0; i < count; i++)
    for (int k = 3; k <= 4; k++) {
      char* args[] = {argv[k], nullptr};
      pid_t pid;
      int ws;
      if (posix_spawn(&pid, argv[k], nullptr, nullptr, args, environ) != 0 || waitpid(pid, &ws, 0) != pid) return 1;
    }
  std::printf("%.4f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1e3 / (double)count);
  return 0;
}
