// jumps_check [--exact] INPUT OUTPUT ANSWER: a contestant's sum against the
// jury's, as integers between white space, in testlib's convention.
#include "../kit/check_main.hpp"
#include "answer.hpp"

int main(int argc, char** argv) { return kit::check_main(jumps_kit::answer(), argc, argv); }
