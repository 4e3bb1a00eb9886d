// Wrong on purpose: n and k from the first line that holds a number, the row
// from the next, as the statement lays the input out; CR line ends and blank
// lines are no trouble, but values on any later line are never read and count
// as 0, and a row on the line of n and k is taken for k's company. Standard
// input and output. Otherwise right: the row's decomposition as a tree, each
// position's least costs merged from its children's.
#include <algorithm>
#include <climits>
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
  const long long n = at(lines, 0, 0), k = at(lines, 0, 1);
  if (n <= 0) return printf("0\n"), 0;
  std::vector<long long> a(n);
  for (long long i = 0; i < n; i++) a[i] = at(lines, 1, i);
  std::vector<int> left(n, -1), right(n, -1), stack;
  for (int i = 0; i < n; i++) {
    int last = -1;
    while (!stack.empty() && a[stack.back()] > a[i]) last = stack.back(), stack.pop_back();
    left[i] = last;
    if (!stack.empty()) right[stack.back()] = i;
    stack.push_back(i);
  }
  const int root = stack[0];
  std::vector<int> order, todo = {root};
  while (!todo.empty()) {
    const int v = todo.back();
    todo.pop_back();
    order.push_back(v);
    if (left[v] >= 0) todo.push_back(left[v]);
    if (right[v] >= 0) todo.push_back(right[v]);
  }
  std::vector<std::vector<long long>> cost(n);
  for (int t = n - 1; t >= 0; t--) {
    const int v = order[t];
    static const std::vector<long long> none = {0};
    const auto& l = left[v] >= 0 ? cost[left[v]] : none;
    const auto& r = right[v] >= 0 ? cost[right[v]] : none;
    std::vector<long long> c(l.size() + r.size(), LLONG_MAX);
    c[0] = 0;
    for (size_t x = 0; x < l.size(); x++)
      for (size_t y = 0; y < r.size(); y++)
        c[1 + x + y] = std::min(c[1 + x + y], l[x] - (x ? a[v] : 0) + r[y] - (y ? a[v] : 0) + a[v]);
    cost[v] = c;
  }
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (cost[root][q] <= k) answer = q;
  printf("%d\n", answer);
}
