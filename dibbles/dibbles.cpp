// dibbles: the largest number of positions of a row whose least cost fits a budget.
//
// "dibbles.in" holds n and the budget k, then the n values of the row. The row is
// split again and again at the leftmost smallest value of each interval; a
// position costs its value minus the value of the pivot it was split off from
// (0 for the pivot of the whole row), and a chosen position needs that pivot
// chosen too. "dibbles.out" gets the largest quota q in 0..n whose least cost
// is at most k (0 when none fits), with no line end. An input file that cannot
// be opened or read is refused: one line on standard error with the system's
// reason, an empty "dibbles.out", exit status 1.
//
// Time O(n^2): the leftmost minimum table, then a memoised tree knapsack whose
// split loop visits only the left quotas that both parts can take, so two
// positions meet in one split only, at the interval that separates them.
// Memory: fixed tables of about 77 MiB for rows of up to 2009 values, on huge
// pages where Linux offers them; the recursion nests at most n + 1 calls deep,
// a few hundred KiB of stack.
// Checked against an enumeration of every closed selection on seeded random
// rows of up to 12 values, on hand-made edge cases and 2009-value chains, in
// both page builds; the reader is fuzzed with the sanitizers on.
#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

// -DDIBBLES_NO_HUGEPAGES=1 keeps the tables on small pages everywhere.
// -DDIBBLES_FULL_SPLIT=1 tries every left quota in the split loop, as a
// reference for the benchmark: the same answers, in cubic time on chains.
#ifndef DIBBLES_NO_HUGEPAGES
#define DIBBLES_NO_HUGEPAGES 0
#endif
#ifndef DIBBLES_FULL_SPLIT
#define DIBBLES_FULL_SPLIT 0
#endif
#if defined(__linux__) && !DIBBLES_NO_HUGEPAGES
#include <sys/mman.h>
#endif
#if defined(__linux__) && !DIBBLES_NO_HUGEPAGES && defined(MADV_HUGEPAGE)
#define HUGE_PAGES 1
#define HUGE_ALIGN alignas(1 << 21)  // a huge page covers only a whole aligned 2 MiB
#else
#define HUGE_PAGES 0
#define HUGE_ALIGN  // some targets (Windows) cannot align static data this far
#endif

static const int N = 2010;                           // rows of up to N - 1 values; quotas 0..n
static const int64_t INF = INT64_C(1000000000000000000);  // a quota that cannot be met

static int32_t n, k, a[N], C = 1;
HUGE_ALIGN static int32_t f[N][N];
HUGE_ALIGN static int32_t name[N][N];
HUGE_ALIGN static int64_t dp[N][N];
HUGE_ALIGN static int32_t was[N][N];

static char buf[1 << 16];
static size_t len, pos;
static bool dead;  // a token failed, or the input ended: nothing more is read

static int peek() {
  if (pos == len) {
    pos = 0;
    len = fread(buf, 1, sizeof buf, stdin);
    if (len == 0) return EOF;
  }
  return (unsigned char)buf[pos];
}

