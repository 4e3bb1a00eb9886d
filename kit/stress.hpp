// The stress loop: a program against a reference on generated inputs, from
// tiny to large, several at a time, stopping at the first failure and
// shrinking it to a few lines that fail the same way. The same loop checks a
// contestant's solution against our program, our program against its naive
// solver (--bytes), one build against another (--bytes), and a validator
// against the task's contract (--validate).
#pragma once

#include <signal.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "errors.hpp"
#include "judge.hpp"
#include "options.hpp"
#include "pool.hpp"
#include "progress.hpp"
#include "report.hpp"
#include "run.hpp"
#include "shrink.hpp"
#include "task.hpp"

namespace kit {

// The parameters of the generated case with SEED: the size cap follows the
// seed, unless n= or max= is given.
inline Params case_params(const Config& c, unsigned long long seed, long long& cap_used) {
  Params p = c.params;
  p.seed = seed;
  cap_used = 0;
  if (!p.has("n") && !p.has("max")) {
    const std::vector<long long>& s = c.task->sizes;
    const int last = (int)s.size() - 1;
    int level = last;
    if (seed != 0) level = std::min(last, __builtin_ctzll(seed));
    cap_used = s[(size_t)level];
    p.set("max", std::to_string(cap_used));
  }
  return p;
}

// The input of SEED. A key given by the user wins over the needs of a shape
// a seed draws: a drawn shape that cannot take the keys is drawn again, from
// that seed's next streams, so that only the shapes that can are drawn.
inline std::string generated(const Task& t, unsigned long long seed, const Params& p) {
  for (int again = 0;; again++) {
    Rng rng(again == 0 ? seed : seed ^ (0x9e3779b97f4a7c15ULL * (unsigned long long)again));
    try {
      return t.gen(rng, p);
    } catch (const Usage&) {
      if (p.has("shape") || again == 63) throw;
    }
  }
}

// The size caps of the cases under way, held to at most the largest cap at
// once: many jobs never hold several of the largest inputs together. Cases
// get their turns in the order they ask, so that small ones never starve a
// large one.
class SizeGate {
  std::mutex m;
  std::condition_variable freed;
  long long left;
  unsigned long long asked = 0, served = 0;

