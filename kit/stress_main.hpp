// stress's command line: the usage and the help, the options parsed by their
// table, the checks that make a bad command line a usage error before any
// run, and the exit status of every failure, with the scratch removed
// whichever way the run ends.
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "errors.hpp"
#include "files.hpp"
#include "options.hpp"
#include "run.hpp"
#include "stress.hpp"
#include "task.hpp"

namespace kit {

inline const char* stress_usage() {
  return "usage: stress TASK [OPTIONS] [KEY=VALUE ...] [--] COMMAND [ARGS...]\n"
         "       stress TASK --help     the generator's keys and shapes for TASK\n";
}

inline std::string stress_help() {
  return "Runs COMMAND (any executable with its arguments, never through a shell) and the reference on\n"
         "generated inputs of TASK, from tiny to large, and compares their answers with the task's checker.\n"
         "It stops at the first wrong answer, crash, non-zero exit, time-out, memory or output overrun or\n"
         "missing output, shrinks that input to a few lines that fail the same way (records dropped with the\n"
         "count kept right, white space made plain, numbers made smaller, inside the task's contract), and\n"
         "prints the failing seed, the kind of failure, the shrunk input, both answers and the commands that replay it.\n"
         "\n" +
         options_help() +
         "  KEY=VALUE           a key of TASK's generator, for every case (stress TASK --help lists them);\n"
         "                      n= or max= fixes the size, which otherwise grows with each seed; a key wins\n"
         "                      over a drawn shape: only the shapes that can take the keys are drawn\n"
         "\n"
         "Arguments after -- that name a file or folder here are given to COMMAND as absolute paths, as it\n"
         "runs in a folder of its own. Any failure of the reference (a non-zero exit, no answer or one that is\n"
         "no answer, a crash, a limit) is reported as the reference's, and COMMAND is then not judged.\n"
         "\n"
         "Exit status 0: no difference in the cases run (with --expect: the failure expected was found);\n"
         "1: a difference, printed (with --expect: none, or another); 2: a usage error, a program that cannot\n"
         "be started, or a failure of the reference or of the kit; 130: stopped by a signal (INT, TERM, HUP,\n"
         "QUIT, PIPE).\n";
}

// Removes this process's scratch whichever way the run ends.
struct ScratchGuard {
  ScratchGuard() = default;
  ScratchGuard(const ScratchGuard&) = delete;
  ScratchGuard& operator=(const ScratchGuard&) = delete;
  ~ScratchGuard() { Scratch::get().remove(); }
};

inline bool is_key(const std::string& a) {
  const size_t eq = a.find('=');
  return eq != std::string::npos && eq > 0 && a.substr(0, eq).find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos;
}

// The options and keys from ARGV[I] on, into C; I is left at COMMAND. False
// when the command line asks for TASK's help.
inline bool parse_options(Config& c, int argc, char** argv, int& i) {
  for (; i < argc; i++) {
    const std::string a = argv[i];
    if (a == "--") return i++, true;
    if (a == "--help") return false;
    if (const Option* o = option_named(a)) {
      if (o->value && i + 1 >= argc) throw Usage(a + " wants a value");
      o->set(c, o->value ? argv[++i] : "");
    } else if (a.size() > 1 && a[0] == '-') {
      throw Usage("unknown option " + a);
    } else if (is_key(a)) {
      c.params.set(a.substr(0, a.find('=')), a.substr(a.find('=') + 1));
    } else {
      return true;
    }
  }
  return true;
}

// The files and folders the options name, checked before any run.
inline void check_paths(const Config& c) {
  for (const std::string& f : c.input_files) {
    std::string why;
    bool found;
    slurp_capped(f, &found, 0, &why);
    if (!found || access(f.c_str(), R_OK) != 0)
      throw Usage("--input " + f + ": " + (!why.empty() ? why : found ? std::strerror(EACCES) : "no such file"));
  }
  if (!c.save.empty()) {
    const size_t slash = c.save.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : c.save.substr(0, slash);
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw Usage("--save " + c.save + ": no folder " + dir);
    if (access(dir.c_str(), W_OK | X_OK) != 0) throw Usage("--save " + c.save + ": cannot write in " + dir);
    if (stat(c.save.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw Usage("--save " + c.save + ": not a regular file");
  }
  if (c.mode != Mode::VALIDATE && access(c.reference[0].c_str(), X_OK) != 0)
    throw Usage("no reference at " + c.reference[0] + (c.reference_given ? "" : " (our build; give --reference)"));
}

// The whole command line into C; false when it asked for TASK's help, which is then printed.
inline bool configure(Config& c, int argc, char** argv) {
  const Task& t = *c.task;
  c.jobs = usable_cpus();
  c.lim.seconds = t.time_limit;  // a judge's: what is too slow there is a time-out here
  int i = 2;
  if (!parse_options(c, argc, argv, i)) {
    std::printf("%s\nstress %s: %s\n%s", stress_usage(), t.name.c_str(), t.summary.c_str(), keys_help(t).c_str());
    return false;
  }
  for (int k = i; k < argc; k++) c.command.push_back(argument_path(argv[k]));
  if (c.command.empty()) throw Usage("no COMMAND to run");
  c.command[0] = program_path(argv[i]);
  if (!c.reference_given) c.reference = {beside_self(t.name)};
  check_paths(c);
  check_keys(t, c.params);
  long long cap;
  generated(t, 1, case_params(c, 1, cap));  // a bad value of a key shows now, not in the middle of the run
  return true;
}

inline int stress_main(const std::vector<const Task*>& tasks, int argc, char** argv) {
  std::string names;
  for (const Task* t : tasks) names += (names.empty() ? "" : ", ") + t->name;
  if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))
    return std::printf("%s\n%s\n%s\nHere the runs are contained in %s.\n\nTASK is one of %s.\n", stress_usage(),
                       stress_help().c_str(), containment_text(), containment_name(containment_in_use()), names.c_str()),
           0;
  Config c;
  for (const Task* t : tasks)
    if (argc >= 2 && t->name == argv[1]) c.task = t;
  if (!c.task) {
    if (argc >= 2) std::fprintf(stderr, "stress: no task %s (%s)\n", argv[1], names.c_str());
    return std::fprintf(stderr, "%s", stress_usage()), 2;
  }
  ScratchGuard guard;
  try {
    if (!configure(c, argc, argv)) return 0;
    static const auto stop = [](int) { interrupted() = true; };
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) signal(s, stop);
    return stress(c);
  } catch (const Usage& u) {
    return std::fprintf(stderr, "stress: %s\n%s", u.what(), stress_usage()), 2;
  } catch (const std::exception& e) {
    std::fflush(stdout);  // the report so far comes before the line that ends it
    return std::fprintf(stderr, "stress: %s\n", e.what()), 2;
  }
}

}  // namespace kit
