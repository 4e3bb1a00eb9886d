// zip_test DIR: writes DIR/archive.zip, made by kit::zip from a small table
// of files chosen for what deflate makes of them, and the same files as a
// folder DIR/files/, for a standard unzip to compare (zip.sh). Fails (status
// 1) where an archive zip64 would be needed is not refused.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "../../kit/rng.hpp"
#include "../../kit/zip.hpp"

static bool spit(const std::string& path, const std::string& bytes) {
  for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
    mkdir(path.substr(0, at).c_str(), 0755);
  std::ofstream f(path, std::ios::binary);
  f << bytes;
  return bool(f);
}

int main(int argc, char** argv) {
  if (argc != 2) return std::cerr << "usage: zip_test DIR\n", 2;
  const std::string dir = argv[1];
  kit::Rng rng(20);
  std::string numbers, noise, every_byte;
  while (numbers.size() < (2u << 20)) numbers += std::to_string(rng.pick(-2147483648LL, 2147483647LL)) + " 7\n";
  for (int i = 0; i < 100000; i++) noise += (char)rng.pick(0, 255);
  for (int k = 0; k < 64; k++)
    for (int b = 0; b < 256; b++) every_byte += (char)b;
  // Text of numbers is what packages hold; noise and one byte grow under
  // deflate, an empty file has nothing to deflate.
  const std::map<std::string, std::string> files = {
      {"problem.yaml", "problem_format_version: legacy\nname: Jumps\nauthor: the batch solvers project\n"
                        "source: the batch solvers project\nlimits:\n  memory: 1024\n  output: 8\n"},
      {"data/secret/01-numbers.in", numbers},
      {"data/secret/01-numbers.ans", ""},
      {"noise.bin", noise},
      {"one", "x"},
      {"every-byte.bin", every_byte},
      {"a/b/c/name_with-dashes.and.dots", "deep\n"},
  };
  bool ok = spit(dir + "/archive.zip", kit::zip(files));
  for (const auto& f : files) ok &= spit(dir + "/files/" + f.first, f.second);
  if (!ok) return std::cerr << "zip_test: cannot write under " << dir << "\n", 2;

  std::map<std::string, std::string> many;
  for (int i = 0; i < 65536; i++) many[std::to_string(i)] = "";
  try {
    kit::zip(many);
    std::cout << "FAIL: an archive of 65536 entries was written without zip64\n";
    return 1;
  } catch (const std::runtime_error& e) {
    std::cout << "refused as it should be: " << e.what() << "\n";
  }
  return 0;
}
