// What a stress run shows while it searches: the counts its workers keep,
// the progress line on a terminal (the cases of the total, the rate, the size,
// the time left), and one note, terminal or not, when the program's runs are
// slow beside the reference's.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "judge.hpp"
#include "options.hpp"
#include "text.hpp"

namespace kit {

// What the search has done so far, counted by its workers as they go.
struct Tally {
  std::atomic<unsigned long long> done{0};
  std::atomic<long long> cap{0};  // the size cap of the latest case
  // Microseconds of wall time of the program's runs and of the reference's.
  std::atomic<long long> program_us{0}, reference_us{0};

  void add(const Outcome& o, long long case_cap) {
    cap = case_cap;
    program_us += (long long)(o.found.seconds * 1e6);
    reference_us += (long long)(o.expected.seconds * 1e6);
    done++;
  }
};

// The progress line on a terminal while the search runs, with the total and
// the time left, and one note on standard error, terminal or not, when the
// program's runs are slow beside the reference's: a program started through a
// shim or an interpreter pays its start on every case, and a user should know
// before waiting minutes.
class Progress {
  const Config& c;
  const unsigned long long count;  // ~0: as many as --time allows
  const Tally& tally;
  const std::chrono::steady_clock::time_point t0;
  // The watcher waits on this between its looks, and is woken at the end at
  // once: a sleep would hold every stress run up to a tick past its last case.
  std::mutex m;
  std::condition_variable wake;
  bool finished = false;
  std::thread thread;

  double elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); }

  // Seconds until the search ends at this rate, or -1 when unknown.
  double left(double rate) const {
    const unsigned long long done = tally.done;
    const double by_count = count == ~0ULL || rate <= 0 ? -1 : (double)(count - std::min(count, done)) / rate;
    const double by_time = c.time > 0 ? std::max(0.0, c.time - elapsed()) : -1;
    return by_count < 0 ? by_time : by_time < 0 ? by_count : std::min(by_count, by_time);
  }

  // A run of the program over 10 ms and over four times the reference's
  // (when one runs): a cost of its own start, not of the machine.
  bool slow(double& program_ms, double& reference_ms) const {
    const double done = (double)std::max(1ULL, (unsigned long long)tally.done);
    program_ms = tally.program_us / done / 1000, reference_ms = tally.reference_us / done / 1000;
    return program_ms > 10 && (c.mode == Mode::VALIDATE || program_ms > 4 * reference_ms);
  }

  void note_slow(double rate, double program_ms, double reference_ms) const {
    const double rest = left(rate);
    const std::string beside = c.mode == Mode::VALIDATE ? "" : ", the reference's " + std::to_string((long long)(reference_ms + 0.5)) + " ms";
    std::fprintf(stderr, "stress %s: slow: %.0f cases a second%s: a run of the program takes %.0f ms%s.\n"
                 "  A program started through a shim (pyenv, asdf, rbenv) or an interpreter pays that on every\n"
                 "  case: name the interpreter's own path, or run fewer cases (--seeds, --time).\n",
                 c.task->name.c_str(), rate, rest > 0 ? (", about " + duration_text(rest) + " left").c_str() : "", program_ms,
                 beside.c_str());
  }

  void show(double rate) const {
    const double rest = left(rate);
    const std::string total = count == ~0ULL ? "" : " of " + std::to_string(count);
    std::fprintf(stderr, "\r  %llu%s cases, %.0f a second%s%s   ", (unsigned long long)tally.done, total.c_str(), rate,
                 c.input_files.empty() ? (", size up to " + std::to_string(tally.cap)).c_str() : "",
                 rest >= 0 ? (", " + duration_text(rest) + " left").c_str() : "");
  }

  void watch() {
    const bool terminal = isatty(2);
    bool noted = false;
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(m);
        if (wake.wait_for(lock, std::chrono::milliseconds(250), [this] { return finished; })) break;
      }
      const double s = elapsed(), rate = tally.done / std::max(s, 1e-9);
      double program_ms, reference_ms;
      // Once, over the first two seconds or more, while cases are left.
      if (!noted && s >= 2 && tally.done > 0 && (count == ~0ULL || tally.done < count) && slow(program_ms, reference_ms)) {
        if (terminal) std::fprintf(stderr, "\r%78s\r", "");
        note_slow(rate, program_ms, reference_ms), noted = true;
      }
      if (terminal) show(rate);
    }
    if (terminal) std::fprintf(stderr, "\r%78s\r", "");
  }

 public:
  Progress(const Config& cfg, unsigned long long n, const Tally& t, std::chrono::steady_clock::time_point start)
      : c(cfg), count(n), tally(t), t0(start), thread([this] { watch(); }) {}
  ~Progress() {
    {
      std::lock_guard<std::mutex> lock(m);
      finished = true;
    }
    wake.notify_one();
    thread.join();
  }
};

}  // namespace kit
