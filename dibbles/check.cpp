// dibbles_check INPUT OUTPUT ANSWER: a contestant's answer against the jury's,
// as integers between white space (dibbles.out has no line end; one more is fine).
#include "../kit/check_main.hpp"
#include "answer.hpp"

int main(int argc, char** argv) { return kit::check_main(dibbles_kit::answer(), argc, argv); }
