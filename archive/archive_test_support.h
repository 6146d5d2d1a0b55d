#pragma once
// Helpers shared by the archive tests: the generated test archives, temporary
// folders, and a sink that keeps extracted files in memory.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "archive/seven_zip_archive.h"

namespace brennic::archive::test {

// Path of a file made by testdata/make_archives.sh, usable by the program
// under test (a Z: path under Wine).
std::string testDataPath(const std::string& name);
std::vector<std::uint8_t> readBytes(const std::string& path);
std::string readText(const std::filesystem::path& path);

// The files below testdata/src as relative '/'-separated UTF-8 paths.
std::map<std::string, std::string> sourceFiles();

// Rewrites the single name in an archive with an uncompressed header
// (plain_header.7z) to |name| of the same length, fixing both header CRCs.
std::vector<std::uint8_t> withRenamedEntry(const std::u16string& name);

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string text() const;  // the path as the library takes it

 private:
  std::filesystem::path path_;
};

// Keeps every committed file by its UTF-8 name ('/' separators).
class MemorySink final : public ExtractSink {
 public:
  explicit MemorySink(const SevenZipArchive& archive) : archive_(archive) {}
  std::unique_ptr<EntryOutput> open(std::size_t index) override;
  bool progress(std::size_t, std::uint64_t) override { return true; }

  std::map<std::string, std::string> files;
  std::vector<std::string> folders;

 private:
  const SevenZipArchive& archive_;
};

}  // namespace brennic::archive::test
