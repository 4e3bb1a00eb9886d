// dibbles_brute: the naive answer, read from dibbles.in and written to
// dibbles.out as dibbles does: every subset of the row listed (task.hpp).
#include "../kit/mains.hpp"
#include "task.hpp"

int main(int argc, char** argv) { return kit::brute_main(dibbles_kit::task(), argc, argv); }
