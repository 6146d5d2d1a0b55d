// Extract 7Zip Archive through its handler, the worker runner and the real
// library: files, result texts, progress and a cancel.
#include "media/extract_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "archive/archive_test_support.h"
#include "media/seven_zip_wrap.h"
#include "script/progress_dialogs.h"
#include "system/command_test_support.h"

namespace brennic {
namespace {

using archive::test::readText;
using archive::test::TempFolder;
using archive::test::testDataPath;

#ifdef _WIN32
constexpr const char* kSeparator = "\\";
#else
constexpr const char* kSeparator = "/";
#endif

class ExtractCommandTest : public ::testing::Test {
 protected:
  void extract(const std::string& archive, const std::string& destination,
               const std::string& password, const std::string& keepPaths) {
    runner.run("Extract 7Zip Archive",
               {testDataPath(archive), destination, "RESULT", password, "TRUE", keepPaths});
  }

  CommandRunner runner{mediaCommands()};
  const TempFolder temp;
  // text() names the folder "out" below the temporary folder.
  const std::filesystem::path target = temp.path() / "out" / "new" / "deeper";
  const std::string targetText = temp.text() + kSeparator + "new" + kSeparator + "deeper";
};

TEST_F(ExtractCommandTest, UnpacksIntoANewFolderAndShowsTheProgress) {
  extract("level5.7z", targetText, "", "TRUE");
  EXPECT_EQ(runner.get("RESULT"), "SUCCESS");
  EXPECT_EQ(readText(target / "sub" / "deeper" / "a.txt"), "deep\n");
  EXPECT_TRUE(std::filesystem::exists(target / "text.txt"));
  // The last publication: one entry's name and 100 % (message 21).
  EXPECT_EQ(runner.get("ZETH_thProgress"), "100");
  EXPECT_EQ(runner.get("ZETH_thMax"), "100");
  const std::string text = runner.get("ZETH_thProgressText");
  EXPECT_EQ(text.find('\\'), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with(", 100% complete")) << text;
  EXPECT_FALSE(runner.runContext.state<ProgressState>().workerActive);
}

TEST_F(ExtractCommandTest, WithoutKeptPathsEveryFileLandsInTheFolderItself) {
  extract("level5.7z", targetText, "", "FALSE");
  EXPECT_EQ(runner.get("RESULT"), "SUCCESS");
  EXPECT_EQ(readText(target / "a.txt"), "deep\n");
  EXPECT_FALSE(std::filesystem::exists(target / "sub"));
}

TEST_F(ExtractCommandTest, FailuresShowInTheResultOnly) {
  struct Case {
    std::string archive;
    std::string password;
    std::string result;
  };
  const Case cases[] = {
      {"missing.7z", "", kArchiveNotFoundText},
      {"encrypted.7z", "wrong", kCannotOpenArchiveText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    extract(c.archive, targetText, c.password, "TRUE");
    EXPECT_EQ(runner.get("RESULT"), c.result);
  }
}

// The user's cancel stands when the command starts (confirmed on the
// progress page before this line): the worker starts asked to stop, the
// first progress answer stops the library, and no file is left.
TEST_F(ExtractCommandTest, ACancelStopsTheExtraction) {
  runner.runContext.state<ProgressState>().cancelFlag = true;
  extract("level5.7z", targetText, "", "TRUE");
  EXPECT_EQ(runner.get("RESULT"), "#1006");
  EXPECT_FALSE(std::filesystem::exists(target / "text.txt"));
  EXPECT_FALSE(std::filesystem::exists(target / "sub" / "deeper" / "a.txt"));
}

TEST(ExtractionPercentage, StartsAtOneAndNeverPassesAHundred) {
  constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    std::uint64_t done;
    std::uint64_t total;
    std::int64_t percentage;
  };
  const Case cases[] = {{0, 100, 1},     {50, 100, 51}, {99, 100, 100}, {100, 100, 100},
                        {150, 100, 100}, {0, 0, 100},   {1, kHuge, 1},  {kHuge - 1, kHuge, 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(extractionPercentage(c.done, c.total), c.percentage) << c.done << "/" << c.total;
  }
}

}  // namespace
}  // namespace brennic
