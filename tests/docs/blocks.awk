# Splits a page into its fenced blocks. Each `console` block becomes OUT/NNN.sh
# (its commands, each echoed as a marker line before it runs, with $? carried
# from one to the next), OUT/NNN.expected (the markers and the output the page
# shows) and OUT/NNN.where (PAGE:LINE of the block). Reports, and exits 1 on,
# a block with no tag, a "$ " line outside a console block, a console block
# with output before its first command or no command, and an unclosed block.
# Marker lines begin with the byte 036, which no tool prints.
function quote(s) { gsub(/'/, "'\\''", s); return "'" s "'" }
function fail(line, why) { printf "%s:%d: %s\n", page, line, why; bad = 1 }
BEGIN { M = "\036" }
!open && /^ *```/ {
  open = 1; start = FNR
  indent = match($0, /[^ ]/) - 1
  tag = $0; sub(/^ *```+ */, "", tag); sub(/[ {].*/, "", tag)
  if (tag == "") fail(FNR, "a fenced block with no tag: say what it is (console, sh, text, ...)")
  if (tag == "console") {
    n++; base = sprintf("%s/%03d", out, n); commands = 0
    print page ":" FNR > (base ".where"); close(base ".where")
    print "s=0" > (base ".sh")
  }
  next
}
open && /^ *```/ { 
  open = 0
  if (tag == "console") {
    if (!commands) fail(start, "a console block with no \"$ \" command")
    print "printf '" M "end\\n'" > (base ".sh"); close(base ".sh")
    print M "end" > (base ".expected"); close(base ".expected")
  }
  next
}
open {
  line = $0
  for (i = 0; i < indent && substr(line, 1, 1) == " "; i++) line = substr(line, 2)
  if (tag != "console") {
    if (line ~ /^\$ /) fail(FNR, "a \"$ \" line in a " tag " block: a transcript is fenced as console")
    next
  }
  if (line ~ /^\$ /) {
    commands++
    cmd = substr(line, 3)
    print "printf '%s\\n' " quote(M "$ " cmd) > (base ".sh")
    print "(exit $s); " cmd > (base ".sh")
    print "s=$?" > (base ".sh")
    print M "$ " cmd > (base ".expected")
  } else if (!commands) {
    fail(FNR, "output before the first \"$ \" command of a console block")
  } else {
    print line > (base ".expected")
  }
}
END {
  if (open) fail(start, "a fenced block that is never closed")
  exit bad
}
