// jumps_brute: the naive solver of task.hpp as a program that runs as jumps
// does, reading jumps.in and writing jumps.out: each jumper walks to the target
// one jump at a time. Slow for far starts with short steps.
#include "task.hpp"
#include "../kit/mains.hpp"

int main(int argc, char** argv) { return kit::brute_main(jumps_kit::task(), argc, argv); }
