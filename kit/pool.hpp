// A pool of worker threads for independent jobs. The first exception that a
// job throws stops the handing out of further jobs and is thrown again in the
// caller once every worker has returned, so that nothing escapes a thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kit {

// Runs FN(i) for i in 0..count-1 on up to JOBS threads, handed out in order of i.
template <class Fn>
void parallel(int jobs, size_t count, Fn fn) {
  std::atomic<size_t> next{0};
  std::exception_ptr first;
  std::mutex m;
  auto work = [&] {
    for (size_t i; (i = next++) < count;) try {
        fn(i);
      } catch (...) {
        std::lock_guard<std::mutex> g(m);
        if (!first) first = std::current_exception();
        next = count;
      }
  };
  std::vector<std::thread> pool;
  for (int j = 0; j < std::max(1, std::min<int>(jobs, (int)count)); j++) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  if (first) std::rethrow_exception(first);
}

}  // namespace kit
