#include "archive/seven_zip_archive.h"

#include <algorithm>
#include <cstring>

#include "archive/archive_error.h"
#include "archive/crc32.h"

namespace brennic::archive {
namespace {

constexpr std::uint8_t kSignature[6] = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
constexpr std::size_t kCopyBufferSize = 1 << 20;
constexpr int kMaxHeaderNesting = 4;
constexpr int kMaxPasswordAttempts = 64;
// Enough decoded data to tell a wrong key from a right one: garbage fed to
// the LZMA decoders fails long before this.
constexpr std::uint64_t kPasswordProbeSize = std::uint64_t{1} << 20;

std::uint32_t readLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint64_t readLe64(const std::uint8_t* p) {
  return readLe32(p) | static_cast<std::uint64_t>(readLe32(p + 4)) << 32;
}

// A pack stream: a byte range of the archive file.
class PackStreamSource final : public ByteSource {
 public:
  PackStreamSource(InputFile& file, std::uint64_t offset, std::uint64_t size)
      : file_(file), offset_(offset), remaining_(size) {}

  std::size_t read(std::uint8_t* buffer, std::size_t size) override {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, remaining_));
    if (n == 0) return 0;
    file_.readAt(offset_, buffer, n);
    offset_ += n;
    remaining_ -= n;
    return n;
  }

 private:
  InputFile& file_;
  std::uint64_t offset_;
  std::uint64_t remaining_;
};

}  // namespace

template <typename Attempt>
auto SevenZipArchive::withPasswords(Attempt attempt) {
  for (int tries = 0;; ++tries) {
    usedPassword_ = false;
    try {
      return attempt();
    } catch (const ArchiveError& e) {
      // Wrong keys turn into data errors in the decoders behind the cipher.
      if (!usedPassword_ || e.kind() != ArchiveErrorKind::kDamaged) throw;
      if (tries + 1 >= kMaxPasswordAttempts) {
        throw ArchiveError(ArchiveErrorKind::kWrongPassword, "incorrect password");
      }
      password_.reset();
      keys_.clear();
    }
  }
}

SevenZipArchive::SevenZipArchive(std::unique_ptr<InputFile> file, PasswordSource* passwords,
                                 DecodeLimits limits)
    : file_(std::move(file)), passwords_(passwords), limits_(limits) {
  std::vector<std::uint8_t> bytes = readHeaderBytes();
  if (!bytes.empty()) {
    for (int depth = 0;; ++depth) {
      HeaderBlock block = parseHeaderBlock(bytes, file_->size());
      if (!block.encoded) {
        database_ = std::move(block.database);
        break;
      }
      if (depth >= kMaxHeaderNesting || block.encodedStreams.folders.empty()) {
        throwDamaged("encoded header invalid");
      }
      bytes = withPasswords([&] { return decodeToMemory(block.encodedStreams, 0); });
    }
  }
  const auto& s = database_.streams;
  folderFirstFile_.assign(s.folders.size(), database_.files.size());
  for (std::size_t i = database_.files.size(); i-- > 0;) {
    const FileRecord& f = database_.files[i];
    if (f.hasStream) folderFirstFile_[f.folder] = i;
  }
  if (hasEncryptedData()) verifyPassword();
}

std::vector<std::uint8_t> SevenZipArchive::readHeaderBytes() {
  std::uint8_t start[kSignatureHeaderSize] = {};
  const std::uint64_t fileSize = file_->size();
  const std::size_t available =
      static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kSignatureHeaderSize));
  file_->readAt(0, start, available);
  if (std::memcmp(start, kSignature, std::min<std::size_t>(available, sizeof kSignature)) != 0 ||
      available < sizeof kSignature) {
    throw ArchiveError(ArchiveErrorKind::kUnsupported, "not a 7z archive");
  }
  if (available < kSignatureHeaderSize) throwDamaged("archive truncated");
  if (start[6] != 0) throw ArchiveError(ArchiveErrorKind::kUnsupported, "unsupported 7z version");
  if (crc32(start + 12, 20) != readLe32(start + 8)) throwDamaged("start header CRC mismatch");
  const std::uint64_t offset = readLe64(start + 12);
  const std::uint64_t size = readLe64(start + 20);
  const std::uint32_t crc = readLe32(start + 28);
  if (size == 0) return {};
  if (offset > fileSize || size > fileSize - kSignatureHeaderSize ||
      offset > fileSize - kSignatureHeaderSize - size) {
    throwDamaged("archive truncated: header beyond the end of the file");
  }
  if (size > limits_.maxHeaderSize) throwDamaged("header too large");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  file_->readAt(kSignatureHeaderSize + offset, bytes.data(), bytes.size());
  if (crc32(bytes.data(), bytes.size()) != crc) throwDamaged("header CRC mismatch");
  return bytes;
}

