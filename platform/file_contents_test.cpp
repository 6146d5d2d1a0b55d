#include "platform/file_contents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/disk_space.h"

namespace brennic::platform {
namespace {

namespace fs = std::filesystem;

class FileContentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("file_contents_test_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(FileContentsTest, ReplaceCreatesAndReplacesWithoutLeavingTemporaryFiles) {
  const std::string file = path("setup.dat");
  ASSERT_TRUE(replaceFileContents(file, "first\r\n"));
  const std::string longer(300000, 'x');
  ASSERT_TRUE(replaceFileContents(file, longer));
  ASSERT_TRUE(replaceFileContents(file, std::string("a\0b", 3)));

  const FileContents read = readFileContents(file);
  EXPECT_EQ(read.status, FileReadStatus::kRead);
  EXPECT_EQ(read.bytes, std::string("a\0b", 3));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FileContentsTest, ReplaceIntoAMissingFolderFailsAndChangesNothing) {
  EXPECT_FALSE(replaceFileContents(path("missing") + "/setup.dat", "x"));
  EXPECT_EQ(entries(), 0u);
}

TEST_F(FileContentsTest, MissingFilesAndFoldersAreNotFound) {
  EXPECT_EQ(readFileContents(path("absent.dat")).status, FileReadStatus::kNotFound);
  EXPECT_EQ(readFileContents(path("absent") + "/x.dat").status, FileReadStatus::kNotFound);
  fs::create_directories(folder_ / "folder.dat");
  EXPECT_EQ(readFileContents(path("folder.dat")).status, FileReadStatus::kNotFound);
  ASSERT_TRUE(replaceFileContents(path("empty.dat"), ""));
  const FileContents empty = readFileContents(path("empty.dat"));
  EXPECT_EQ(empty.status, FileReadStatus::kRead);
  EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(FileContentsTest, FreeSpaceOfAnExistingFolderIsKnown) {
  EXPECT_TRUE(freeBytesAvailable(folder_.string()).has_value());
  EXPECT_FALSE(freeBytesAvailable(path("absent")).has_value());
}

}  // namespace
}  // namespace brennic::platform
