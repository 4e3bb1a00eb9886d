// How an icebergs answer is judged: a length, a real number within 1e-6,
// absolute or relative. All that icebergs_check knows of the task, so that the
// packaged checker carries nothing else of it.
#pragma once

#include "../kit/check.hpp"

namespace icebergs_kit {

inline kit::Answer answer() {
  kit::Answer a;
  a.name = "icebergs";
  a.real = true;
  return a;
}

}  // namespace icebergs_kit
