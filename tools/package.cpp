// package: writes each task as a problem package that judges import, and
// runs a package as a judge does (package --help). The packaging is
// kit/package.hpp; each task describes itself in NAME/task.hpp and lists its
// secret cases in NAME/package.txt.
#include "../kit/mains.hpp"  // seed_arg, which package.hpp reads case lists with
#include "../kit/package.hpp"

#include "../brivane/task.hpp"
#include "../dibbles/task.hpp"
#include "../icebergs/task.hpp"
#include "../jumps/task.hpp"

#ifndef PACKAGE_SOURCE_DIR
#define PACKAGE_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
  // A uuid is the problem's for its life: a new one only when the task changes in substance.
  const std::vector<kit::Problem> problems = {
      {&icebergs_kit::task(), "Icebergs", "37f4f269-53c1-4ad7-9ad2-09fc89bfda2c"},
      {&dibbles_kit::task(), "Dibbles", "597bec2a-f06b-4ec7-a3d2-5f5a1d01dfc3"},
      {&brivane_kit::task(), "Brivane", "554a46d9-f6ad-4b11-8b39-65d2d04ea211"},
      {&jumps_kit::task(), "Jumps", "97087690-6eac-46c0-b26d-d9938f8c3b70"}};
  return kit::package_main(problems, PACKAGE_SOURCE_DIR, argc, argv);
}
