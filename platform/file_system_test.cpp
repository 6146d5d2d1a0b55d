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
  const std::string folder = root_ + "\\protected";
  EXPECT_EQ(createNewFolder(folder, security.attributes()), CreateFolderResult::kCreated);
  EXPECT_TRUE(writeFile(folder + "\\inside.txt", "x"));

  // Only Administrators and SYSTEM may write; everybody else at most reads.
  // (Wine maps file access lists onto mode bits, so the descriptor is checked
  // as built rather than read back from the folder.)
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL dacl = nullptr;
  ASSERT_TRUE(::GetSecurityDescriptorDacl(security.attributes()->lpSecurityDescriptor, &present,
                                          &dacl, &defaulted));
  ASSERT_TRUE(present && dacl != nullptr);
  int writers = 0;
  for (DWORD i = 0; i < dacl->AceCount; ++i) {
    ACCESS_ALLOWED_ACE* ace = nullptr;
    ASSERT_TRUE(::GetAce(dacl, i, reinterpret_cast<void**>(&ace)));
    ASSERT_EQ(ace->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
    EXPECT_TRUE(ace->Header.AceFlags & CONTAINER_INHERIT_ACE);
    const PSID sid = &ace->SidStart;
    const bool privileged = ::IsWellKnownSid(sid, WinBuiltinAdministratorsSid) ||
                            ::IsWellKnownSid(sid, WinLocalSystemSid);
    if (ace->Mask & (FILE_WRITE_DATA | FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | WRITE_DAC |
                     WRITE_OWNER | DELETE | FILE_DELETE_CHILD)) {
      EXPECT_TRUE(privileged) << "ACE " << i << " lets another account change the folder";
      ++writers;
    }
  }
  EXPECT_EQ(writers, 2);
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
