// dibbles, right: the row's decomposition built as a tree with a stack in one
// pass (a pivot is the leftmost smallest value, so a later equal value hangs
// to the right of an earlier one), then each position's least costs merged
// from its children's in post-order, by min-plus over the sizes that exist.
// Standard-I/O style: reads standard input, writes standard output.
// O(n^2) time (two subtrees meet once), O(n^2) memory at most for the cost lists.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

int main() {
  long long n = 0, k = 0;
  if (scanf("%lld %lld", &n, &k) != 2 || n <= 0) return printf("0\n"), 0;
  std::vector<long long> a(n);
  for (auto& v : a) scanf("%lld", &v);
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
    int v = todo.back();
    todo.pop_back();
    order.push_back(v);
    if (left[v] >= 0) todo.push_back(left[v]);
    if (right[v] >= 0) todo.push_back(right[v]);
  }
  std::vector<std::vector<long long>> cost(n);
  for (int t = n - 1; t >= 0; t--) {  // children before parents
    const int v = order[t];
    static const std::vector<long long> none = {0};
    const auto& l = left[v] >= 0 ? cost[left[v]] : none;
    const auto& r = right[v] >= 0 ? cost[right[v]] : none;
    // a child's lists hold its cost above the level 0; below v it pays a[v] less per subtree
    std::vector<long long> c(l.size() + r.size(), LLONG_MAX);
    c[0] = 0;
    for (size_t x = 0; x < l.size(); x++)
      for (size_t y = 0; y < r.size(); y++) {
        long long s = l[x] - (x ? a[v] : 0) + r[y] - (y ? a[v] : 0) + a[v];
        c[1 + x + y] = std::min(c[1 + x + y], s);
      }
    cost[v] = c;
    if (left[v] >= 0) std::vector<long long>().swap(cost[left[v]]);
    if (right[v] >= 0) std::vector<long long>().swap(cost[right[v]]);
  }
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (cost[root][q] <= k) answer = q;
  printf("%d\n", answer);
}
