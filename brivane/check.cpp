// brivane_check [--exact] INPUT OUTPUT ANSWER: a brivane answer against the
// jury's, compared as integers, in testlib's convention.
#include "../kit/check_main.hpp"
#include "answer.hpp"

int main(int argc, char** argv) { return kit::check_main(brivane_kit::answer(), argc, argv); }
