// package's command line: writes tasks as problem packages from their
// manifests (package_write.hpp) or runs packages as a judge does
// (package_check.hpp). It finds the sources it packs under its own install
// (PREFIX/share/batch-solvers, beside PREFIX/bin) or in the checkout it was
// built from; --source names another. Checked by tests/package and by the CI
// leg that checks all four (tests/package/check-all).
#pragma once

#include "package_check.hpp"
#include "package_write.hpp"

namespace kit {

// Turns the command line into one Options value and then does one of two jobs: check_package on
// the folders named, or write_package on the chosen tasks. Arguments are parsed and checked in
// full before either job starts, so a mistyped option or task name leaves nothing half written.
// The source root is worked out first, from where the program itself lies, because it is the
// default that --source replaces and the help prints. Outcomes come back as an exit status, where
// a caught exception outranks a broken promise.
const char share_folder[] = "share/batch-solvers";

// The sources beside an installed package (PREFIX/bin/package), else FALLBACK.
inline std::string default_root(const std::string& fallback) {
  const std::string self = beside_self("");  // PREFIX/bin/
  // The search starts before the trailing slash: "/usr/bin/" has 9 characters, so rfind looks back
  // from index 7, finds the slash at 4 and leaves "/usr/". With no earlier slash, npos + 1 wraps
  // to 0 and the prefix is empty.
  const std::string prefix = self.size() > 1 ? self.substr(0, self.rfind('/', self.size() - 2) + 1) : "";
  const std::string share = prefix + share_folder;
  // An empty prefix would make the share path relative to the current folder, so it goes straight
  // to the fallback.
  return !prefix.empty() && access((share + "/kit").c_str(), R_OK) == 0 ? share : fallback;
}

inline const char* package_usage() {
  return "usage: package [--out DIR] [--format legacy|2025-09] [--zip] [--pdf] [--source ROOT] [--jobs J] [TASK...]\n"
         "       package --check [--jobs J] DIR/TASK...\n";
}

// The text is a printf format whose two %s take the usage and the root, in that order; a literal
// percent sign in it must be doubled.
inline void package_help(const std::string& root) {
  std::printf("%s\n"
              "Writes each TASK (all four when none is named) as a problem package that judges import, in the\n"
              "legacy format (the default) or 2025-09: DIR/TASK/ (DIR is packages by default) with problem.yaml,\n"
              "the statement, the sample and the secret data (answers by our program beside this tool), the input\n"
              "and output validators in the judge's interface and the submissions by their verdict, all from\n"
              "TASK/package.txt. The same sources give the same bytes. --zip also writes DIR/TASK.zip, --pdf the\n"
              "statement as DIR/TASK.pdf and into the package (needs pdflatex). --source is the sources' root\n"
              "(here %s).\n"
              "\n"
              "--check runs a package as a judge of its format does: every program built with g++ -O2 -static\n"
              "(a Python 3 one run by python3), every case through the input validators, changed and junk inputs\n"
              "that they must refuse, every answer and junk outputs through the output validator, every\n"
              "submission on every case under the package's limits (CPU time of the whole run), and each\n"
              "folder's promise by the format's rule. It prints a table of submissions against cases. Each run\n"
              "is contained as stress's are (stress --help says how, and which limits hold here); submissions\n"
              "never see the package's data/ folder.\n"
              "\n"
              "Exit status 0: written, or every promise kept; 1: a broken promise or a fault; 2: a usage error\n"
              "or a failure (a file that cannot be read or written, a program of ours that fails).\n",
              package_usage(), root.c_str());
}

inline int package_main(const std::vector<const Task*>& tasks, const std::string& built_from, int argc, char** argv) {
  Options o;
  o.root = default_root(built_from), o.jobs = usable_cpus();
  bool check = false;
  std::vector<std::string> names;
  try {
    for (int i = 1; i < argc; i++) {
      const std::string a = argv[i];
      // Advances the loop's own index, so call it once per option. The next argument is taken
      // whatever it looks like: "--out --zip" names a folder "--zip".
      auto value = [&] {
        if (i + 1 >= argc) throw Usage(a + " wants a value");
        return std::string(argv[++i]);
      };
      // Acts as soon as it is met, so the root shown reflects a --source before it but not one
      // after it.
      if (a == "--help") return package_help(o.root), 0;
      if (a == "--out") o.out = value();
      else if (a == "--source") o.root = value();
      else if (a == "--format") o.format = value();
      else if (a == "--zip") o.zip = true;
      else if (a == "--pdf") o.pdf = true;
      else if (a == "--check") check = true;
      else if (a == "--jobs") o.jobs = std::max(1, std::atoi(value().c_str()));
      else if (a.size() > 1 && a[0] == '-') throw Usage("unknown option " + a);
      else names.push_back(a);
    }
    if (o.format != "legacy" && o.format != "2025-09") throw Usage("--format " + o.format + ": want legacy or 2025-09");
    if (check && names.empty()) throw Usage("--check wants a package folder");
    // With --check the names are folders, not tasks, so none are looked up here.
    for (const std::string& n : check ? std::vector<std::string>{} : names) {
      bool known = false;
      for (const Task* t : tasks) known |= t->name == n;
      if (!known) throw Usage("no task " + n);
    }
  } catch (const Usage& u) {
    std::fprintf(stderr, "package: %s\n%s", u.what(), package_usage());
    return 2;
  }
  int status = 0;
  try {
    // The worst result wins and later packages are still checked, unless an exception ends the
    // loop. Writing follows the order of the task table, so a task named twice is written once.
    if (check)
      for (const std::string& n : names) status = std::max(status, check_package(n, o));
    else
      for (const Task* t : tasks)
        if (names.empty() || std::find(names.begin(), names.end(), t->name) != names.end()) write_package(*t, o);
  } catch (const Usage& u) {  // a manifest that cannot be read as one
    std::fprintf(stderr, "package: %s\n", u.what());
    status = 2;
  } catch (const Failure& f) {
    std::fprintf(stderr, "package: %s\n", f.what());
    status = 2;
  }
  // Comes after the handlers so that a caught failure also clears the scratch folders.
  Scratch::get().remove();
  return status;
}

}  // namespace kit