 public:
  explicit SizeGate(long long total) : left(total) {}
  void take(long long n) {
    std::unique_lock<std::mutex> g(m);
    const unsigned long long turn = asked++;
    freed.wait(g, [&] { return turn == served && left >= n; });
    served++, left -= n;
    freed.notify_all();
  }
  void give(long long n) {
    std::lock_guard<std::mutex> g(m);
    left += n;
    freed.notify_all();
  }
};

// What the search came to: the failing cases found (the first of them is the
// smallest failing one), and the cases judged.
struct Search {
  std::vector<Found> found;
  unsigned long long done = 0;
  double took = 0;
};

// The cases run side by side until the first failure, the end of the seeds
// or of --time, or a signal. A program that cannot be started, or an input of
// the generator outside the contract, throws.
inline Search search(const Config& c, const std::vector<std::string>& file_text) {
  const Task& t = *c.task;
  const bool files = !file_text.empty();
  const unsigned long long count = files ? file_text.size() : c.time > 0 && !c.seeds_given ? ~0ULL : c.seeds;
  std::atomic<unsigned long long> next{0};
  Tally tally;
  std::atomic<bool> stop{false};
  std::mutex lock;
  Search s;
  const auto t0 = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
  auto input_of = [&](unsigned long long i, long long& cap) {
    if (files) return cap = 0, file_text[i];
    const unsigned long long seed = c.first + i * c.step;
    const Params p = case_params(c, seed, cap);
    std::string text = generated(t, seed, p);
    if (in_contract(p) && !t.valid(text))  // the generator's own fault, not the program's
      throw Failure("the generator made an input outside the contract: seed " + std::to_string(seed) + " (" + t.name +
                    "_gen " + std::to_string(seed) + " " + p.line() + ")");
    return text;
  };
  SizeGate gate(t.sizes.back());
  auto worker = [&](size_t) {
    try {
      for (unsigned long long i; (i = next++) < count && !stop && !interrupted() && !(c.time > 0 && elapsed() > c.time);) {
        long long cap = 0;
        if (!files) case_params(c, c.first + i * c.step, cap);
        gate.take(cap);
        struct Held {
          SizeGate& gate;
          long long cap;
          ~Held() { gate.give(cap); }
        } held{gate, cap};
        if (stop) return;  // found while this case waited for its turn
        std::string input = input_of(i, cap);
        Outcome o = judge(c, input);
        tally.add(o, cap);
        if (o.failed()) {
          std::lock_guard<std::mutex> g(lock);
          s.found.push_back({i, std::move(input), std::move(o), cap});
          stop = true;  // the seeds before it are all under way: the smallest failing one is among those found
        }
      }
    } catch (...) {
      stop = true;
      throw;
    }
  };
  {
    Progress progress(c, count, tally, t0);
    parallel(c.jobs, (size_t)c.jobs, worker);
  }
  std::sort(s.found.begin(), s.found.end(), [](const Found& a, const Found& b) { return a.index < b.index; });
  s.done = tally.done, s.took = elapsed();
  return s;
}

// The found failure shrunk, with the outcome on the shrunk input, the runs and
// the time it took.
struct Shrunk {
  std::string input;
  Outcome last;
  int runs = 0;
  double took = 0;
  std::string lost;  // why a program could no longer be started, which ends the run as that failure
};

inline Shrunk shrunk(const Config& c, const Found& f) {
  Shrunk s{"", f.outcome, 0, 0, ""};  // no copy of a large input while the shrinker holds its own
  const auto t0 = std::chrono::steady_clock::now();
  try {
    Shrinker sh(c, f.outcome, f.input);
    s.input = sh.shrink(f.input);
    s.last = sh.last, s.runs = sh.runs;
  } catch (const Failure& e) {
    std::printf("  (shrinking stopped: %s)\n", e.what());
    s.input = f.input, s.lost = e.what();
  } catch (const std::exception& e) {
    std::printf("  (shrinking stopped: %s)\n", e.what());
    s.input = f.input;
  }
  // A shrink cut short, or one whose smallest input failed only now and then,
  // shows the input as found: with the answers that belong to it.
  if (s.input == f.input) s.last = f.outcome;
  if (interrupted()) std::printf("  (shrinking interrupted)\n");
  s.took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return s;
}

// The whole stress run; its exit status. Throws Failure when it cannot go on.
inline int stress(const Config& c) {
#ifdef __GLIBC__
  // A large input goes back to the system once freed, rather than staying
  // in the arena of the worker that made it: with many workers those add up.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  const Task& t = *c.task;
  std::vector<std::string> file_text;
  for (const std::string& f : c.input_files) {
    std::string s;
    if (!slurp(f, s)) throw Failure("cannot read " + f + ": " + std::strerror(errno));
    file_text.push_back(s);
  }
  const Search s = search(c, file_text);
  if (interrupted()) return std::printf("stress %s: interrupted after %llu cases\n", t.name.c_str(), s.done), 130;
  if (s.found.empty()) return report_pass(c, s.done, s.took);
  const Found& f = s.found.front();
  const unsigned long long seed = c.first + f.index * c.step;
  report_header(c, f, s.done, s.took, seed);
  const Shrunk sh = shrunk(c, f);
  std::printf("  input: %s%s; shrunk in %d runs (%s) to %s:\n", records_text(t, f.input).c_str(),
              f.cap ? (", size up to " + std::to_string(f.cap)).c_str() : "", sh.runs, seconds_text(sh.took).c_str(),
              records_text(t, sh.input).c_str());
  show_input(sh.input);
  if (sh.last.why != f.outcome.why) std::printf("  on it: %s: %s\n", name_of(sh.last.kind), sh.last.why.c_str());
  report_runs(c, sh.last);
  Limits big;
  if (sh.last.kind == Kind::CRASH && sh.last.found.signal == SIGSEGV && !sh.last.reference_side &&
      overflows_stack(c, sh.input, sh.last.pad, big))
    std::printf("  hint: with a stack of %lld MiB it does not crash: it overflows the stack of %lld MiB (--stack-limit)\n",
                big.stack >> 20, c.lim.stack >> 20);
  report_replay(c, f, seed, sh.input);
  if (!sh.lost.empty()) throw Failure(sh.lost);  // the failure found is shown, but the program is gone
  return report_verdict(c, f);
}

}  // namespace kit