std::vector<std::uint8_t> SevenZipArchive::decodeToMemory(const StreamsInfo& streams,
                                                          std::size_t folder) {
  const Folder& f = streams.folders.at(folder);
  if (f.unpackSize() > limits_.maxHeaderSize) throwDamaged("header too large");
  auto source = openFolder(streams, folder);
  std::vector<std::uint8_t> bytes;
  // Grow with the data actually decoded, not with the size the header claims.
  const auto total = static_cast<std::size_t>(f.unpackSize());
  while (bytes.size() < total) {
    const std::size_t chunk = std::min<std::size_t>(total - bytes.size(), kCopyBufferSize);
    const std::size_t old = bytes.size();
    bytes.resize(old + chunk);
    if (readFully(*source, bytes.data() + old, chunk) != chunk)
      throwDamaged("header stream truncated");
  }
  if (f.crc && crc32(bytes.data(), bytes.size()) != *f.crc) throwDamaged("header CRC mismatch");
  return bytes;
}

std::unique_ptr<ByteSource> SevenZipArchive::openFolder(const StreamsInfo& streams,
                                                        std::size_t folder) {
  const Folder& f = streams.folders.at(folder);
  std::vector<bool> visited(f.coders.size(), false);
  return buildStream(streams, f, f.mainOutStream, visited);
}

std::unique_ptr<ByteSource> SevenZipArchive::buildStream(const StreamsInfo& streams,
                                                         const Folder& folder,
                                                         std::uint32_t outIndex,
                                                         std::vector<bool>& visited) {
  // Every coder has exactly one output, so output index = coder index.
  if (outIndex >= folder.coders.size() || visited[outIndex]) throwDamaged("coder graph invalid");
  visited[outIndex] = true;
  const Coder& coder = folder.coders[outIndex];
  std::uint32_t firstIn = 0;
  for (std::uint32_t c = 0; c < outIndex; ++c) firstIn += folder.coders[c].inStreams;

  std::vector<std::unique_ptr<ByteSource>> inputs;
  for (std::uint32_t k = 0; k < coder.inStreams; ++k) {
    const std::uint32_t inIndex = firstIn + k;
    const auto bound =
        std::find_if(folder.bindPairs.begin(), folder.bindPairs.end(),
                     [inIndex](const BindPair& bp) { return bp.inIndex == inIndex; });
    if (bound != folder.bindPairs.end()) {
      inputs.push_back(buildStream(streams, folder, bound->outIndex, visited));
      continue;
    }
    const auto packed =
        std::find(folder.packedStreams.begin(), folder.packedStreams.end(), inIndex);
    if (packed == folder.packedStreams.end()) throwDamaged("coder input unconnected");
    const std::size_t pack =
        folder.firstPackStream + static_cast<std::size_t>(packed - folder.packedStreams.begin());
    if (pack >= streams.packSizes.size()) throwDamaged("pack stream missing");
    inputs.push_back(std::make_unique<PackStreamSource>(*file_, streams.packOffsets[pack],
                                                        streams.packSizes[pack]));
  }
  const std::uint64_t outSize = folder.unpackSizes[outIndex];
  return makeSizedSource(buildCoder(coder, std::move(inputs), outSize), outSize);
}

std::unique_ptr<ByteSource> SevenZipArchive::buildCoder(
    const Coder& coder, std::vector<std::unique_ptr<ByteSource>> inputs, std::uint64_t outSize) {
  const bool single = inputs.size() == 1;
  switch (coder.methodId) {
    case method::kCopy:
      if (single) return std::move(inputs[0]);
      break;
    case method::kLzma:
      if (single) return makeLzmaDecoder(std::move(inputs[0]), coder.properties, outSize, limits_);
      break;
    case method::kLzma2:
      if (single) return makeLzma2Decoder(std::move(inputs[0]), coder.properties, outSize, limits_);
      break;
    case method::kBcjX86:
      if (single) return makeBcjX86Decoder(std::move(inputs[0]));
      break;
    case method::kBcj2:
      if (inputs.size() == 4) return makeBcj2Decoder(std::move(inputs), outSize);
      break;
    case method::kAes:
      if (single) {
        const AesProperties properties = parseAesProperties(coder.properties);
        return makeAesDecoder(std::move(inputs[0]), keyFor(properties), properties.iv);
      }
      break;
    default:
      break;
  }
  throw ArchiveError(ArchiveErrorKind::kUnsupported, "unsupported compression method");
}

const std::array<std::uint8_t, 32>& SevenZipArchive::keyFor(const AesProperties& properties) {
  if (!password_) {
    if (passwords_ != nullptr) password_ = passwords_->nextPassword();
    if (!password_) throw ArchiveError(ArchiveErrorKind::kWrongPassword, "password required");
  }
  usedPassword_ = true;
  std::string cacheKey(properties.salt.begin(), properties.salt.end());
  cacheKey += static_cast<char>(properties.cyclesPower);
  auto found = keys_.find(cacheKey);
  if (found == keys_.end()) {
    found = keys_.emplace(cacheKey, deriveAesKey(properties, *password_, limits_)).first;
  }
  return found->second;
}

bool SevenZipArchive::folderIsEncrypted(const Folder& folder) const {
  return std::any_of(folder.coders.begin(), folder.coders.end(),
                     [](const Coder& c) { return c.methodId == method::kAes; });
}

