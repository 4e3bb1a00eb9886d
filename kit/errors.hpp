// The kit's two kinds of failure. A Usage is a command line that cannot be
// carried out (exit 2 with the usage); a Failure is anything else that stops
// a tool (a file it cannot write, a program of ours that fails), exit 2 with
// its message and no usage. Both carry the whole message.
#pragma once

#include <stdexcept>

namespace kit {

struct Usage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace kit
