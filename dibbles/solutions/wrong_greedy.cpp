// dibbles, wrong: a greedy. It chooses positions one at a time, each time the
// cheapest one whose parent is already chosen, and answers how many it chose
// before the budget ran out. An expensive position that opens the way to cheap
// ones is never taken early enough: the row 5 5 5 0 3 with a budget of 5 fits
// the quota 4 (0 and the three 5s), the greedy takes 0 and 3 and stops at 2.
// Standard input and output.
#include <cstdio>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

int main() {
  long long n = 0, k = 0;
  if (scanf("%lld %lld", &n, &k) != 2 || n <= 0) {
    printf("0");
    return 0;
  }
  std::vector<long long> a(n);
  for (auto& v : a) scanf("%lld", &v);
  // The frontier: intervals whose parent is chosen, by the cost of their pivot.
  using Item = std::pair<long long, std::pair<int, int>>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  auto offer = [&](int lo, int hi, long long level) {
    if (lo > hi) return;
    int p = lo;
    for (int i = lo; i <= hi; i++)
      if (a[i] < a[p]) p = i;
    open.push({a[p] - level, {lo, hi}});
  };
  offer(0, (int)n - 1, 0);
  long long spent = 0;
  int answer = 0;
  while (!open.empty() && spent + open.top().first <= k) {
    const Item it = open.top();
    open.pop();
    spent += it.first;
    answer++;
    const int lo = it.second.first, hi = it.second.second;
    int p = lo;
    for (int i = lo; i <= hi; i++)
      if (a[i] < a[p]) p = i;
    offer(lo, p - 1, a[p]);
    offer(p + 1, hi, a[p]);
  }
  printf("%d", answer);
}
