#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "platform/scoped_handle.h"
#include "system/command_test_support.h"
#include "system/query_commands.h"
#include "system/sixty_four_bit_mode.h"
#include "system/version_resource_test_support.h"

namespace brennic {
namespace {

constexpr char kTestKey[] = "Software\\BrennicQueryTest";

class QueryCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSixtyFourBitMode();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("brennic_queries_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    resetSixtyFourBitMode();
    std::filesystem::remove_all(folder_);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  CommandRunner runner{systemQueryCommands()};
  std::filesystem::path folder_;
};

TEST_F(QueryCommandsTest, RegistryValueTypesAndStatusWords) {
  HKEY created = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &created, nullptr),
            ERROR_SUCCESS);
  const platform::ScopedRegistryKey key(created);
  auto set = [&](const char* name, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(::RegSetValueExA(key.get(), name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
  };
  set("Text", REG_SZ, "hello", 6);
  set("Expand", REG_EXPAND_SZ, "%TEMP%\\x", 9);
  const DWORD minusTwo = static_cast<DWORD>(-2);
  set("Number", REG_DWORD, &minusTwo, sizeof minusTwo);
  set("Binary", REG_BINARY, "\x01\x02", 2);
  set("Multi", REG_MULTI_SZ, "a\0b\0", 5);
  set("", REG_SZ, "default", 8);

  runner.variables.SetValue("SUB", "BrennicQueryTest");
  struct Case {
    const char* root;
    const char* key;
    const char* value;
    const char* checked;
    const char* read;
  };
  const Case cases[] = {
      {"1", "Software\\\\$SUB$", "Text", "hello", "hello"},
      {"1", "Software\\$SUB$", "Expand", "%TEMP%\\x", "%TEMP%\\x"},
      {"1", "Software\\$SUB$", "Number", "-2", "-2"},
      {"1", "Software\\$SUB$", "", "default", "default"},
      {"1", "Software\\$SUB$", "Binary", "BINARY$VALUE", ""},
      {"1", "Software\\$SUB$", "Multi", "UNKNOWN$TYPE", ""},
      {"1", "Software\\$SUB$", "Missing", "NO$VALUE", ""},
      {"1", "Software\\$SUB$\\Missing", "Text", "NO$KEY", ""},
      {"7", "Software\\$SUB$", "Text", "NO$KEY", ""},
  };
  for (const Case& c : cases) {
    runner.run("Check Registry", {"checked", c.root, c.key, c.value});
    EXPECT_EQ(runner.get("CHECKED"), c.checked) << c.key << " " << c.value;
    runner.run("Read Registry", {"read", c.root, c.key, c.value});
    EXPECT_EQ(runner.get("READ"), c.read) << c.key << " " << c.value;
  }
  EXPECT_THROW(runner.run("Read Registry", {"R", "HKCU", "Software", "x"}), ScriptRuntimeError);
}

TEST_F(QueryCommandsTest, RegistryViewFollowsTheSixtyFourBitMode) {
  // A value only the 32-bit view holds, as a 32-bit program's writes land.
  const char* key = "Software\\BrennicViewTest";
  HKEY created = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0,
                              KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, &created, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExA(created, "Bits", 0, REG_SZ, reinterpret_cast<const BYTE*>("32"), 3);
  ::RegCloseKey(created);

  runner.run("Check Registry", {"R", "2", key, "Bits"});
  EXPECT_EQ(runner.get("R"), "32");
  setSixtyFourBitMode("x64");
  runner.run("Check Registry", {"R", "2", key, "Bits"});
  EXPECT_EQ(runner.get("R"), "NO$KEY");
  setSixtyFourBitMode("Win32");
  runner.run("Check Registry", {"R", "2", key, "Bits"});
  EXPECT_EQ(runner.get("R"), "32");
  EXPECT_EQ(registryViewFlag(), kRegistryView32);  // the default between commands
  ::RegDeleteKeyExA(HKEY_LOCAL_MACHINE, key, KEY_WOW64_32KEY, 0);
}

TEST_F(QueryCommandsTest, FileSystemViewFollowsTheSixtyFourBitMode) {
  char system[MAX_PATH] = {};
  char wow64[MAX_PATH] = {};
  ASSERT_GT(::GetSystemDirectoryA(system, MAX_PATH), 0u);
  ASSERT_GT(::GetSystemWow64DirectoryA(wow64, MAX_PATH), 0u);
  const std::string probe = "\\brennic_view_probe.txt";
  std::ofstream(std::string(wow64) + probe) << "32";
  const std::string asSeen = std::string(system) + probe;

  runner.run("Does File/Folder Exist", {"E", asSeen, "TRUE"});
  EXPECT_EQ(runner.get("E"), "TRUE");
  setSixtyFourBitMode("x64");
  runner.run("Does File/Folder Exist", {"E", asSeen, "TRUE"});
  EXPECT_EQ(runner.get("E"), "FALSE");
  std::filesystem::remove(std::string(wow64) + probe);
}

TEST_F(QueryCommandsTest, IniSettingsAndExistence) {
  const std::string ini = path("settings.ini");
  ::WritePrivateProfileStringA("Main", "Key", "value one", ini.c_str());
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Main", "Key", "value one"},
      {"main", "KEY", "value one"},
      {"Main", "Other", ""},
      {"", "Key", ""},
      {"Main", "", ""},
  };
  for (const Case& c : cases) {
    runner.variables.SetValue("V", "stale");
    runner.run("Get INI File Settings", {"V", ini, c.section, c.key});
    EXPECT_EQ(runner.get("V"), c.expected) << c.section << "/" << c.key;
  }

  runner.run("Does File/Folder Exist", {"E", ini, "TRUE"});
  EXPECT_EQ(runner.get("E"), "TRUE");
  runner.run("Does File/Folder Exist", {"E", ini, "FALSE"});
  EXPECT_EQ(runner.get("E"), "FALSE");
  runner.run("Does File/Folder Exist", {"E", folder_.string(), "FALSE"});
  EXPECT_EQ(runner.get("E"), "TRUE");
  runner.run("Does File/Folder Exist", {"E", folder_.string(), "TRUE"});
  EXPECT_EQ(runner.get("E"), "FALSE");
}

TEST_F(QueryCommandsTest, FileVersions) {
  const std::string older = path("older.exe");
  const std::string newer = path("newer.exe");
  ASSERT_TRUE(writeVersionedFile(older, 1, 2, 3, 9));
  ASSERT_TRUE(writeVersionedFile(newer, 1, 2, 3, 10));

  runner.run("Get File Version", {newer, "$VERSION$"});
  EXPECT_EQ(runner.get("VERSION"), "1.2.3.10");
  runner.run("Get File Version", {path("missing.exe"), "VERSION"});
  EXPECT_EQ(runner.get("VERSION"), "0.0.0.0");
  runner.run("Get File Version", {path("settings.ini"), "VERSION"});
  EXPECT_EQ(runner.get("VERSION"), "0.0.0.0");

  struct Case {
    const std::string& file;
    const char* byFile;
    const std::string& other;
    const char* text;
    const char* expected;
  };
  const std::string none;
  const Case cases[] = {
      {newer, "TRUE", older, "", "TRUE"},          {older, "TRUE", newer, "", "FALSE"},
      {older, "TRUE", older, "", "FALSE"},         {newer, "FALSE", none, "1.2.3.9", "TRUE"},
      {newer, "FALSE", none, "1.2.3.10", "FALSE"}, {newer, "FALSE", none, "1.2", "TRUE"},
      {newer, "FALSE", none, "1.2.3.x", "TRUE"},   {newer, "FALSE", none, "2", "FALSE"},
  };
  for (const Case& c : cases) {
    runner.run("Check File Version", {"NEWER", c.file, c.byFile, c.other, c.text});
    EXPECT_EQ(runner.get("NEWER"), c.expected) << c.file << " " << c.other << c.text;
  }
  EXPECT_THROW(runner.run("Check File Version", {"NEWER", newer, "FALSE", "", "1.x.3"}),
               ScriptRuntimeError);
}

TEST_F(QueryCommandsTest, TextFileReadSequenceAndWrites) {
  const std::string file = path("lines.txt");
  runner.run("Write to Text File", {file, "two", "FALSE"});
  runner.run("Write to Text File", {file, "three", "FALSE"});
  runner.run("Write to Text File", {file, "one", "TRUE"});
  const std::pair<const char*, const char*> expected[] = {
      {"one", "FALSE"}, {"two", "FALSE"}, {"three", "TRUE"}, {"one", "FALSE"}};
  for (const auto& [line, end] : expected) {
    runner.run("Read from Text File", {file, "LINE", "END"});
    EXPECT_EQ(runner.get("LINE"), line);
    EXPECT_EQ(runner.get("END"), end);
  }
  // Writing the open file closes it: the next read starts at the first line.
  runner.run("Write to Text File", {file, "four$NEWLINE$five", "FALSE"});
  runner.run("Read from Text File", {"#READALL\\" + file, "LINE", ""});
  EXPECT_EQ(runner.get("LINE"), "one$NEWLINE$two$NEWLINE$three$NEWLINE$four$NEWLINE$five");

  // A read-only file is written all the same.
  const std::string locked = path("locked.txt");
  std::ofstream(locked) << "old\n";
  ::SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
  runner.run("Write to Text File", {locked, "new", "FALSE"});
  std::ifstream in(locked, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old\r\nnew\r\n");
  EXPECT_EQ(::GetFileAttributesA(locked.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);

  // Missing file: the end flag is set, the line variable left alone.
  runner.variables.SetValue("LINE", "kept");
  runner.run("Read from Text File", {path("missing.txt"), "LINE", "END"});
  EXPECT_EQ(runner.get("LINE"), "kept");
  EXPECT_EQ(runner.get("END"), "TRUE");
}

}  // namespace
}  // namespace brennic
