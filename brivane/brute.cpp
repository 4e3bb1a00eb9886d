// brivane_brute: brivane's answer by the naive solver of task.hpp, read from
// brivane.in and written to brivane.out as brivane does. On five values that
// describe a game it plays the whole game on the cells within reach of the
// hit: any board, a ship of at most 12 cells (a longer one is refused, status
// 1); on any others it applies brivane's steps as they stand.
#include "task.hpp"
#include "../kit/mains.hpp"

int main(int argc, char** argv) { return kit::brute_main(brivane_kit::task(), argc, argv); }
