# A transcript's output as a reader sees it: output that ends without a line
# end, so that the next marker (byte 036) follows it on the same line, is
# shown as its own line and then a line "(no line end)".
{
  at = index($0, "\036")
  if (at > 1) { print substr($0, 1, at - 1); print "(no line end)"; print substr($0, at) }
  else print
}
