// dibbles, right: a closed selection read along the row. Its cost is the value
// of its leftmost position plus every rise between chosen neighbours, and it is
// closed exactly when every value strictly between two chosen neighbours i < j
// is at least a[i] and more than a[j], every value before the first is more
// than it and every value after the last is at least it (else an ancestor of
// a chosen position would be left out). Such neighbour pairs are at most 2n,
// so a table over (count, last position) costs O(n) a count.
// Task-file style: reads dibbles.in, writes dibbles.out.
// O(n^2) time, O(n) memory besides the list of pairs.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

int main() {
  freopen("dibbles.in", "r", stdin);
  freopen("dibbles.out", "w", stdout);
  int n = 0, k = 0;
  scanf("%d %d", &n, &k);
  if (n <= 0) return printf("0"), 0;
  std::vector<long long> a(n);
  for (auto& v : a) {
    int x;
    scanf("%d", &x);
    v = x;
  }
  std::vector<std::vector<int>> from(n);  // from[j]: the i that may come right before j
  for (int j = 0; j < n; j++) {
    long long low = LLONG_MAX;  // the least value strictly between i and j
    for (int i = j - 1; i >= 0 && low > a[j]; i--) {
      if (a[i] <= low) from[j].push_back(i);
      low = std::min(low, a[i]);
    }
  }
  std::vector<bool> first(n), last(n);
  long long low = LLONG_MAX;
  for (int i = 0; i < n; i++) first[i] = a[i] < low, low = std::min(low, a[i]);
  low = LLONG_MAX;
  for (int i = n - 1; i >= 0; i--) last[i] = a[i] <= low, low = std::min(low, a[i]);
  const long long none = LLONG_MAX;
  std::vector<long long> at(n), next(n);
  for (int i = 0; i < n; i++) at[i] = first[i] ? a[i] : none;
  long long budget = k;
  int answer = 0;
  for (int q = 1; q <= n; q++) {
    long long best = none;
    for (int j = 0; j < n; j++)
      if (last[j]) best = std::min(best, at[j]);
    if (best <= budget) answer = q;
    if (q == n) break;
    for (int j = 0; j < n; j++) {
      next[j] = none;
      for (int i : from[j])
        if (at[i] != none) next[j] = std::min(next[j], at[i] + std::max(0LL, a[j] - a[i]));
    }
    at.swap(next);
  }
  printf("%d", answer);
}
