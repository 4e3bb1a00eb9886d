// icebergs_brute: the naive solver, run as the program is (icebergs.in to icebergs.out).
#include "../kit/mains.hpp"
#include "task.hpp"

int main(int argc, char** argv) { return kit::brute_main(icebergs_kit::task(), argc, argv); }
