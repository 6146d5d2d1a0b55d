#include "platform/pe_image.h"

#include <algorithm>

#include "platform/file_contents.h"

namespace brennic::platform {
namespace {

constexpr std::uint64_t kHeaderOffsetField = 60;  // e_lfanew in the DOS header
constexpr std::uint64_t kSignatureSize = 4;       // "PE\0\0"
constexpr std::uint64_t kFileHeaderSize = 20;
constexpr std::uint64_t kSectionHeaderSize = 40;
constexpr std::uint16_t kMagicPe32 = 0x10b;
constexpr std::uint16_t kMagicPe32Plus = 0x20b;
constexpr std::uint32_t kSecurityDirectory = 4;
constexpr std::uint64_t kDataDirectorySize = 8;

// Bounds-checked little-endian reads; nullopt when the field is not inside.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> read(std::uint64_t offset, unsigned width) const {
    if (offset > bytes_.size() || bytes_.size() - offset < width) return std::nullopt;
    std::uint32_t value = 0;
    for (unsigned i = 0; i < width; ++i) {
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[offset + i]))
               << (8 * i);
    }
    return value;
  }
  std::optional<std::uint32_t> u16(std::uint64_t offset) const { return read(offset, 2); }
  std::optional<std::uint32_t> u32(std::uint64_t offset) const { return read(offset, 4); }

 private:
  std::string_view bytes_;
};

PeLayoutResult failure(std::string message) { return {std::nullopt, std::move(message)}; }

// Start of the certificate table when the security directory names one that
// starts at or after `imageEnd` inside the file. Its "address" is a file offset.
std::optional<std::uint64_t> certificateTableStart(const ByteReader& reader,
                                                   std::uint64_t optionalHeader,
                                                   std::uint64_t optionalHeaderSize,
                                                   std::uint64_t imageEnd, std::uint64_t fileSize) {
  auto magic = reader.u16(optionalHeader);
  if (!magic) return std::nullopt;
  std::uint64_t countField = 0;
  std::uint64_t directories = 0;
  if (*magic == kMagicPe32) {
    countField = 92;
    directories = 96;
  } else if (*magic == kMagicPe32Plus) {
    countField = 108;
    directories = 112;
  } else {
    return std::nullopt;
  }
  const std::uint64_t entry = directories + kSecurityDirectory * kDataDirectorySize;
  if (entry + kDataDirectorySize > optionalHeaderSize) return std::nullopt;
  auto count = reader.u32(optionalHeader + countField);
  auto address = reader.u32(optionalHeader + entry);
  auto size = reader.u32(optionalHeader + entry + 4);
  if (!count || !address || !size || *count <= kSecurityDirectory) return std::nullopt;
  if (*address == 0 || *size == 0) return std::nullopt;
  if (*address < imageEnd || *address > fileSize) return std::nullopt;
  return *address;
}

}  // namespace

PeLayoutResult readPeLayout(std::string_view fileBytes) {
  const ByteReader reader(fileBytes);
  const std::uint64_t fileSize = fileBytes.size();
  if (fileSize < 2 || fileBytes[0] != 'M' || fileBytes[1] != 'Z') {
    return failure("not an executable image: no MZ header");
  }
  auto headerOffset = reader.u32(kHeaderOffsetField);
  if (!headerOffset) return failure("executable image truncated in the DOS header");
  const std::uint64_t signature = *headerOffset;
  if (signature > fileSize || fileSize - signature < kSignatureSize + kFileHeaderSize) {
    return failure("executable image truncated before the file header");
  }
  if (fileBytes.substr(signature, kSignatureSize) != std::string_view("PE\0\0", 4)) {
    return failure("not an executable image: no PE signature");
  }
  const std::uint64_t fileHeader = signature + kSignatureSize;
  const std::uint64_t sectionCount = *reader.u16(fileHeader + 2);
  const std::uint64_t optionalHeaderSize = *reader.u16(fileHeader + 16);
  const std::uint64_t optionalHeader = fileHeader + kFileHeaderSize;
  const std::uint64_t sectionTable = optionalHeader + optionalHeaderSize;
  if (sectionCount == 0) return failure("executable image has no sections");
  if (sectionTable > fileSize || (fileSize - sectionTable) / kSectionHeaderSize < sectionCount) {
    return failure("executable image truncated in the section table");
  }

  std::uint64_t imageEnd = 0;
  for (std::uint64_t i = 0; i < sectionCount; ++i) {
    const std::uint64_t header = sectionTable + i * kSectionHeaderSize;
    const std::uint64_t rawSize = *reader.u32(header + 16);
    const std::uint64_t rawPointer = *reader.u32(header + 20);
    imageEnd = std::max(imageEnd, rawPointer + rawSize);
  }
  if (imageEnd > fileSize)
    return failure("executable image sections extend past the end of the file");

  PeLayout layout{imageEnd, fileSize};
  if (auto table =
          certificateTableStart(reader, optionalHeader, optionalHeaderSize, imageEnd, fileSize)) {
    layout.appendedEnd = *table;
  }
  return {layout, {}};
}

PeLayoutResult readPeLayoutFromFile(const std::string& path) {
  const FileContents contents = readFileContents(path);
  switch (contents.status) {
    case FileReadStatus::kRead:
      return readPeLayout(contents.bytes);
    case FileReadStatus::kNotFound:
      return failure("cannot open " + path);
    case FileReadStatus::kFailed:
      break;
  }
  return failure("cannot read " + path);
}

std::optional<std::string_view> appendedData(std::string_view fileBytes) {
  PeLayoutResult result = readPeLayout(fileBytes);
  if (!result.layout) return std::nullopt;
  return result.layout->appended(fileBytes);
}

}  // namespace brennic::platform
