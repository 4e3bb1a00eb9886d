// jumps_gen SEED [KEY=VALUE ...]: one jumps input on standard output, the same
// bytes for the same arguments everywhere; the shapes and keys are in task.hpp
// and in jumps_gen --help.
#include "task.hpp"
#include "../kit/mains.hpp"

int main(int argc, char** argv) { return kit::gen_main(jumps_kit::task(), argc, argv); }
