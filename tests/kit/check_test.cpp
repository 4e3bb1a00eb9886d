// The checker's comparison on a table of outputs and answers (check_cases.txt):
// integers compared as integers between white space, reals within 1e-6
// absolute or relative, --exact as text, and the testlib statuses.
//
// usage: check_test TABLE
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

int main(int argc, char** argv) {
  if (argc != 2) return std::cerr << "usage: check_test TABLE\n", 2;
  std::ifstream table(argv[1]);
  if (!table) return std::cerr << "check_test: cannot read " << argv[1] << "\n", 2;
  int line = 0, passed = 0, failed = 0;
  for (std::string row; std::getline(table, row);) {
    line++;
    if (row.empty() || row[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream ss(row);
    for (std::string x; std::getline(ss, x, '|');) f.push_back(x);
    if (row.back() == '|') f.push_back("");
    if (f.size() != 5 || (f[0] != "int" && f[0] != "real") || (f[1] != "" && f[1] != "exact")) {
      std::cout << "FAIL " << argv[1] << ":" << line << ": malformed row\n";
      failed++;
      continue;
    }
    const kit::Verdict v = kit::compare(unescaped(f[2]), unescaped(f[3]), f[0] == "real", f[1] == "exact");
    if (std::to_string(v.code) == f[4]) {
      passed++;
    } else {
      failed++;
      std::cout << "FAIL " << argv[1] << ":" << line << ": " << row << "\n  status " << v.code << ", want " << f[4]
                << ": " << v.why << "\n";
    }
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed != 0;
}
