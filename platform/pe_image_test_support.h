#pragma once
// Minimal executable images for the tests of the image reader and of the
// appended script.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brennic::platform::test {

struct Section {
  std::uint32_t rawPointer;
  std::uint32_t rawSize;
};

inline void put(std::string& bytes, std::size_t offset, std::uint32_t value, unsigned width) {
  if (bytes.size() < offset + width) bytes.resize(offset + width, '\0');
  for (unsigned i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

// A minimal image: DOS header with e_lfanew = 0x80, PE signature, file
// header, optional header of the given size (PE32 for 224, PE32+ for 240),
// section table, then zero bytes up to `fileSize`.
inline std::string makeImage(std::uint16_t optionalSize, const std::vector<Section>& sections,
                             std::size_t fileSize, std::uint32_t certificateOffset = 0,
                             std::uint32_t certificateSize = 0) {
  std::string bytes(fileSize, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  const std::size_t pe = 0x80;
  put(bytes, 60, pe, 4);
  bytes.replace(pe, 4, std::string("PE\0\0", 4));
  const std::size_t fileHeader = pe + 4;
  put(bytes, fileHeader + 2, static_cast<std::uint32_t>(sections.size()), 2);
  put(bytes, fileHeader + 16, optionalSize, 2);
  const std::size_t optional = fileHeader + 20;
  const bool plus = optionalSize == 240;
  put(bytes, optional, plus ? 0x20b : 0x10b, 2);
  put(bytes, optional + (plus ? 108 : 92), 16, 4);  // NumberOfRvaAndSizes
  const std::size_t security = optional + (plus ? 112 : 96) + 4 * 8;
  put(bytes, security, certificateOffset, 4);
  put(bytes, security + 4, certificateSize, 4);
  std::size_t table = optional + optionalSize;
  for (const Section& s : sections) {
    put(bytes, table + 16, s.rawSize, 4);
    put(bytes, table + 20, s.rawPointer, 4);
    table += 40;
  }
  if (bytes.size() < fileSize) bytes.resize(fileSize, '\0');
  return bytes;
}

// Images the reader must refuse, each for another header fault.
inline std::vector<std::string> malformedImages() {
  const std::string good = makeImage(224, {{0x400, 0x200}}, 0x600);
  std::string hugeCount = good;
  put(hugeCount, 0x84 + 2, 0xFFFF, 2);
  std::string farHeader = good;
  put(farHeader, 60, 0xFFFFFFF0u, 4);
  std::string hugeOptional = good;
  put(hugeOptional, 0x84 + 16, 0xFFFF, 2);
  std::string noSignature = good;
  noSignature[0x80] = 'X';
  std::string pastEnd = makeImage(240, {{0x400, 0xFFFFFFFFu}}, 0x600);
  return {"",          "MZ",    good.substr(0, 0x90),     hugeCount, farHeader, hugeOptional,
          noSignature, pastEnd, makeImage(224, {}, 0x600)};
}

}  // namespace brennic::platform::test
