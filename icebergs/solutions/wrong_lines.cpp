// Wrong on purpose: it reads icebergs.in a line at a time, n from the first
// line that holds a number and each iceberg from a line of its own, as the
// statement lays the input out; CR line ends and blank lines are no trouble,
// but an iceberg split over two lines, or two icebergs on one, is misread.
// Otherwise right: the stack pass on doubles. Writes icebergs.out.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// The input's lines that hold a number, each as its numbers: a line ends at LF
// or CR (so CRLF, a lone CR and blank lines are all taken in stride), and
// numbers are split at any other white space.
static std::vector<std::vector<long long>> lines_of(const std::string& text) {
  std::vector<std::vector<long long>> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    std::istringstream line(text.substr(at, end - at));
    std::vector<long long> v;
    for (long long x; line >> x;) v.push_back(x);
    if (!v.empty()) lines.push_back(v);
    at = end + 1;
  }
  return lines;
}

// The Ith number of line L, 0 where there is none.
static long long at(const std::vector<std::vector<long long>>& lines, size_t l, size_t i) {
  return l < lines.size() && i < lines[l].size() ? lines[l][i] : 0;
}

int main() {
  std::ifstream in("icebergs.in");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto lines = lines_of(text);
  FILE* out = fopen("icebergs.out", "w");
  const long long n = at(lines, 0, 0);
  if (n <= 0) return fclose(out), 0;
  std::vector<double> x(n), y(n), best(n);
  for (long long i = 0; i < n; i++) x[i] = (double)at(lines, 1 + i, 0), y[i] = (double)at(lines, 1 + i, 1);
  std::vector<long long> down = {0};
  best[0] = 0;
  for (long long i = 1; i < n; i++) {
    double b = INFINITY;
    while (!down.empty()) {
      const long long t = down.back();
      const double dx = x[i] - x[t], dy = y[i] - y[t];
      b = fmin(b, fmax(best[t], sqrt(dx * dx + dy * dy)));
      if (y[t] > y[i]) break;
      down.pop_back();
    }
    best[i] = b;
    down.push_back(i);
  }
  fprintf(out, "%.10f\n", best[n - 1]);
  fclose(out);
}
