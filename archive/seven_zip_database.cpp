// Grammar of the header (all numbers in the 7z variable-length encoding; a
// property ID byte introduces each optional part):
//   Header      := 01 [ArchiveProps] [03 StreamsInfo] [04 StreamsInfo] [05 FilesInfo] 00
//   EncodedHdr  := 17 StreamsInfo
//   StreamsInfo := [06 PackInfo] [07 UnpackInfo] [08 SubStreamsInfo] 00
//   PackInfo    := packPos numPackStreams [09 sizes...] [0A digests] 00
//   UnpackInfo  := 0B numFolders external=0 Folder... 0C unpackSizes... [0A digests] 00
//   SubStreams  := [0D counts...] [09 sizes...] [0A digests] 00
//   FilesInfo   := numFiles (type size data)... 00

#include "archive/seven_zip_database.h"

#include <algorithm>
#include <limits>

#include "archive/archive_error.h"

namespace brennic::archive {
namespace {

enum PropertyId : std::uint8_t {
  kEnd = 0x00,
  kHeader = 0x01,
  kArchiveProperties = 0x02,
  kAdditionalStreamsInfo = 0x03,
  kMainStreamsInfo = 0x04,
  kFilesInfo = 0x05,
  kPackInfo = 0x06,
  kUnpackInfo = 0x07,
  kSubStreamsInfo = 0x08,
  kSize = 0x09,
  kCrc = 0x0A,
  kFolder = 0x0B,
  kCodersUnpackSize = 0x0C,
  kNumUnpackStream = 0x0D,
  kEmptyStream = 0x0E,
  kEmptyFile = 0x0F,
  kAnti = 0x10,
  kName = 0x11,
  kLastWriteTime = 0x14,
  kWinAttributes = 0x15,
  kEncodedHeader = 0x17,
};

constexpr std::uint32_t kMaxCoders = 64;
constexpr std::uint32_t kMaxCoderStreams = 64;
constexpr std::uint32_t kDirectoryAttribute = 0x10;

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t remaining() const { return size_ - pos_; }
  bool atEnd() const { return pos_ == size_; }

  std::uint8_t byte() {
    if (pos_ >= size_) throwDamaged("header truncated");
    return data_[pos_++];
  }
  std::uint32_t uint32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(byte()) << (8 * i);
    return v;
  }
  std::uint64_t uint64() {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(byte()) << (8 * i);
    return v;
  }
  // The first byte's leading one bits tell how many little-endian bytes
  // follow; its remaining bits are the value's top.
  std::uint64_t number() {
    const std::uint8_t first = byte();
    std::uint8_t mask = 0x80;
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
      if ((first & mask) == 0) {
        const std::uint64_t high = first & (mask - 1u);
        return value | (high << (8 * i));
      }
      value |= static_cast<std::uint64_t>(byte()) << (8 * i);
      mask >>= 1;
    }
    return value;
  }
  // A count of items that each take at least |minBytes| further bytes (or
  // |minBits| bits): larger counts cannot be genuine.
  std::uint64_t count(std::uint64_t limit) {
    const std::uint64_t n = number();
    if (n > limit) throwDamaged("header count out of range");
    return n;
  }
  std::uint32_t smallNumber(std::uint32_t limit) {
    return static_cast<std::uint32_t>(count(limit));
  }
  const std::uint8_t* take(std::uint64_t n) {
    if (n > remaining()) throwDamaged("header truncated");
    const std::uint8_t* p = data_ + pos_;
    pos_ += static_cast<std::size_t>(n);
    return p;
  }
  void expect(std::uint8_t id) {
    if (byte() != id) throwDamaged("unexpected header property");
  }
  std::vector<bool> bits(std::size_t n) {
    if ((n + 7) / 8 > remaining()) throwDamaged("header truncated");
    std::vector<bool> v(n);
    std::uint8_t current = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (i % 8 == 0) current = byte();
      v[i] = (current & (0x80 >> (i % 8))) != 0;
    }
    return v;
  }
  // "All defined" byte, else one bit per item.
  std::vector<bool> definedBits(std::size_t n) {
    const std::uint8_t all = byte();
    if (all != 0) return std::vector<bool>(n, true);
    return bits(n);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

std::uint64_t checkedAdd(std::uint64_t a, std::uint64_t b) {
  if (a > std::numeric_limits<std::uint64_t>::max() - b) throwDamaged("size overflow");
  return a + b;
}

std::vector<std::optional<std::uint32_t>> readDigests(Reader& r, std::size_t n) {
  const std::vector<bool> defined = r.definedBits(n);
  std::vector<std::optional<std::uint32_t>> digests(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (defined[i]) digests[i] = r.uint32();
  }
  return digests;
}

void readPackInfo(Reader& r, StreamsInfo& s, std::uint64_t fileSize) {
  s.packPosition = r.number();
  const std::size_t n = static_cast<std::size_t>(r.count(r.remaining()));
  s.packSizes.assign(n, 0);
  for (;;) {
    const std::uint8_t id = r.byte();
    if (id == kEnd) break;
    if (id == kSize) {
      for (auto& size : s.packSizes) size = r.number();
    } else if (id == kCrc) {
      readDigests(r, n);  // the folder and file CRCs cover the same bytes
    } else {
      throwDamaged("unexpected pack info property");
    }
  }
  std::uint64_t offset = checkedAdd(kSignatureHeaderSize, s.packPosition);
  s.packOffsets.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    s.packOffsets[i] = offset;
    offset = checkedAdd(offset, s.packSizes[i]);
  }
  if (offset > fileSize) throwDamaged("archive truncated: pack streams beyond the end of the file");
}

