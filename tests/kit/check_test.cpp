// The checker on a table of outputs and answers (check_cases.txt): integers
// compared as integers between white space, reals within 1e-6 absolute or
// relative, --exact as text, and the testlib statuses. Each row goes to the
// comparison and to a checker program, whose exit status and the first words
// of its one line on standard error must agree with the row: jumps_check for
// integers, icebergs_check for reals.
//
// usage: check_test TABLE INTEGER_CHECKER REAL_CHECKER
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "../../kit/check.hpp"

static std::string unescaped(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); i++)
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == 't')) r += s[++i] == 'n' ? '\n' : '\t';
    else r += s[i];
  return r;
}

static void spit(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

static std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The checker's exit status on the three files in DIR, and its standard error in ERR.
static int run_checker(const std::string& checker, bool exact, const std::string& dir, std::string& err) {
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string e = dir + "/err";
    if (!freopen(e.c_str(), "w", stderr)) _exit(99);
    const std::string in = dir + "/in", out = dir + "/out", ans = dir + "/ans";
    if (exact) execl(checker.c_str(), checker.c_str(), "--exact", in.c_str(), out.c_str(), ans.c_str(), (char*)nullptr);
    else execl(checker.c_str(), checker.c_str(), in.c_str(), out.c_str(), ans.c_str(), (char*)nullptr);
    _exit(98);
  }
  int ws = 0;
  waitpid(pid, &ws, 0);
  err = slurp(dir + "/err");
  return WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
}

int main(int argc, char** argv) {
  if (argc != 4) return std::cerr << "usage: check_test TABLE INTEGER_CHECKER REAL_CHECKER\n", 2;
  std::ifstream table(argv[1]);
  if (!table) return std::cerr << "check_test: cannot read " << argv[1] << "\n", 2;
  char dir_name[] = "/tmp/check_test.XXXXXX";
  if (!mkdtemp(dir_name)) return std::cerr << "check_test: no scratch folder\n", 2;
  const std::string dir = dir_name;
  spit(dir + "/in", "1\n");
  // What the checker's line begins with, by status.
  static const char* const says[] = {"ok", "wrong answer: ", "presentation error: ", "fail: "};
  int line = 0, passed = 0, failed = 0, seen[4] = {0, 0, 0, 0};
  for (std::string row; std::getline(table, row);) {
    line++;
    if (row.empty() || row[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream ss(row);
    for (std::string x; std::getline(ss, x, '|');) f.push_back(x);
    if (row.back() == '|') f.push_back("");
    if (f.size() != 5 || (f[0] != "int" && f[0] != "real") || (f[1] != "" && f[1] != "exact") || f[4].size() != 1 ||
        f[4][0] < '0' || f[4][0] > '3') {
      std::cout << "FAIL " << argv[1] << ":" << line << ": malformed row\n";
      failed++;
      continue;
    }
    const int want = f[4][0] - '0';
    seen[want]++;
    const bool real = f[0] == "real", exact = f[1] == "exact";
    const kit::Verdict v = kit::compare(unescaped(f[2]), unescaped(f[3]), real, exact);
    spit(dir + "/out", unescaped(f[2])), spit(dir + "/ans", unescaped(f[3]));
    std::string err;
    const int status = run_checker(real ? argv[3] : argv[2], exact, dir, err);
    std::string why;
    if (v.code != want) why += "  comparison: status " + std::to_string(v.code) + ": " + v.why + "\n";
    if (status != want) why += "  checker: exit status " + std::to_string(status) + ": " + err;
    else if (err.rfind(says[want], 0) != 0 || std::count(err.begin(), err.end(), '\n') != 1 || err.back() != '\n')
      why += "  checker: its line does not begin \"" + std::string(says[want]) + "\": " + err;
    if (why.empty()) {
      passed++;
    } else {
      failed++;
      std::cout << "FAIL " << argv[1] << ":" << line << ": " << row << ", want " << want << "\n" << why;
    }
  }
  for (int s = 0; s < 4; s++)
    if (!seen[s]) std::cout << "FAIL " << argv[1] << ": no row of status " << s << "\n", failed++;
  for (const char* f : {"in", "out", "ans", "err"}) unlink((dir + "/" + f).c_str());
  rmdir(dir.c_str());
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed != 0;
}
