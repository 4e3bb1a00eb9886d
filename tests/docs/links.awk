# links.awk PAGE...: every [text](target) outside code in the pages whose
# target has no scheme must name an existing file or folder, relative to its
# page, and its #anchor a heading of the page it names (GitHub's anchors).
# Prints each broken link as PAGE:LINE and exits 1 when there is one.
function dir(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/)) : "" }
# slug(HEADING): the anchor GitHub gives a heading's text
function slug(h) {
  h = tolower(h)
  gsub(/\[|\]\([^)]*\)/, "", h)
  gsub(/[^a-z0-9 _-]/, "", h)
  gsub(/ /, "-", h)
  return h
}
# read_anchors(FILE): records FILE's anchors in has[FILE, ANCHOR]
function read_anchors(file,    line, fenced, h, a) {
  if ((file, "") in has) return
  has[file, ""] = 1
  while ((getline line < file) > 0) {
    if (line ~ /^ *```/) fenced = !fenced
    if (fenced || line !~ /^##?#?#?#?#? /) continue
    h = line; sub(/^#+ +/, "", h); sub(/ +#+ *$/, "", h)
    a = slug(h)
    if ((file, a) in has) a = a "-" (++repeat[file, a])
    has[file, a] = 1
  }
  close(file)
}
FNR == 1 { fenced = 0 }
/^ *```/ { fenced = !fenced; next }
fenced { next }
{
  line = $0
  gsub(/`[^`]*`/, "", line)
  while (match(line, /\]\([^) ]+( "[^"]*")?\)/)) {
    target = substr(line, RSTART + 2, RLENGTH - 3)
    sub(/ .*/, "", target)
    line = substr(line, RSTART + RLENGTH)
    if (target ~ /^[a-z][a-z0-9+.-]*:/) continue
    links++
    where[links] = FILENAME ":" FNR; from[links] = FILENAME; to[links] = target
  }
}
END {
  for (i = 1; i <= links; i++) {
    path = to[i]; anchor = ""
    if (index(path, "#")) { anchor = substr(path, index(path, "#") + 1); path = substr(path, 1, index(path, "#") - 1) }
    file = path == "" ? from[i] : dir(from[i]) path
    if (system("test -e '" file "'") != 0) { print where[i] ": " to[i] ": no such file or folder"; bad = 1; continue }
    if (anchor == "") continue
    read_anchors(file)
    if (!((file, anchor) in has)) { print where[i] ": " to[i] ": no heading with the anchor #" anchor " in " file; bad = 1 }
  }
  exit bad
}
