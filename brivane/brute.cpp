// brivane_brute: brivane's answer by the game search of task.hpp, read from
// brivane.in and written to brivane.out as brivane does.
#include "task.hpp"
#include "../kit/mains.hpp"

int main(int argc, char** argv) { return kit::brute_main(brivane_kit::task(), argc, argv); }
