// The kinds of failure a run can show, once each: the name stress prints and
// --expect takes, the folder of a problem package's submissions that holds a
// solution failing that way (empty where a judge has no such verdict), and
// the letter of a judge's table.
#pragma once

#include <cstring>
#include <string>

namespace kit {

enum class Kind { NONE, WRONG_ANSWER, PRESENTATION_ERROR, CRASH, EXIT_STATUS, TIME_OUT, MEMORY_LIMIT, OUTPUT_LIMIT, NO_OUTPUT, DIFFERS, VERDICT };

struct KindInfo {
  Kind kind;
  const char* name;
  const char* folder;
  char letter;
};

// Every kind but NONE, in the order the help lists them.
inline const KindInfo kinds[] = {
    {Kind::WRONG_ANSWER, "wrong-answer", "wrong_answer", 'W'},
    {Kind::PRESENTATION_ERROR, "presentation-error", "wrong_answer", 'W'},
    {Kind::CRASH, "crash", "run_time_error", 'R'},
    {Kind::EXIT_STATUS, "exit-status", "run_time_error", 'R'},
    {Kind::TIME_OUT, "time-out", "time_limit_exceeded", 'T'},
    {Kind::MEMORY_LIMIT, "memory-limit", "run_time_error", 'R'},
    {Kind::OUTPUT_LIMIT, "output-limit", "", 'O'},
    {Kind::NO_OUTPUT, "no-output", "", 'N'},
    {Kind::DIFFERS, "differs", "", 'D'},
    {Kind::VERDICT, "verdict", "", 'V'},
};

inline const KindInfo& info(Kind k) {
  for (const KindInfo& i : kinds)
    if (i.kind == k) return i;
  static const KindInfo none{Kind::NONE, "", "", 'A'};
  return none;
}

inline const char* name_of(Kind k) { return info(k).name; }

// The kind of a NAME as stress prints it; false when there is none.
inline bool kind_named(const std::string& name, Kind& k) {
  for (const KindInfo& i : kinds)
    if (name == i.name) return k = i.kind, true;
  return false;
}

}  // namespace kit
