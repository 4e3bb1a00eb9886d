// A zip archive written the same way on every run: each entry deflated by
// zlib at a fixed level (or stored, where deflate would not make it smaller),
// in the byte order of the names, each dated 1980-01-01 00:00 (the earliest
// date the format has) and marked a plain file readable by all, so that the
// same files give the same bytes with the same zlib. Without the zip64
// extension: an archive of 4 GiB or more, or of more than 65535 entries, is
// refused. Whatever includes this links zlib (CMake: ZLIB::ZLIB).
#pragma once

#include <zlib.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace kit {

// zlib's own default: on text of numbers, level 9 takes four times as long for 4% fewer bytes.
const int zip_level = 6;

// BYTES as a raw deflate stream (no zlib header, as a zip entry holds it).
inline std::string deflated(const std::string& bytes) {
  if (bytes.size() > 0xffffffffu) throw std::runtime_error("a zip entry of 4 GiB or more needs zip64");
  z_stream z{};
  // Window of 2^15 and memory level 8 are zlib's defaults; the minus sign asks for no header.
  if (deflateInit2(&z, zip_level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib cannot start a deflate stream");
  std::string out(deflateBound(&z, (uLong)bytes.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = (uInt)bytes.size();
  z.next_out = reinterpret_cast<Bytef*>(&out[0]);
  z.avail_out = (uInt)out.size();
  const int r = deflate(&z, Z_FINISH);
  const uLong size = z.total_out;
  deflateEnd(&z);
  // deflateBound promises room for all of it in one call.
  if (r != Z_STREAM_END) throw std::runtime_error("zlib failed to deflate an entry");
  out.resize(size);
  return out;
}

// FILES, name to bytes, as the bytes of a zip archive.
inline std::string zip(const std::map<std::string, std::string>& files) {
  if (files.size() > 0xffff) throw std::runtime_error("a zip archive of more than 65535 entries needs zip64");
  std::string out, central;
  auto u16 = [](std::string& s, uint32_t v) { s += (char)(v & 0xff), s += (char)((v >> 8) & 0xff); };
  auto u32 = [&](std::string& s, uint64_t v) {
    if (v > 0xffffffffu) throw std::runtime_error("a zip archive of 4 GiB or more needs zip64");
    u16(s, (uint32_t)v & 0xffff), u16(s, (uint32_t)(v >> 16));
  };
  const uint32_t dos_date = (0 << 9) | (1 << 5) | 1, dos_time = 0;
  for (const auto& f : files) {  // a std::map is in the byte order of its keys
    const std::string& name = f.first;
    if (name.size() > 0xffff) throw std::runtime_error("a zip entry's name is at most 65535 bytes");
    const uint32_t crc = (uint32_t)::crc32(::crc32(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(f.second.data()),
                                           (uInt)f.second.size());
    std::string body = deflated(f.second);
    const bool stored = body.size() >= f.second.size();
    if (stored) body = f.second;
    // Version 1.0 reads a stored entry, 2.0 a deflated one; method 0 is stored, 8 deflated.
    const uint32_t version = stored ? 10 : 20, method = stored ? 0 : 8;
    const uint64_t at = out.size();
    u32(out, 0x04034b50), u16(out, version), u16(out, 0x0800), u16(out, method), u16(out, dos_time), u16(out, dos_date);
    u32(out, crc), u32(out, body.size()), u32(out, f.second.size()), u16(out, (uint32_t)name.size()), u16(out, 0);
    out += name + body;
    // Made by Unix (3): the high half of the external attributes is then the file's mode.
    u32(central, 0x02014b50), u16(central, 0x0300 | version), u16(central, version), u16(central, 0x0800);
    u16(central, method), u16(central, dos_time), u16(central, dos_date), u32(central, crc), u32(central, body.size());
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
