#include "platform/file_system.h"

#include <gtest/gtest.h>

#include "platform/empty_folder.h"
#include "platform/scoped_handle.h"
#include "platform/security.h"
#include "platform/temp_path.h"

namespace brennic::platform {
namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string temp = temporaryFolder();
    ASSERT_FALSE(temp.empty());
    ASSERT_EQ(temp.back(), '\\');
    root_ = temp + "platform_fs_test_" + std::to_string(::GetCurrentProcessId());
    ASSERT_TRUE(createFolderTree(root_ + "\\a\\b"));
  }
  void TearDown() override { removeFolderTree(root_); }

  void makeFile(const std::string& name, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    ASSERT_TRUE(writeFile(root_ + "\\" + name, "data"));
    ::SetFileAttributesA((root_ + "\\" + name).c_str(), attributes);
  }

  std::string root_;
};

TEST_F(FileSystemTest, EmptyFolderDeletesProtectedFilesAndNestedFolders) {
  makeFile("plain.txt");
  makeFile("readonly.txt", FILE_ATTRIBUTE_READONLY);
  makeFile("hidden.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  makeFile("a\\b\\deep.txt", FILE_ATTRIBUTE_READONLY);

  EmptyFolder(root_ + "\\", false);
  EXPECT_FALSE(fileExists(root_ + "\\readonly.txt"));
  EXPECT_FALSE(fileExists(root_ + "\\hidden.txt"));
  EXPECT_TRUE(fileExists(root_ + "\\a\\b\\deep.txt")) << "not recursive: subfolders stay";

  EmptyFolder(root_, true);
  EXPECT_FALSE(folderExists(root_ + "\\a"));
  EXPECT_TRUE(folderExists(root_));

  removeFolderTree(root_ + "\\");
  EXPECT_FALSE(pathExists(root_));
  removeFolderTree(root_);  // a missing folder is no error
  removeFolderTree("");
}

TEST_F(FileSystemTest, FileInUseIsLeftWithoutComplaint) {
  makeFile("a\\busy.txt");
  ScopedKernelHandle busy(::CreateFileA((root_ + "\\a\\busy.txt").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(busy.valid());
  removeFolderTree(root_);
  EXPECT_TRUE(fileExists(root_ + "\\a\\busy.txt"));
  busy.reset();
  removeFolderTree(root_);
  EXPECT_FALSE(pathExists(root_));
}

TEST_F(FileSystemTest, CopyOfReadOnlyFileIsWritableAndReplacesOldCopy) {
  makeFile("source.msi", FILE_ATTRIBUTE_READONLY);
  makeFile("a\\copy.msi", FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(copyFileWritable(root_ + "\\source.msi", root_ + "\\a\\copy.msi"));
  EXPECT_EQ(::GetFileAttributesA((root_ + "\\a\\copy.msi").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_FALSE(copyFileWritable(root_ + "\\missing.msi", root_ + "\\a\\other.msi"));
  EXPECT_FALSE(pathExists(root_ + "\\a\\other.msi"));
}

TEST_F(FileSystemTest, NewFolderIsNeverTakenOver) {
  EXPECT_EQ(createNewFolder(root_ + "\\fresh"), CreateFolderResult::kCreated);
  EXPECT_EQ(createNewFolder(root_ + "\\fresh"), CreateFolderResult::kAlreadyExists);
  EXPECT_EQ(createNewFolder(root_ + "\\no\\parent"), CreateFolderResult::kFailed);

  AdminOnlyFolderSecurity security;
  ASSERT_NE(security.attributes(), nullptr);
  EXPECT_EQ(createNewFolder(root_ + "\\protected", security.attributes()),
            CreateFolderResult::kCreated);
  EXPECT_TRUE(writeFile(root_ + "\\protected\\inside.txt", "x"));
}

TEST_F(FileSystemTest, ReadFromOffsetAndSize) {
  ASSERT_TRUE(writeFile(root_ + "\\f.bin", std::string("head\0tail", 9)));
  EXPECT_EQ(fileSize(root_ + "\\f.bin"), 9u);
  EXPECT_EQ(readFileFrom(root_ + "\\f.bin", 5), "tail");
  EXPECT_EQ(readFileFrom(root_ + "\\f.bin", 9), "");
  EXPECT_EQ(readFileFrom(root_ + "\\f.bin", 10), std::nullopt);
  EXPECT_EQ(fileSize(root_ + "\\missing.bin"), std::nullopt);
}

}  // namespace
}  // namespace brennic::platform
