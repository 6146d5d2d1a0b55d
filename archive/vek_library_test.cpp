// The library's four functions as the engine calls them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "archive/archive_test_support.h"
#include "archive/vek_interface.h"

namespace brennic::archive {
namespace {

using test::TempFolder;
using test::testDataPath;

struct Listing {
  void* handle = nullptr;
  VekEntry* entries = nullptr;
  std::uint32_t count = 0;
  std::vector<std::string> paths() const {
    std::vector<std::string> result;
    for (std::uint32_t i = 0; i < count; ++i) result.push_back(entries[i].path);
    return result;
  }
};

Listing list(const std::string& archive, const char* password = "",
             VekPasswordCallback callback = nullptr) {
  Listing l;
  l.handle = OpenListArchive(archive.c_str(), 0, callback, 0, 0, 0, password, &l.entries, &l.count);
  return l;
}

std::int32_t extract(const std::string& archive, const std::string& destination,
                     const std::vector<std::string>& targets,
                     std::uint32_t pathFlag = kVekKeepPaths, const char* password = "",
                     VekProgressCallback progress = nullptr,
                     VekOverwriteCallback overwrite = nullptr) {
  std::vector<const char*> pointers;
  for (const auto& t : targets) pointers.push_back(t.c_str());
  const VekTargetList list{pointers.data(), static_cast<std::uint32_t>(pointers.size())};
  return ExtractArchive(archive.c_str(), 1, destination.c_str(), &list, pathFlag, password, nullptr,
                        progress, nullptr, overwrite);
}

std::vector<std::string> allPaths(const std::string& archive, const char* password = "") {
  Listing l = list(archive, password);
  EXPECT_NE(l.handle, nullptr);
  auto paths = l.paths();
  CloseListArchive(l.handle);
  return paths;
}

TEST(VekLibraryTest, ListsEntriesWithBackslashPathsAndSizes) {
  Listing l = list(testDataPath("level5.7z"));
  ASSERT_NE(l.handle, nullptr);
  ASSERT_EQ(l.count, 8u);
  std::map<std::string, const VekEntry*> byPath;
  for (std::uint32_t i = 0; i < l.count; ++i) byPath[l.entries[i].path] = &l.entries[i];
  ASSERT_TRUE(byPath.count("sub\\deeper\\a.txt"));
  EXPECT_EQ(byPath["sub\\deeper\\a.txt"]->size, 5u);
  EXPECT_NE(byPath["sub\\deeper\\a.txt"]->modifiedHigh, 0u);
  EXPECT_EQ(byPath["emptydir"]->attributes & 0x10u, 0x10u);
  CloseListArchive(l.handle);
}

TEST(VekLibraryTest, FailuresReportTheirCodes) {
  const TempFolder temp;
  struct Case {
    std::string archive;
    const char* password;
    std::uint32_t code;
  };
  const Case cases[] = {
      {testDataPath("missing.7z"), "", kVekErrorNotFound},
      {testDataPath("src/text.txt"), "", kVekErrorCannotOpen},
      {testDataPath("encrypted_headers.7z"), "", kVekErrorCannotOpen},
      {testDataPath("encrypted_headers.7z"), "wrong", kVekErrorCannotOpen},
      {testDataPath("encrypted.7z"), "wrong", kVekErrorCannotOpen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    EXPECT_EQ(list(c.archive, c.password).handle, nullptr);
    EXPECT_EQ(GetLastArchiveError(), c.code);
    EXPECT_EQ(extract(c.archive, temp.text(), {}, kVekKeepPaths, c.password), 0);
    EXPECT_EQ(GetLastArchiveError(), c.code);
  }
  EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "out"));

  EXPECT_EQ(extract(testDataPath("level1.7z"), temp.text(), {"no\\such\\entry"}), 0);
  EXPECT_EQ(GetLastArchiveError(), kVekErrorIllegalPath);
}

TEST(VekLibraryTest, ExtractsWithAndWithoutFolders) {
  const std::string archive = testDataPath("level9.7z");
  const auto expected = test::sourceFiles();
  {
    const TempFolder temp;
    ASSERT_NE(extract(archive, temp.text(), allPaths(archive)), 0);
    for (const auto& [name, content] : expected) {
      EXPECT_EQ(test::readText(temp.path() / "out" /
                               std::filesystem::path(std::u8string(name.begin(), name.end()))),
                content)
          << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "out" / "emptydir"));
  }
  {
    const TempFolder temp;
    ASSERT_NE(extract(archive, temp.text(), allPaths(archive), kVekNoPaths), 0);
    EXPECT_EQ(test::readText(temp.path() / "out" / "a.txt"), "deep\n");
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "out" / "sub"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "out" / "emptydir"));
  }
}

