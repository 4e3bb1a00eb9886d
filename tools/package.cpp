// package: writes each task as a problem package that judges import, and
// runs a package as a judge does (package --help). The packaging is
// kit/package.hpp; each task's package is made of its manifest,
// NAME/package.txt, and its generator (NAME/task.hpp).
#include "../kit/package.hpp"

#include "../brivane/task.hpp"
#include "../dibbles/task.hpp"
#include "../icebergs/task.hpp"
#include "../jumps/task.hpp"

#ifndef PACKAGE_SOURCE_DIR
#define PACKAGE_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
  const std::vector<const kit::Task*> tasks = {&icebergs_kit::task(), &dibbles_kit::task(), &brivane_kit::task(), &jumps_kit::task()};
  return kit::package_main(tasks, PACKAGE_SOURCE_DIR, argc, argv);
}
