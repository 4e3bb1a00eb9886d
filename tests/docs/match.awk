# match.awk EXPECTED ACTUAL: exits 0 when the lines of ACTUAL match those of
# EXPECTED, where a line "..." of EXPECTED stands for any number of lines
# (never a marker line, which begins with the byte 036) and "[..]" within a
# line for any text within it; 1 otherwise.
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
END {
  # ok[i, j]: expected lines i.. match actual lines j..
  ok[m + 1, n + 1] = 1
  for (i = m; i >= 1; i--)
    for (j = n + 1; j >= 1; j--)
      if (p[i] == "...")
        ok[i, j] = ok[i + 1, j] || (j <= n && substr(a[j], 1, 1) != "\036" && ok[i, j + 1])
      else
        ok[i, j] = j <= n && ok[i + 1, j + 1] && like(p[i], a[j])
  exit !ok[1, 1]
}