Folder readFolder(Reader& r) {
  Folder f;
  const std::uint32_t numCoders = r.smallNumber(kMaxCoders);
  if (numCoders == 0) throwDamaged("folder without coders");
  std::uint32_t totalIn = 0;
  std::uint32_t totalOut = 0;
  for (std::uint32_t i = 0; i < numCoders; ++i) {
    Coder c;
    const std::uint8_t flags = r.byte();
    const unsigned idSize = flags & 0x0F;
    if (idSize > 8) throw ArchiveError(ArchiveErrorKind::kUnsupported, "method id too long");
    if (flags & 0x80) throw ArchiveError(ArchiveErrorKind::kUnsupported, "alternative methods");
    const std::uint8_t* id = r.take(idSize);
    for (unsigned k = 0; k < idSize; ++k) c.methodId = (c.methodId << 8) | id[k];
    if (flags & 0x10) {
      c.inStreams = r.smallNumber(kMaxCoderStreams);
      c.outStreams = r.smallNumber(kMaxCoderStreams);
      if (c.outStreams != 1)
        throw ArchiveError(ArchiveErrorKind::kUnsupported, "multi-output coder");
    }
    if (flags & 0x20) {
      const std::uint64_t size = r.count(r.remaining());
      const std::uint8_t* p = r.take(size);
      c.properties.assign(p, p + size);
    }
    totalIn += c.inStreams;
    totalOut += c.outStreams;
    f.coders.push_back(std::move(c));
  }
  if (totalIn > kMaxCoderStreams || totalOut > kMaxCoderStreams)
    throwDamaged("too many coder streams");
  const std::uint32_t numBindPairs = totalOut - 1;
  if (numBindPairs > totalIn) throwDamaged("folder bind pairs invalid");
  std::vector<bool> inBound(totalIn, false);
  std::vector<bool> outBound(totalOut, false);
  for (std::uint32_t i = 0; i < numBindPairs; ++i) {
    BindPair bp;
    bp.inIndex = r.smallNumber(totalIn - 1);
    bp.outIndex = r.smallNumber(totalOut - 1);
    if (inBound[bp.inIndex] || outBound[bp.outIndex]) throwDamaged("folder bind pairs invalid");
    inBound[bp.inIndex] = outBound[bp.outIndex] = true;
    f.bindPairs.push_back(bp);
  }
  const std::uint32_t numPacked = totalIn - numBindPairs;
  if (numPacked == 0) throwDamaged("folder without packed stream");
  if (numPacked == 1) {
    for (std::uint32_t i = 0; i < totalIn; ++i) {
      if (!inBound[i]) f.packedStreams.push_back(i);
    }
  } else {
    for (std::uint32_t i = 0; i < numPacked; ++i) {
      const std::uint32_t index = r.smallNumber(totalIn - 1);
      if (inBound[index]) throwDamaged("packed stream is also bound");
      inBound[index] = true;
      f.packedStreams.push_back(index);
    }
  }
  for (std::uint32_t i = 0; i < totalOut; ++i) {
    if (!outBound[i]) f.mainOutStream = i;
  }
  f.unpackSizes.assign(totalOut, 0);
  return f;
}

