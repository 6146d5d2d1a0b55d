// The wrapper against the real library: loaded from beside the test program
// on Windows, linked in elsewhere.
#include "media/seven_zip_wrap.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>
#include <fstream>

#include "archive/archive_test_support.h"
#include "media/archive_library.h"

namespace brennic {
namespace {

using archive::test::readText;
using archive::test::TempFolder;
using archive::test::testDataPath;

TEST(SevenZipWrapTest, ListsNamesAndTheOptionalColumns) {
  std::string error = "stale";
  std::vector<std::string> names{"stale"};
  std::vector<std::uint32_t> attributes;
  std::vector<std::uint64_t> sizes;
  std::vector<std::uint64_t> packed;
  std::vector<std::string> times;
  ASSERT_TRUE(ListArchiveFiles(testDataPath("level5.7z"), "", error, names, &attributes, &sizes,
                               &packed, &times));
  EXPECT_EQ(error, "");
  ASSERT_EQ(names.size(), 8u);
  EXPECT_EQ(attributes.size(), 8u);
  EXPECT_EQ(sizes.size(), 8u);
  EXPECT_EQ(packed.size(), 8u);
  ASSERT_EQ(times.size(), 8u);
  EXPECT_FALSE(times[0].empty());
  const auto at = std::find(names.begin(), names.end(), "sub\\deeper\\a.txt");
  ASSERT_NE(at, names.end());
  EXPECT_EQ(sizes[static_cast<std::size_t>(at - names.begin())], 5u);
}

TEST(SevenZipWrapTest, FailuresBecomeTheirTexts) {
  struct Case {
    std::string archive;
    std::string password;
    std::string text;
  };
  const Case cases[] = {
      {testDataPath("missing.7z"), "", kArchiveNotFoundText},
      {testDataPath("src/text.txt"), "", kCannotOpenArchiveText},
      {testDataPath("encrypted_headers.7z"), "wrong", kCannotOpenArchiveText},
      {testDataPath("encrypted.7z"), "wrong", kCannotOpenArchiveText},
  };
  const TempFolder temp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    std::string error;
    std::vector<std::string> names;
    EXPECT_FALSE(ListArchiveFiles(c.archive, c.password, error, names));
    EXPECT_EQ(error, c.text);
    // Extraction lists first: the same text, and nothing is written.
    EXPECT_FALSE(ExtractArchiveFiles(c.archive, c.password, temp.text(), true, true, error));
    EXPECT_EQ(error, c.text);
  }
  EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "out"));
  EXPECT_EQ(archiveErrorText(1004), kGeneralOpenFailureText);
}

TEST(SevenZipWrapTest, ExtractsWholeArchivesWithThePasswordGivenOnce) {
  const auto expected = archive::test::sourceFiles();
  for (const std::string name : {"level9.7z", "encrypted_headers.7z"}) {
    SCOPED_TRACE(name);
    const TempFolder temp;
    std::string error;
    ASSERT_TRUE(ExtractArchiveFiles(testDataPath(name), "secret", temp.text(), true, true, error))
        << error;
    for (const auto& [file, content] : expected) {
      EXPECT_EQ(readText(temp.path() / "out" /
                         std::filesystem::path(std::u8string(file.begin(), file.end()))),
                content);
    }
  }
}

TEST(SevenZipWrapTest, EmptyArchiveSucceedsWithNothingWritten) {
  const TempFolder temp;
  std::string error;
  EXPECT_TRUE(ExtractArchiveFiles(testDataPath("empty.7z"), "", temp.text(), true, true, error));
  EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "out"));
}

TEST(SevenZipWrapTest, OverwriteFlagKeepsOrReplacesAndFlatExtractionDropsFolders) {
  const TempFolder temp;
  const auto target = temp.path() / "out" / "a.txt";
  std::ofstream(target) << "old";
  const std::vector<std::string> files{"sub\\deeper\\a.txt"};
  std::string error;
  ASSERT_TRUE(
      ExtractArchiveFiles(testDataPath("level3.7z"), "", temp.text(), false, false, error, &files));
  EXPECT_EQ(readText(target), "old");
  ASSERT_TRUE(
      ExtractArchiveFiles(testDataPath("level3.7z"), "", temp.text(), false, true, error, &files));
  EXPECT_EQ(readText(target), "deep\n");
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "out" / "sub"));
}

TEST(SevenZipWrapTest, LibraryFailureDuringExtractionGivesItsCode) {
  const TempFolder temp;
  auto bytes = archive::test::readBytes(testDataPath("level0.7z"));
  bytes[bytes.size() / 3] ^= 0x20;
  const auto damaged = temp.path() / "damaged.7z";
  std::ofstream(damaged, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const auto path = damaged.u8string();
  std::string error;
  EXPECT_FALSE(ExtractArchiveFiles(std::string(path.begin(), path.end()), "", temp.text(), true,
                                   true, error));
  EXPECT_EQ(error, "#1004");
  const std::vector<std::string> unknown{"nothing.txt"};
  EXPECT_FALSE(
      ExtractArchiveFiles(testDataPath("level1.7z"), "", temp.text(), true, true, error, &unknown));
  EXPECT_EQ(error, "#1002");
}

#ifdef _WIN32
TEST(SevenZipWrapTest, MessageFileAppendedToTheLibraryIsFound) {
  const TempFolder temp;
  const auto folder = temp.path() / "engine";
  std::filesystem::create_directories(folder);
  std::wstring self(MAX_PATH, L'\0');
  self.resize(::GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
  const auto library = std::filesystem::path(self).parent_path() / "vek.lib";
  std::filesystem::copy_file(library, folder / "vek.lib");
  const auto text = folder.u8string();
  const std::string engineFolder = std::string(text.begin(), text.end()) + "\\";
  EXPECT_EQ(archiveLibraryAppendedData(engineFolder), std::string());
  std::ofstream(folder / "vek.lib", std::ios::binary | std::ios::app) << "1=Translated\r\n";
  EXPECT_EQ(archiveLibraryAppendedData(engineFolder), std::string("1=Translated\r\n"));
  EXPECT_FALSE(archiveLibraryAppendedData(engineFolder + "missing\\").has_value());
}
#endif

}  // namespace
}  // namespace brennic
