// stress: checks anyone's solution of one of the four tasks against ours on
// generated inputs and shrinks a difference to a few lines (stress --help).
// Each task describes itself in NAME/task.hpp; the command line is
// kit/stress_main.hpp.
#include "../kit/stress_main.hpp"
// The manifests' time limits, which CMake writes into the build; a build of
// this file alone (the platform and fuzz legs, which give --time-limit where
// it matters) keeps each task's default of a second.
#if __has_include("package_limits.hpp")
#include "package_limits.hpp"
#define HAVE_PACKAGE_LIMITS 1
#endif

#if __has_include("../icebergs/task.hpp")
#include "../icebergs/task.hpp"
#define HAVE_ICEBERGS 1
#endif
#if __has_include("../dibbles/task.hpp")
#include "../dibbles/task.hpp"
#define HAVE_DIBBLES 1
#endif
#if __has_include("../brivane/task.hpp")
#include "../brivane/task.hpp"
#define HAVE_BRIVANE 1
#endif
#if __has_include("../jumps/task.hpp")
#include "../jumps/task.hpp"
#define HAVE_JUMPS 1
#endif

int main(int argc, char** argv) {
  std::vector<const kit::Task*> tasks;
#ifdef HAVE_ICEBERGS
  tasks.push_back(&icebergs_kit::task());
#endif
#ifdef HAVE_DIBBLES
  tasks.push_back(&dibbles_kit::task());
#endif
#ifdef HAVE_BRIVANE
  tasks.push_back(&brivane_kit::task());
#endif
#ifdef HAVE_JUMPS
  tasks.push_back(&jumps_kit::task());
#endif
#ifdef HAVE_PACKAGE_LIMITS
  // The judge's time limit, the default --time-limit, is the one of the task's manifest.
  static std::vector<kit::Task> judged;
  for (const kit::Task* t : tasks) judged.push_back(*t), judged.back().time_limit = kit::package_time_limit(t->name);
  for (size_t i = 0; i < tasks.size(); i++) tasks[i] = &judged[i];
#endif
  return kit::stress_main(tasks, argc, argv);
}