bool SevenZipArchive::hasEncryptedData() const {
  const auto& folders = database_.streams.folders;
  return std::any_of(folders.begin(), folders.end(),
                     [this](const Folder& f) { return folderIsEncrypted(f); });
}

void SevenZipArchive::verifyPassword() {
  const auto& s = database_.streams;
  std::size_t firstSubstream = 0;
  for (std::size_t i = 0; i < s.folders.size(); ++i) {
    if (!folderIsEncrypted(s.folders[i]) || s.substreamCounts[i] == 0) {
      firstSubstream += s.substreamCounts[i];
      continue;
    }
    // A first file of size 0 proves nothing: probe the folder's output instead.
    std::uint64_t size = s.substreamSizes[firstSubstream];
    std::optional<std::uint32_t> crc = s.substreamCrcs[firstSubstream];
    if (size == 0) {
      size = s.folders[i].unpackSize();
      crc = s.folders[i].crc;
    }
    withPasswords([&] {
      auto source = openFolder(s, i);
      std::vector<std::uint8_t> buffer(kCopyBufferSize);
      const std::uint64_t probe = std::min(size, kPasswordProbeSize);
      std::uint64_t done = 0;
      std::uint32_t running = 0;
      while (done < probe) {
        const auto want =
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), probe - done));
        const std::size_t n = readFully(*source, buffer.data(), want);
        if (n != want) throwDamaged("encrypted stream truncated");
        running = crc32Update(running, buffer.data(), n);
        done += n;
      }
      if (probe == size && crc && running != *crc) throwDamaged("CRC mismatch");
      return true;
    });
    return;
  }
}

std::uint64_t SevenZipArchive::packedSizeOf(std::size_t index) const {
  const FileRecord& f = database_.files.at(index);
  if (!f.hasStream || f.indexInFolder != 0) return 0;
  const auto& s = database_.streams;
  const Folder& folder = s.folders[f.folder];
  std::uint64_t total = 0;
  for (std::size_t k = 0; k < folder.packedStreams.size(); ++k) {
    total += s.packSizes[folder.firstPackStream + k];
  }
  return total;
}

void SevenZipArchive::extract(const std::vector<bool>& selected, ExtractSink& sink) {
  const auto& files = database_.files;
  if (selected.size() != files.size())
    throw ArchiveError(ArchiveErrorKind::kGeneral, "selection size");
  std::uint64_t done = 0;

  for (std::size_t i = 0; i < files.size(); ++i) {
    if (selected[i] && files[i].isDirectory) {
      if (auto out = sink.open(i)) out->commit();
    }
  }

  const auto& s = database_.streams;
  std::vector<std::uint8_t> buffer;
  for (std::size_t folder = 0; folder < s.folders.size(); ++folder) {
    // The files of this folder, in stream order; decoding stops after the last selected one.
    std::size_t last = files.size();
    for (std::size_t i = folderFirstFile_[folder]; i < files.size(); ++i) {
      if (files[i].hasStream && files[i].folder == folder && selected[i]) last = i;
      if (files[i].hasStream && files[i].folder > folder) break;
    }
    if (last == files.size()) continue;
    if (buffer.empty()) buffer.resize(kCopyBufferSize);
    try {
      extractFolder(folder, last, selected, sink, buffer, done);
    } catch (const ArchiveError& e) {
      // The password was proven on one file only; bad data behind a cipher
      // most likely means another key.
      if (e.kind() == ArchiveErrorKind::kDamaged && folderIsEncrypted(s.folders[folder])) {
        throw ArchiveError(ArchiveErrorKind::kWrongPassword, e.what());
      }
      throw;
    }
  }

  for (std::size_t i = 0; i < files.size(); ++i) {
    if (selected[i] && !files[i].isDirectory && !files[i].hasStream) {
      if (auto out = sink.open(i)) out->commit();
    }
  }
}

void SevenZipArchive::extractFolder(std::size_t folder, std::size_t last,
                                    const std::vector<bool>& selected, ExtractSink& sink,
                                    std::vector<std::uint8_t>& buffer, std::uint64_t& done) {
  const auto& files = database_.files;
  auto source = openFolder(database_.streams, folder);
  for (std::size_t i = folderFirstFile_[folder]; i <= last; ++i) {
    const FileRecord& f = files[i];
    if (!f.hasStream || f.folder != folder) continue;
    std::unique_ptr<EntryOutput> out = selected[i] ? sink.open(i) : nullptr;
    std::uint64_t remaining = f.size;
    std::uint32_t crc = 0;
    while (remaining > 0) {
      const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), remaining));
      const std::size_t n = readFully(*source, buffer.data(), want);
      if (n != want) throwDamaged("data stream truncated");
      crc = crc32Update(crc, buffer.data(), n);
      if (out) out->write(buffer.data(), n);
      remaining -= n;
      if (selected[i]) {
        done += n;
        if (!sink.progress(i, done)) throw ArchiveError(ArchiveErrorKind::kCancelled, "cancelled");
      }
    }
    if (f.crc && crc != *f.crc) throwDamaged("CRC mismatch");
    if (out) out->commit();
  }
}

}  // namespace brennic::archive
