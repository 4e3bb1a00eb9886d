// Wrong on purpose: count and target from the first line that holds a number,
// then each jumper from a line of its own, as the statement lays the input
// out; CR line ends and blank lines are no trouble, but a jumper split over
// two lines, or two on one, is misread. Standard input and output. Otherwise
// right: a jumper lands when its start is at most the target and |step|
// divides the distance.
#include <cstdio>
#include <iostream>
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
  const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  const auto lines = lines_of(text);
  const long long count = at(lines, 0, 0), target = at(lines, 0, 1);
  long long total = 0;
  for (long long j = 0; j < count; j++) {
    const long long start = at(lines, 1 + j, 0), step = at(lines, 1 + j, 1), weight = at(lines, 1 + j, 2);
    if (start > target) continue;
    const long long m = step < 0 ? -step : step;
    if (m == 0 ? start == target : (target - start) % m == 0) total += weight;
  }
  printf("%lld\n", total);
}
