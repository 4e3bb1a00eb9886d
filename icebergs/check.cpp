// icebergs_check [--exact] INPUT OUTPUT ANSWER: a length within 1e-6, absolute or relative, or our digits with --exact.
#include "../kit/check_main.hpp"
#include "answer.hpp"

int main(int argc, char** argv) { return kit::check_main(icebergs_kit::answer(), argc, argv); }