void readUnpackInfo(Reader& r, StreamsInfo& s) {
  r.expect(kFolder);
  const std::size_t n = static_cast<std::size_t>(r.count(r.remaining()));
  if (r.byte() != 0) throw ArchiveError(ArchiveErrorKind::kUnsupported, "external folders");
  s.folders.reserve(n);
  std::size_t packIndex = 0;
  for (std::size_t i = 0; i < n; ++i) {
    s.folders.push_back(readFolder(r));
    s.folders.back().firstPackStream = packIndex;
    packIndex += s.folders.back().packedStreams.size();
  }
  if (packIndex > s.packSizes.size()) throwDamaged("folders use more pack streams than exist");
  r.expect(kCodersUnpackSize);
  for (auto& f : s.folders) {
    for (auto& size : f.unpackSizes) size = r.number();
  }
  for (;;) {
    const std::uint8_t id = r.byte();
    if (id == kEnd) break;
    if (id != kCrc) throwDamaged("unexpected unpack info property");
    const auto digests = readDigests(r, n);
    for (std::size_t i = 0; i < n; ++i) s.folders[i].crc = digests[i];
  }
}

void readSubStreamsInfo(Reader& r, StreamsInfo& s) {
  const std::size_t numFolders = s.folders.size();
  s.substreamCounts.assign(numFolders, 1);
  std::uint8_t id = r.byte();
  if (id == kNumUnpackStream) {
    for (auto& count : s.substreamCounts) {
      // Each sub-stream beyond the first needs at least one size byte below.
      count =
          static_cast<std::uint32_t>(r.count(std::min<std::uint64_t>(r.remaining() + 1, 1u << 30)));
    }
    id = r.byte();
  }
  std::uint64_t total = 0;
  for (const auto count : s.substreamCounts) total += count;
  if (total > r.remaining() + numFolders) throwDamaged("too many sub-streams");
  s.substreamSizes.clear();
  s.substreamSizes.reserve(static_cast<std::size_t>(total));
  for (std::size_t i = 0; i < numFolders; ++i) {
    const std::uint32_t count = s.substreamCounts[i];
    if (count == 0) continue;
    const std::uint64_t folderSize = s.folders[i].unpackSize();
    std::uint64_t sum = 0;
    if (id == kSize) {
      for (std::uint32_t k = 1; k < count; ++k) {
        const std::uint64_t size = r.number();
        sum = checkedAdd(sum, size);
        s.substreamSizes.push_back(size);
      }
    } else if (count > 1) {
      throwDamaged("sub-stream sizes missing");
    }
    if (sum > folderSize) throwDamaged("sub-streams larger than their folder");
    s.substreamSizes.push_back(folderSize - sum);
  }
  if (id == kSize) id = r.byte();

  // Streams whose CRC the folder already gives (a folder with one file) are
  // not repeated in the digest list.
  std::size_t unknown = 0;
  for (std::size_t i = 0; i < numFolders; ++i) {
    const std::uint32_t count = s.substreamCounts[i];
    if (!(count == 1 && s.folders[i].crc)) unknown += count;
  }
  s.substreamCrcs.assign(static_cast<std::size_t>(total), std::nullopt);
  std::vector<std::optional<std::uint32_t>> digests;
  for (;;) {
    if (id == kEnd) break;
    if (id != kCrc) throwDamaged("unexpected sub-stream property");
    digests = readDigests(r, unknown);
    id = r.byte();
  }
  std::size_t stream = 0;
  std::size_t digest = 0;
  for (std::size_t i = 0; i < numFolders; ++i) {
    const std::uint32_t count = s.substreamCounts[i];
    if (count == 1 && s.folders[i].crc) {
      s.substreamCrcs[stream++] = s.folders[i].crc;
      continue;
    }
    for (std::uint32_t k = 0; k < count; ++k, ++stream) {
      if (digest < digests.size()) s.substreamCrcs[stream] = digests[digest];
      ++digest;
    }
  }
}

void fillDefaultSubStreams(StreamsInfo& s) {
  s.substreamCounts.assign(s.folders.size(), 1);
  s.substreamSizes.clear();
  s.substreamCrcs.clear();
  for (const auto& f : s.folders) {
    s.substreamSizes.push_back(f.unpackSize());
    s.substreamCrcs.push_back(f.crc);
  }
}

StreamsInfo readStreamsInfo(Reader& r, std::uint64_t fileSize) {
  StreamsInfo s;
  bool haveSubStreams = false;
  for (;;) {
    const std::uint8_t id = r.byte();
    if (id == kEnd) break;
    if (id == kPackInfo) {
      readPackInfo(r, s, fileSize);
    } else if (id == kUnpackInfo) {
      readUnpackInfo(r, s);
    } else if (id == kSubStreamsInfo) {
      readSubStreamsInfo(r, s);
      haveSubStreams = true;
    } else {
      throwDamaged("unexpected streams property");
    }
  }
  if (!haveSubStreams) fillDefaultSubStreams(s);
  return s;
}

template <typename ReadOne>
void readOptionalValues(Reader& r, std::vector<FileRecord>& files, ReadOne readOne) {
  const std::vector<bool> defined = r.definedBits(files.size());
  if (r.byte() != 0) throw ArchiveError(ArchiveErrorKind::kUnsupported, "external file data");
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (defined[i]) readOne(files[i]);
  }
}