TEST(VekLibraryTest, EntriesThatWouldLeaveTheDestinationAreRefused) {
  const TempFolder temp;
  for (const std::u16string name : {u"../ai.txt", u"..\\ai.txt", u"/plain.tx", u"C:ain.txt"}) {
    const auto bytes = test::withRenamedEntry(name);
    const auto crafted = temp.path() / "crafted.7z";
    std::ofstream(crafted, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const auto text = crafted.u8string();
    const std::string archive(text.begin(), text.end());
    const auto paths = allPaths(archive);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(extract(archive, temp.text(), paths), 0);
    EXPECT_EQ(GetLastArchiveError(), kVekErrorIllegalPath);
  }
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "ai.txt"));
  EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "out"));
}

std::int32_t VEK_CALL keepExisting(const char*, std::uint32_t, std::uint32_t, std::uint32_t,
                                   std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                                   std::uint32_t, std::uint32_t) {
  return kVekOverwriteSkip;
}
std::int32_t VEK_CALL replaceExisting(const char*, std::uint32_t, std::uint32_t, std::uint32_t,
                                      std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                                      std::uint32_t, std::uint32_t) {
  return kVekOverwriteReplaceAll;
}

TEST(VekLibraryTest, OverwriteAnswersKeepOrReplaceExistingFiles) {
  const TempFolder temp;
  const std::string archive = testDataPath("level1.7z");
  const auto target = temp.path() / "out" / "text.txt";
  std::ofstream(target) << "old";
  ASSERT_NE(extract(archive, temp.text(), {"text.txt"}, kVekKeepPaths, "", nullptr, keepExisting),
            0);
  EXPECT_EQ(test::readText(target), "old");
  ASSERT_NE(
      extract(archive, temp.text(), {"text.txt"}, kVekKeepPaths, "", nullptr, replaceExisting), 0);
  EXPECT_EQ(test::readText(target), test::sourceFiles()["text.txt"]);
}

struct ProgressLog {
  std::uint64_t lastDone = 0;
  std::uint64_t total = 0;
  int calls = 0;
  bool ordered = true;
  int stopAfter = -1;
};
ProgressLog gProgress;

std::int32_t VEK_CALL recordProgress(const char*, std::uint64_t done, std::uint64_t total) {
  gProgress.ordered = gProgress.ordered && done >= gProgress.lastDone && done <= total && total > 0;
  gProgress.lastDone = done;
  gProgress.total = total;
  ++gProgress.calls;
  return gProgress.calls != gProgress.stopAfter;
}

TEST(VekLibraryTest, ProgressRunsToTheTotalAndCanStop) {
  const std::string archive = testDataPath("big_lzma2.7z");
  {
    const TempFolder temp;
    gProgress = {};
    ASSERT_NE(extract(archive, temp.text(), {"big.bin"}, kVekKeepPaths, "", recordProgress), 0);
    EXPECT_TRUE(gProgress.ordered);
    EXPECT_EQ(gProgress.lastDone, gProgress.total);
    EXPECT_GT(gProgress.calls, 2);
  }
  {
    const TempFolder temp;
    gProgress = {};
    gProgress.stopAfter = 2;
    EXPECT_EQ(extract(archive, temp.text(), {"big.bin"}, kVekKeepPaths, "", recordProgress), 0);
    EXPECT_EQ(GetLastArchiveError(), kVekErrorCancelled);
    // The half-written file does not stay.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "out" / "big.bin"));
  }
}

TEST(VekLibraryTest, DamagedDataFailsWithoutLeavingTheFile) {
  const TempFolder temp;
  // level0 stores the files as they are: flipping a byte in the middle of
  // the data changes a file's content and only its CRC can tell.
  auto bytes = test::readBytes(testDataPath("level0.7z"));
  bytes[bytes.size() / 3] ^= 0x20;
  const auto damaged = temp.path() / "damaged.7z";
  std::ofstream(damaged, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const auto text = damaged.u8string();
  const std::string archive(text.begin(), text.end());
  EXPECT_EQ(extract(archive, temp.text(), allPaths(archive)), 0);
  EXPECT_EQ(GetLastArchiveError(), kVekErrorDamaged);
  std::size_t files = 0;
  for (const auto& item : std::filesystem::recursive_directory_iterator(temp.path() / "out")) {
    files += item.is_regular_file() && item.file_size() > 0;
  }
  // Only the files before the damaged one (in data order) remain: app.exe comes first.
  EXPECT_LE(files, 1u);
}

}  // namespace
}  // namespace brennic::archive
