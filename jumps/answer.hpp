// How a jumps answer is judged: one integer, the total weight of the jumpers
// that land. All that jumps_check knows of the task, so that the packaged
// checker carries nothing else of it.
#pragma once

#include "../kit/check.hpp"

namespace jumps_kit {

inline kit::Answer answer() {
  kit::Answer a;
  a.name = "jumps";
  a.real = false;
  return a;
}

}  // namespace jumps_kit
