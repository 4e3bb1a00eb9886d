// A zip archive written the same way on every platform: the entries stored
// (no compression), in the byte order of their names, each dated 1980-01-01
// 00:00 (the earliest date the format has) and marked a plain file readable
// by all, so that the same files give the same bytes. Without the zip64
// extension: an archive of 4 GiB or more is refused.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace kit {

inline uint32_t crc32(const std::string& bytes) {
  static uint32_t table[256];
  static const bool made = [] {
    for (uint32_t i = 0; i < 256; i++) {
      uint32_t c = i;
      for (int k = 0; k < 8; k++) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    return true;
  }();
  (void)made;
  uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// FILES, name to bytes, as the bytes of a zip archive.
inline std::string zip(const std::map<std::string, std::string>& files) {
  std::string out, central;
  auto u16 = [](std::string& s, uint32_t v) { s += (char)(v & 0xff), s += (char)((v >> 8) & 0xff); };
  auto u32 = [&](std::string& s, uint64_t v) {
    if (v > 0xffffffffu) throw std::runtime_error("a zip archive of 4 GiB or more needs zip64");
    u16(s, (uint32_t)v & 0xffff), u16(s, (uint32_t)(v >> 16));
  };
  const uint32_t dos_date = (0 << 9) | (1 << 5) | 1, dos_time = 0;
  for (const auto& f : files) {  // a std::map is in the byte order of its keys
    const std::string& name = f.first;
    const uint32_t crc = crc32(f.second);
    const uint64_t at = out.size();
    u32(out, 0x04034b50), u16(out, 10), u16(out, 0x0800), u16(out, 0), u16(out, dos_time), u16(out, dos_date);
    u32(out, crc), u32(out, f.second.size()), u32(out, f.second.size()), u16(out, (uint32_t)name.size()), u16(out, 0);
    out += name + f.second;
    // Made by Unix (3), version 1.0: the high half of the external attributes is then the file's mode.
    u32(central, 0x02014b50), u16(central, 0x030a), u16(central, 10), u16(central, 0x0800), u16(central, 0);
    u16(central, dos_time), u16(central, dos_date), u32(central, crc), u32(central, f.second.size());
    u32(central, f.second.size()), u16(central, (uint32_t)name.size()), u16(central, 0), u16(central, 0);
    u16(central, 0), u16(central, 0), u32(central, 0100644u << 16), u32(central, at);
    central += name;
  }
  const uint64_t central_at = out.size();
  out += central;
  u32(out, 0x06054b50), u16(out, 0), u16(out, 0), u16(out, (uint32_t)files.size()), u16(out, (uint32_t)files.size());
  u32(out, central.size()), u32(out, central_at), u16(out, 0);
  return out;
}

}  // namespace kit
