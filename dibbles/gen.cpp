// dibbles_gen SEED [KEY=VALUE ...]: one dibbles input on standard output (the
// shapes and keys are in task.hpp, and in dibbles_gen --help).
#include "../kit/mains.hpp"
#include "task.hpp"

int main(int argc, char** argv) { return kit::gen_main(dibbles_kit::task(), argc, argv); }
