// Text and files as every kit program sees them: the white space that %d
// skips, and a whole file read byte for byte. Standard C++ only: the packaged
// checker carries this header.
#pragma once

#include <cstdio>
#include <string>

namespace kit {

// The white space that %d skips; a CR of a CRLF line end is one.
inline bool white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The whole of the file at PATH, byte for byte; false when it cannot be read
// (a folder opens, and then fails to read).
inline bool slurp(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

}  // namespace kit
