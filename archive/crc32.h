#pragma once
// CRC-32 (IEEE 802.3, reflected, the checksum of the 7z format).

#include <cstddef>
#include <cstdint>

namespace brennic::archive {

// Continues a running CRC; start with 0. crc32Update(0, data, n) is the CRC of data.
std::uint32_t crc32Update(std::uint32_t crc, const std::uint8_t* data, std::size_t size);

inline std::uint32_t crc32(const void* data, std::size_t size) {
  return crc32Update(0, static_cast<const std::uint8_t*>(data), size);
}

}  // namespace brennic::archive
