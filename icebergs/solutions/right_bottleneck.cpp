// A right icebergs solution, in task-file style, by another road than ours: the
// allowed jumps are listed first (at most 2n of them, found with a stack of
// icebergs higher than everything after them), with their exact squared lengths
// in 64 bits; a binary search over those lengths finds the least one under which
// the last iceberg can be reached, jumping forward. Its square root in long
// double (64 significant bits, as on x86) rounded to a double is then our digits
// exactly. O(n log n).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <vector>

static_assert(LDBL_MANT_DIG == 64, "the root must be rounded to 64 bits first");

struct Jump {
  int from, to;
  unsigned long long len2;
};

int main() {
  if (!freopen("icebergs.in", "r", stdin) || !freopen("icebergs.out", "w", stdout)) return 1;
  int n;
  if (scanf("%d", &n) != 1 || n <= 0) return 0;
  std::vector<long long> x(n), y(n);
  for (int i = 0; i < n; i++) {
    int a, b;
    if (scanf("%d %d", &a, &b) != 2) a = b = 0;
    x[i] = a, y[i] = b;
  }
  std::vector<Jump> jumps;  // in order of their landing iceberg
  std::vector<int> st = {0};
  for (int i = 1; i < n; i++) {
    for (;;) {
      const int t = st.back();
      const unsigned long long dx = (unsigned long long)std::llabs(x[i] - x[t]), dy = (unsigned long long)std::llabs(y[i] - y[t]);
      jumps.push_back({t, i, dx * dx + dy * dy});  // at most 2^63
      if (y[t] > y[i]) break;
      st.pop_back();
      if (st.empty()) break;
    }
    st.push_back(i);
  }
  std::vector<unsigned long long> lens;
  for (const Jump& j : jumps) lens.push_back(j.len2);
  lens.push_back(0);
  std::sort(lens.begin(), lens.end());
  lens.erase(std::unique(lens.begin(), lens.end()), lens.end());
  std::vector<char> reach(n);
  auto reaches = [&](unsigned long long limit) {
    std::fill(reach.begin(), reach.end(), 0);
    reach[0] = 1;
    for (const Jump& j : jumps)
      if (j.len2 <= limit && reach[j.from]) reach[j.to] = 1;
    return reach[n - 1] != 0;
  };
  size_t lo = 0, hi = lens.size() - 1;  // the jumps to the next iceberg alone reach at the largest
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (reaches(lens[mid])) hi = mid;
    else lo = mid + 1;
  }
  const double answer = (double)sqrtl((long double)lens[lo]);
  printf("%.10f\n", answer);
}