void readFilesInfo(Reader& r, Database& db) {
  std::size_t totalStreams = db.streams.substreamSizes.size();
  // Files without data still take at least an empty-stream bit.
  const std::size_t numFiles = static_cast<std::size_t>(
      r.count(totalStreams + 8 * static_cast<std::uint64_t>(r.remaining())));
  db.files.assign(numFiles, FileRecord{});
  std::vector<bool> emptyStream(numFiles, false);
  std::vector<bool> emptyFile;
  std::vector<bool> anti;
  std::size_t numEmpty = 0;
  for (;;) {
    const std::uint8_t type = r.byte();
    if (type == kEnd) break;
    const std::uint64_t size = r.count(r.remaining());
    Reader p(r.take(size), static_cast<std::size_t>(size));
    switch (type) {
      case kEmptyStream:
        emptyStream = p.bits(numFiles);
        numEmpty =
            static_cast<std::size_t>(std::count(emptyStream.begin(), emptyStream.end(), true));
        emptyFile.assign(numEmpty, false);
        anti.assign(numEmpty, false);
        break;
      case kEmptyFile:
        emptyFile = p.bits(numEmpty);
        break;
      case kAnti:
        anti = p.bits(numEmpty);
        break;
      case kName: {
        if (p.byte() != 0) throw ArchiveError(ArchiveErrorKind::kUnsupported, "external names");
        for (auto& file : db.files) {
          for (;;) {
            const std::uint8_t lo = p.byte();
            const std::uint8_t hi = p.byte();
            const auto c = static_cast<char16_t>(lo | (hi << 8));
            if (c == 0) break;
            file.name += c;
          }
        }
        break;
      }
      case kLastWriteTime:
        readOptionalValues(p, db.files, [&p](FileRecord& f) { f.modified = p.uint64(); });
        break;
      case kWinAttributes:
        readOptionalValues(p, db.files, [&p](FileRecord& f) { f.attributes = p.uint32(); });
        break;
      default:
        break;  // creation and access times, start positions, padding: not needed
    }
  }

  std::size_t emptyIndex = 0;
  std::size_t stream = 0;
  std::size_t folder = 0;
  std::size_t indexInFolder = 0;
  const StreamsInfo& s = db.streams;
  for (std::size_t i = 0; i < numFiles; ++i) {
    FileRecord& f = db.files[i];
    f.hasStream = !emptyStream[i];
    if (!f.hasStream) {
      f.isDirectory = !emptyFile[emptyIndex];
      f.isAnti = anti[emptyIndex];
      ++emptyIndex;
      if (f.attributes && (*f.attributes & kDirectoryAttribute)) f.isDirectory = true;
      continue;
    }
    while (folder < s.folders.size() && indexInFolder >= s.substreamCounts[folder]) {
      ++folder;
      indexInFolder = 0;
    }
    if (folder >= s.folders.size() || stream >= s.substreamSizes.size()) {
      throwDamaged("more files than data streams");
    }
    f.folder = folder;
    f.indexInFolder = indexInFolder++;
    f.size = s.substreamSizes[stream];
    f.crc = s.substreamCrcs[stream];
    ++stream;
  }
  if (stream != totalStreams) throwDamaged("data streams without files");
}

}  // namespace

HeaderBlock parseHeaderBlock(const std::vector<std::uint8_t>& bytes, std::uint64_t fileSize) {
  Reader r(bytes.data(), bytes.size());
  HeaderBlock block;
  const std::uint8_t id = r.byte();
  if (id == kEncodedHeader) {
    block.encoded = true;
    block.encodedStreams = readStreamsInfo(r, fileSize);
    return block;
  }
  if (id != kHeader) throwDamaged("unknown header type");
  Database& db = block.database;
  std::uint8_t next = r.byte();
  if (next == kArchiveProperties) {
    for (;;) {
      const std::uint8_t type = r.byte();
      if (type == 0) break;
      r.take(r.count(r.remaining()));
    }
    next = r.byte();
  }
  if (next == kAdditionalStreamsInfo) {
    readStreamsInfo(r, fileSize);  // only ever used for external data, which we refuse
    next = r.byte();
  }
  if (next == kMainStreamsInfo) {
    db.streams = readStreamsInfo(r, fileSize);
    next = r.byte();
  }
  if (next == kFilesInfo) {
    readFilesInfo(r, db);
    next = r.byte();
  } else if (!db.streams.substreamSizes.empty()) {
    throwDamaged("data streams without files");
  }
  if (next != kEnd) throwDamaged("header not terminated");
  return block;
}

}  // namespace brennic::archive
