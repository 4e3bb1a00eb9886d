// icebergs_gen SEED [KEY=VALUE ...]: one icebergs input on standard output (shapes and keys in task.hpp, or --help).
#include "../kit/mains.hpp"
#include "task.hpp"

int main(int argc, char** argv) { return kit::gen_main(icebergs_kit::task(), argc, argv); }
