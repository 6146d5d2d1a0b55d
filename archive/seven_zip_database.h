#pragma once
// The parsed header of a 7z archive: pack streams, folders (coder graphs),
// their sub-streams, and the file list. Parsing checks every count against
// the bytes that would have to hold it, so a damaged header cannot make the
// reader allocate more than a small multiple of the header's own size.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brennic::archive {

struct Coder {
  std::uint64_t methodId = 0;
  std::uint32_t inStreams = 1;   // packed side, as the decoder reads
  std::uint32_t outStreams = 1;  // unpacked side
  std::vector<std::uint8_t> properties;
};

struct BindPair {
  std::uint32_t inIndex = 0;   // a coder input fed by ...
  std::uint32_t outIndex = 0;  // ... the output of another coder
};

struct Folder {
  std::vector<Coder> coders;
  std::vector<BindPair> bindPairs;
  std::vector<std::uint32_t> packedStreams;  // coder inputs fed by pack streams, in order
  std::vector<std::uint64_t> unpackSizes;    // one per coder output
  std::optional<std::uint32_t> crc;
  std::size_t firstPackStream = 0;
  std::uint32_t mainOutStream = 0;  // the output no bind pair consumes

  std::uint64_t unpackSize() const { return unpackSizes[mainOutStream]; }
};

struct StreamsInfo {
  std::uint64_t packPosition = 0;  // from the end of the signature header
  std::vector<std::uint64_t> packSizes;
  std::vector<std::uint64_t> packOffsets;  // absolute file offsets
  std::vector<Folder> folders;
  // Per folder: how many files its output holds, and their sizes and CRCs in order.
  std::vector<std::uint32_t> substreamCounts;
  std::vector<std::uint64_t> substreamSizes;
  std::vector<std::optional<std::uint32_t>> substreamCrcs;
};

struct FileRecord {
  std::u16string name;
  bool hasStream = false;
  bool isDirectory = false;
  bool isAnti = false;
  std::uint64_t size = 0;
  std::optional<std::uint32_t> crc;
  std::optional<std::uint64_t> modified;  // Windows file time, UTC
  std::optional<std::uint32_t> attributes;
  // For files with data: the folder and the index of the sub-stream in it.
  std::size_t folder = 0;
  std::size_t indexInFolder = 0;
};

struct Database {
  StreamsInfo streams;
  std::vector<FileRecord> files;
};

// Method identifiers as the header stores them (big-endian byte strings).
namespace method {
constexpr std::uint64_t kCopy = 0x00;
constexpr std::uint64_t kLzma2 = 0x21;
constexpr std::uint64_t kLzma = 0x030101;
constexpr std::uint64_t kBcjX86 = 0x03030103;
constexpr std::uint64_t kBcj2 = 0x0303011B;
constexpr std::uint64_t kAes = 0x06F10701;
}  // namespace method

// Parses a StreamsInfo block or a whole header from |bytes|. |fileSize| bounds
// every pack stream. Throws ArchiveError (kDamaged, kUnsupported).
struct HeaderBlock {
  bool encoded = false;        // the bytes were an encoded header: decode streams.folders[0..]
  Database database;           // when !encoded
  StreamsInfo encodedStreams;  // when encoded
};
HeaderBlock parseHeaderBlock(const std::vector<std::uint8_t>& bytes, std::uint64_t fileSize);

constexpr std::uint64_t kSignatureHeaderSize = 32;

}  // namespace brennic::archive
