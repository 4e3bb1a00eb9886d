// Text for reports and for files read whole, in standard C++ alone, so that
// the generators and checkers that share it build on every platform (the
// packaged checker carries it): the white space that %d skips, one escaper
// for bytes shown on a line, one quoting for a shell, a duration, and a file
// read byte for byte.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace kit {

// The white space that %d skips; a CR of a CRLF line end is one.
inline bool white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// At most CAP bytes of S, each printable one as itself and any other as a C
// string spells it, with no quotes around; LEFT gets how many bytes of S
// were left out.
inline std::string spelled(const std::string& s, size_t cap, size_t& left) {
  std::string r;
  const size_t n = std::min(cap, s.size());
  for (size_t i = 0; i < n; i++) {
    const unsigned char c = (unsigned char)s[i];
    if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else if (c == '\t') r += "\\t";
    else if (c == '\\' || c == '"') r += std::string("\\") + (char)c;
    else if (c >= 32 && c < 127) r += (char)c;
    else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    }
  }
  left = s.size() - n;
  return r;
}

// What a shown text leaves out, for the end of its line: empty when nothing is.
inline std::string left_out(size_t left) {
  return left ? " ... (" + std::to_string(left) + " more bytes)" : "";
}

// A C string's spelling of bytes, in quotes, for one line of a report; WHOLE,
// when larger than S, is the size of what S is the beginning of.
inline std::string escaped(const std::string& s, size_t cap = 200, size_t whole = 0) {
  size_t left;
  const std::string body = spelled(s, cap, left);
  return "\"" + body + "\"" + left_out(left + (whole > s.size() ? whole - s.size() : 0));
}

// An argument as a shell reads it back.
inline std::string quoted(const std::string& s) {
  if (!s.empty() && s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+=:,@%") ==
                        std::string::npos)
    return s;
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// A command as a shell reads it back.
inline std::string command_line(const std::vector<std::string>& argv) {
  std::string s;
  for (const std::string& a : argv) s += (s.empty() ? "" : " ") + quoted(a);
  return s;
}

inline std::string seconds_text(double s) {
  char t[32];
  std::snprintf(t, sizeof t, s < 10 ? "%.2f s" : "%.0f s", s);
  return t;
}

// A longer time as a person reads it: seconds, minutes or hours.
inline std::string duration_text(double s) {
  char t[32];
  if (s < 90) return seconds_text(s);
  std::snprintf(t, sizeof t, s < 5400 ? "%.0f min" : "%.1f h", s < 5400 ? s / 60 : s / 3600);
  return t;
}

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
