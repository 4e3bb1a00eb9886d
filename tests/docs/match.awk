# awk -v want=FILE -v got=FILE -f match.awk EXPECTED ACTUAL: exits 0 when
# the lines of ACTUAL match those of EXPECTED, command by command; a line
# "..." of EXPECTED stands for any number of lines and "[..]" within a line
# for any text within it. Marker lines (they begin with the byte 036, one
# before each command's output and one at the end) are matched as they are.
# Otherwise prints the first command whose output differs, writes that
# output as the page shows it to WANT and as the run printed it to GOT, and
# exits 1.
FNR == NR { p[++m] = $0; next }
{ a[++n] = $0 }
# like(PATTERN, LINE): LINE matches PATTERN, its [..] standing for any text
function like(pat, s,    parts, k, i, at) {
  k = split(pat, parts, /\[\.\.\]/)
  if (k == 1) return pat == s
  if (substr(s, 1, length(parts[1])) != parts[1]) return 0
  s = substr(s, length(parts[1]) + 1)
  for (i = 2; i < k; i++) {
    at = index(s, parts[i])
    if (!at) return 0
    s = substr(s, at + length(parts[i]))
  }
  return length(s) >= length(parts[k]) && substr(s, length(s) - length(parts[k]) + 1) == parts[k]
}
# fits(P0, P1, A0, A1): pattern lines P0..P1 match actual lines A0..A1
function fits(p0, p1, a0, a1,    i, j, ok) {
  ok[p1 + 1, a1 + 1] = 1
  for (i = p1; i >= p0; i--)
    for (j = a1 + 1; j >= a0; j--)
      if (p[i] == "...")
        ok[i, j] = ok[i + 1, j] || (j <= a1 && ok[i, j + 1])
      else
        ok[i, j] = j <= a1 && ok[i + 1, j + 1] && like(p[i], a[j])
  return ok[p0, a0]
}
function marker(s) { return substr(s, 1, 1) == "\036" }
END {
  i = j = 1
  while (i <= m) {
    # p[i] and a[j] are markers; the output runs to the next marker on each side
    for (pi = i + 1; pi <= m && !marker(p[pi]); pi++);
    for (aj = j + 1; aj <= n && !marker(a[aj]); aj++);
    if (j > n || a[j] != p[i] || !fits(i + 1, pi - 1, j + 1, aj - 1)) {
      if (j <= n && a[j] == p[i]) printf "the output of \"%s\" differs from the page", substr(p[i], 2)
      else if (p[i] == "\036end") printf "the run stops before the end of the block"
      else printf "the run stops before \"%s\"", substr(p[i], 2)
      for (k = i + 1; k < pi; k++) print p[k] > want
      for (k = j + 1; k < aj && j <= n; k++) print a[k] > got
      printf "" > want; printf "" > got
      exit 1
    }
    i = pi; j = aj
  }
}
