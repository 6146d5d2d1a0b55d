#include "instances/instance_system_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "script/variable_manager.h"

namespace brennic {
namespace {

// The bootstrap against the real registry, shell folders and msi.dll of the
// test prefix, where the product was never installed.
TEST(Win32InstanceSystem, FirstInstallationOnARealSystem) {
  Win32InstanceSystem system;
  BootstrapSettings settings;
  settings.scriptIdentity = {"{5D3A1F00-0000-4000-8000-00000000B1E7}",
                             "{5D3A1F00-0000-4000-8000-00000000C0DE}", "Norla"};
  settings.engineFolder = "C:\\nowhere\\";
  settings.engineFileName = "setup.exe";
  settings.dataFolder = "C:\\nowhere\\data\\";
  InstanceBootstrap bootstrap(system, settings);
  TVariableManager variables;
  bootstrap.run(variables);

  EXPECT_EQ(GetVariable(variables, "MAINTENANCE"), "FALSE");
  EXPECT_EQ(GetVariable(variables, "NEEDSUPGRADE"), "FALSE");
  EXPECT_EQ(GetVariable(variables, "NEWINSTANCE"), "FALSE");
  const std::string target = GetVariable(variables, "TARGETDIR");
  EXPECT_TRUE(target.ends_with("\\Norla\\")) << target;
  EXPECT_GT(target.size(), std::string("\\Norla\\").size()) << target;
  const std::string cache = GetVariable(variables, "ENGINECACHE");
  EXPECT_TRUE(cache.ends_with("\\{5D3A1F00-0000-4000-8000-00000000C0DE}\\")) << cache;
  EXPECT_EQ(cache.find("\\\\"), std::string::npos) << cache;
  EXPECT_EQ(GetVariable(variables, "ALLUSERS"), BoolText(system.isAdministrator()));
}

}  // namespace
}  // namespace brennic

namespace brennic {
namespace {

TEST(Win32InstanceSystem, CreateFoldersReportsWhatItMadeAndUndoesAFailure) {
  Win32InstanceSystem system;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string root = std::string(temp) + "brennic-folders-test";
  const auto created = system.createFolders(root + "\\a\\b");
  ASSERT_TRUE(created.has_value());
  EXPECT_EQ(*created, (std::vector<std::string>{root, root + "\\a", root + "\\a\\b"}));
  for (auto it = created->rbegin(); it != created->rend(); ++it) system.removeFolder(*it);
  EXPECT_EQ(GetFileAttributesA(root.c_str()), INVALID_FILE_ATTRIBUTES);

  // A file in the way or a name that cannot be made: nothing is left behind.
  CreateDirectoryA(root.c_str(), nullptr);
  const std::string file = root + "\\file";
  CloseHandle(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  EXPECT_FALSE(system.createFolders(root + "\\x\\bad?name").has_value());
  EXPECT_FALSE(system.createFolders(file + "\\z").has_value());
  EXPECT_EQ(GetFileAttributesA((root + "\\x").c_str()), INVALID_FILE_ATTRIBUTES);
  DeleteFileA(file.c_str());
  RemoveDirectoryA(root.c_str());
}

// The ".dat" files of an old instance's folder: not folders, not the files
// whose longer extension only matches through the short name.
TEST(Win32InstanceSystem, DataFileNamesAreTheFolderDatFiles) {
  Win32InstanceSystem system;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string root = std::string(temp) + "brennic-data-files-test\\";
  CreateDirectoryA(root.c_str(), nullptr);
  const std::vector<std::string> files = {"setup.dat", "INSTANCE.DAT", "notes.data", "setup.exe"};
  for (const std::string& name : files) {
    CloseHandle(
        CreateFileA((root + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  CreateDirectoryA((root + "folder.dat").c_str(), nullptr);

  std::vector<std::string> names = system.dataFileNames(root);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"INSTANCE.DAT", "setup.dat"}));
  EXPECT_TRUE(system.dataFileNames(root + "absent\\").empty());

  for (const std::string& name : files) DeleteFileA((root + name).c_str());
  RemoveDirectoryA((root + "folder.dat").c_str());
  RemoveDirectoryA(root.c_str());
}

}  // namespace
}  // namespace brennic