// One integer as %d reads it. False at the end of the input, at a token that is
// not a decimal integer or lies outside the 32-bit range, and ever after: such a
// token ends the input, and what it would have filled stays 0.
static bool read(int32_t& v) {
  if (dead) return false;
  int c = peek();
  while (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f') pos++, c = peek();
  bool neg = c == '-';
  if (c == '-' || c == '+') pos++, c = peek();
  if (c < '0' || c > '9') return dead = true, false;
  int64_t x = 0;
  for (; c >= '0' && c <= '9'; pos++, c = peek())
    if (x <= INT64_C(1) << 31) x = x * 10 + (c - '0');  // past 2^31 it is out of range anyway
  if (neg) x = -x;
  if (x < INT32_MIN || x > INT32_MAX) return dead = true, false;
  v = (int32_t)x;
  return true;
}

// The tables are 2010 wide and the memo is walked down its columns, so on 4 KiB
// pages nearly every access misses the TLB and every 4 KiB costs a fault. Huge
// pages are asked for only in the rows this run uses, so that a short row does
// not clear whole 2 MiB blocks; a refusal, or the setting "never", leaves small
// pages and the same results.
static void ask_huge_pages(int rows) {
#if HUGE_PAGES
  (void)madvise(f, rows * sizeof f[0], MADV_HUGEPAGE);
  (void)madvise(name, rows * sizeof name[0], MADV_HUGEPAGE);
  (void)madvise(dp, rows * sizeof dp[0], MADV_HUGEPAGE);
  (void)madvise(was, rows * sizeof was[0], MADV_HUGEPAGE);
#else
  (void)rows;
#endif
}

// Post-order ids: the parts of an interval are numbered before it, the whole row last.
static void get_name(int lo, int hi) {
  if (hi < lo) return;
  int pivot = f[lo][hi];
  get_name(lo, pivot - 1);
  get_name(pivot + 1, hi);
  name[lo][hi] = C++;
}

// The least cost of quota positions in lo..hi, closed under parents, whose
// pivot sits at level. Costs are 64-bit: one position can cost 2^32 - 1.
static int64_t go(int lo, int hi, int quota, int level) {
  if (quota < 0) return INF;
  if (hi < lo) return quota == 0 ? 0 : INF;
  int id = name[lo][hi];
  if (was[id][quota]) return dp[id][quota];
  was[id][quota] = 1;
  // Stored here rather than filled in beforehand: a pre-fill writes the whole
  // memo, most of which a run never reads.
  if (quota == 0) return dp[id][quota] = 0;
  if (quota > hi - lo + 1) return dp[id][quota] = INF;
  int pivot = f[lo][hi];
  int64_t best = INF;
  // Outside this range one part gets a share it cannot take, and the candidate
  // could never win; skipping those splits is what keeps the search quadratic.
  int from = std::max(0, quota - 1 - (hi - pivot)), to = std::min(pivot - lo, quota - 1);
  if (DIBBLES_FULL_SPLIT) from = 0, to = pivot - lo;
  for (int left = from; left <= to; left++) {
    int64_t L = go(lo, pivot - 1, left, a[pivot]);
    int64_t R = go(pivot + 1, hi, quota - 1 - left, a[pivot]);
    best = std::min(best, L + R + a[pivot] - (int64_t)level);
  }
  return dp[id][quota] = best;
}

int main() {
  // The output is created even when the input cannot be opened, so that a
  // refused run always leaves dibbles.out there and empty.
  const bool bound = freopen("dibbles.in", "r", stdin);
  const int why = errno;
  if (!freopen("dibbles.out", "w", stdout)) return fprintf(stderr, "dibbles: cannot create dibbles.out: %s\n", strerror(errno)), 1;
  if (!bound) return fprintf(stderr, "dibbles: cannot read dibbles.in: %s\n", strerror(why)), 1;
  if (read(n)) read(k);
  if (n > N - 1) return fprintf(stderr, "dibbles: a row holds at most %d values\n", N - 1), 1;
  for (int i = 0; i < n; i++) read(a[i]);
  // To the reader a failed read is the end of the input; only the error flag
  // tells them apart. A directory opens on Linux and fails at its first read.
  // Checked before madvise, whose refusal would change errno.
  if (ferror(stdin)) return fprintf(stderr, "dibbles: cannot read dibbles.in: %s\n", strerror(errno)), 1;
  if (n > 0) {
    ask_huge_pages(n + 1);  // ids and quotas run up to n
    for (int i = 0; i < n; i++)
      for (int j = i, m = i; j < n; j++) {
        if (a[j] < a[m]) m = j;  // strict: among equal smallest values the leftmost is the pivot
        f[i][j] = m;
      }
    get_name(0, n - 1);  // only here, where n - 1 cannot wrap
  }
  int answer = 0;
  for (int q = 0; q <= n; q++)
    if (go(0, n - 1, q, 0) <= (int64_t)k) answer = q;
  printf("%d", answer);
  if (fflush(stdout) != 0 || ferror(stdout)) return fprintf(stderr, "dibbles: cannot write dibbles.out: %s\n", strerror(errno)), 1;
  return 0;
}
