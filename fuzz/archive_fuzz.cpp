// Bytes as a 7z archive: open (header parsing, encoded and encrypted
// headers), list, and decode every entry through every coder, discarding
// the output. Limits keep single inputs fast; none of them hides a bug class.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "archive/archive_error.h"
#include "archive/path_safety.h"
#include "archive/seven_zip_archive.h"

namespace {

using namespace brennic::archive;

class OnePassword final : public PasswordSource {
 public:
  std::optional<std::u16string> nextPassword() override {
    if (given_) return std::nullopt;
    given_ = true;
    return u"secret";
  }

 private:
  bool given_ = false;
};

class Discard final : public EntryOutput {
 public:
  void write(const std::uint8_t*, std::size_t) override {}
  void commit() override {}
};

class DiscardSink final : public ExtractSink {
 public:
  explicit DiscardSink(const SevenZipArchive& archive) : archive_(archive) {}
  std::unique_ptr<EntryOutput> open(std::size_t index) override {
    (void)safePathComponents(archive_.entries()[index].name);
    return std::make_unique<Discard>();
  }
  bool progress(std::size_t, std::uint64_t) override { return true; }

 private:
  const SevenZipArchive& archive_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DecodeLimits limits;
  limits.maxDictionary = std::uint64_t{64} << 20;
  limits.maxHeaderSize = std::uint64_t{16} << 20;
  limits.maxKeyCyclesPower = 19;  // what the 7z command line writes
  try {
    OnePassword password;
    SevenZipArchive archive(std::make_unique<MemoryInputFile>(std::vector<std::uint8_t>(data, data + size)),
                            &password, limits);
    DiscardSink sink(archive);
    archive.extract(std::vector<bool>(archive.entries().size(), true), sink);
  } catch (const ArchiveError&) {
  }
  return 0;
}
