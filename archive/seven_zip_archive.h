#pragma once
// A 7z archive opened for listing and extraction. Opening reads and checks the
// header (decrypting it when needed) and, for archives with encrypted data,
// proves the password on the first encrypted file, so a wrong password fails
// here rather than halfway through an extraction.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/byte_source.h"
#include "archive/coders.h"
#include "archive/input_file.h"
#include "archive/seven_zip_database.h"

namespace brennic::archive {

// Offers passwords one after the other; nullopt when it has no further one.
class PasswordSource {
 public:
  virtual ~PasswordSource() = default;
  virtual std::optional<std::u16string> nextPassword() = 0;
};

// Where one extracted file goes. Destroying it without commit() discards what
// was written (a file that failed its CRC must not stay behind).
class EntryOutput {
 public:
  virtual ~EntryOutput() = default;
  virtual void write(const std::uint8_t* data, std::size_t size) = 0;
  virtual void commit() = 0;
};

class ExtractSink {
 public:
  virtual ~ExtractSink() = default;
  // Called once per selected entry (folders first, then files in archive
  // data order). nullptr means nothing is to be written (a folder, or a file
  // the sink decided to skip).
  virtual std::unique_ptr<EntryOutput> open(std::size_t index) = 0;
  // Called as data flows with the bytes of selected files done so far; false
  // stops the extraction.
  virtual bool progress(std::size_t index, std::uint64_t done) = 0;
};

class SevenZipArchive {
 public:
  // Throws ArchiveError. |passwords| may be null (then encrypted archives fail
  // with kWrongPassword); it must outlive the archive.
  SevenZipArchive(std::unique_ptr<InputFile> file, PasswordSource* passwords,
                  DecodeLimits limits = {});

  const std::vector<FileRecord>& entries() const { return database_.files; }
  const StreamsInfo& streams() const { return database_.streams; }
  // Packed bytes of the folder a file starts (0 for later files of a solid folder).
  std::uint64_t packedSizeOf(std::size_t index) const;
  bool hasEncryptedData() const;

  // Decodes every selected entry (|selected| has one flag per entry) into
  // |sink|. Unselected files of a solid folder are decoded and dropped.
  // Throws ArchiveError; outputs in progress are discarded.
  void extract(const std::vector<bool>& selected, ExtractSink& sink);

 private:
  std::vector<std::uint8_t> readHeaderBytes();
  void extractFolder(std::size_t folder, std::size_t last, const std::vector<bool>& selected,
                     ExtractSink& sink, std::vector<std::uint8_t>& buffer, std::uint64_t& done);
  std::vector<std::uint8_t> decodeToMemory(const StreamsInfo& streams, std::size_t folder);
  std::unique_ptr<ByteSource> openFolder(const StreamsInfo& streams, std::size_t folder);
  std::unique_ptr<ByteSource> buildStream(const StreamsInfo& streams, const Folder& folder,
                                          std::uint32_t outIndex, std::vector<bool>& visited);
  std::unique_ptr<ByteSource> buildCoder(const Coder& coder,
                                         std::vector<std::unique_ptr<ByteSource>> inputs,
                                         std::uint64_t outSize);
  const std::array<std::uint8_t, 32>& keyFor(const AesProperties& properties);
  bool folderIsEncrypted(const Folder& folder) const;
  void verifyPassword();
  // Runs |attempt| until it succeeds; decoding damage where a password is
  // involved moves on to the next password.
  template <typename Attempt>
  auto withPasswords(Attempt attempt);

  std::unique_ptr<InputFile> file_;
  PasswordSource* passwords_;
  DecodeLimits limits_;
  Database database_;
  std::vector<std::size_t> folderFirstFile_;
  std::optional<std::u16string> password_;
  bool usedPassword_ = false;
  std::map<std::string, std::array<std::uint8_t, 32>> keys_;  // by salt and power
};

}  // namespace brennic::archive
