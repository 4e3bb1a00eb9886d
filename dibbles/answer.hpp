// How a dibbles answer is judged: one integer, how many positions fit the
// budget. All that dibbles_check knows of the task, so that the packaged
// checker carries nothing else of it.
#pragma once

#include "../kit/check.hpp"

namespace dibbles_kit {

inline kit::Answer answer() {
  kit::Answer a;
  a.name = "dibbles";
  a.real = false;
  return a;
}

}  // namespace dibbles_kit
