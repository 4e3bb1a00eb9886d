// How a brivane answer is judged: one integer, the number of further shots. All
// that brivane_check knows of the task, so that the packaged checker carries
// nothing else of it.
#pragma once

#include "../kit/check.hpp"

namespace brivane_kit {

inline kit::Answer answer() {
  kit::Answer a;
  a.name = "brivane";
  a.real = false;
  return a;
}

}  // namespace brivane_kit
