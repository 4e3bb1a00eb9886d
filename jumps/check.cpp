// jumps_check [--exact] INPUT OUTPUT ANSWER: a contestant's sum against the
// jury's, as integers between white space, in testlib's convention.
#include "task.hpp"
#include "../kit/mains.hpp"

int main(int argc, char** argv) { return kit::check_main(jumps_kit::task(), argc, argv); }
