// brivane_gen SEED [KEY=VALUE ...]: one brivane input on standard output; the
// shapes and keys are in task.hpp and in brivane_gen --help.
#include "task.hpp"
#include "../kit/mains.hpp"

int main(int argc, char** argv) { return kit::gen_main(brivane_kit::task(), argc, argv); }
