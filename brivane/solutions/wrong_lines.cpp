// Wrong on purpose: the five values from the first line of brivane.in that
// holds a number, as the statement lays the input out; CR line ends and blank
// lines are no trouble, but a value on a later line counts as 0. Writes
// brivane.out. Otherwise right: the positions of the ship along the hit row
// and the hit column, and the misses they force.
#include <algorithm>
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

long long len;

long long windows(long long n, long long p) {
  if (len > n) return 0;
  return std::min(std::min(p, n - p + 1), std::min(len, n - len + 1));
}

long long both_ways(long long n, long long p) { return len <= p && len <= n - p + 1; }

int main() {
  std::ifstream in("brivane.in");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto lines = lines_of(text);
  const long long rows = at(lines, 0, 0), cols = at(lines, 0, 1), hr = at(lines, 0, 2), hc = at(lines, 0, 3);
  len = at(lines, 0, 4);
  long long misses = 0;
  if (len > 1) {
    const long long along_row = windows(cols, hc), along_col = windows(rows, hr);
    if (along_row == 0 || along_col == 0)
      misses = along_row + along_col >= 2;
    else
      misses = 1 + std::min((along_col >= 2) + both_ways(cols, hc), (along_row >= 2) + both_ways(rows, hr));
  }
  FILE* out = fopen("brivane.out", "w");
  fprintf(out, "%lld\n", len > 1 ? len - 1 + misses : 0);
  fclose(out);
}
