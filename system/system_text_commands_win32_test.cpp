#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "system/command_test_support.h"
#include "system/system_text_commands.h"

namespace brennic {
namespace {

class PathCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "BrennicPathTest";
    std::filesystem::create_directories(folder_ + "\\Mixed Case Folder");
    std::ofstream(folder_ + "\\Mixed Case Folder\\LongFileName.Text") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string convert(const std::string& value, const char* shortForm) {
    runner.variables.SetValue("P", value);
    runner.run("Convert Path", {"P", shortForm});
    return runner.get("P");
  }

  CommandRunner runner{systemTextCommands()};
  std::string folder_;
};

TEST_F(PathCommandsTest, LongFormTakesTheStoredNames) {
  const std::string stored = folder_ + "\\Mixed Case Folder\\LongFileName.Text";
  std::string typed = folder_ + "\\MIXED CASE folder\\longfilename.text";
  EXPECT_EQ(convert("\"" + typed + "\"", "FALSE"), stored);
  EXPECT_EQ(convert(folder_ + "\\mixed case folder\\", "FALSE"), folder_ + "\\Mixed Case Folder");

  // One missing component: the path as it stands after quotes and the
  // trailing backslash are gone.
  const std::string missing = folder_ + "\\mixed case folder\\nothing\\x.txt";
  EXPECT_EQ(convert(missing + "\\", "FALSE"), missing);
  EXPECT_EQ(convert(folder_ + "\\mixed case folder\\*.text", "FALSE"),
            folder_ + "\\mixed case folder\\*.text");

  // The short form goes back to the same file; it is empty for a missing one.
  const std::string shortForm = convert(typed, "TRUE");
  EXPECT_FALSE(shortForm.empty());
  EXPECT_EQ(shortForm.find("Mixed Case Folder"), std::string::npos);
  EXPECT_EQ(convert(shortForm, "FALSE"), stored);
  EXPECT_EQ(convert(missing, "TRUE"), "");
}

TEST_F(PathCommandsTest, TemporaryFileAndEnvironment) {
  runner.variables.SetValue("TEMPDIR", folder_ + "\\");
  runner.run("Get Temporary File", {"$TMP$"});
  const std::string created = runner.get("TMP");
  EXPECT_EQ(created.rfind(folder_ + "\\vek", 0), 0u) << created;
  EXPECT_TRUE(std::filesystem::exists(created));

  runner.variables.SetValue("TEMPDIR", folder_ + "\\no such folder\\");
  runner.run("Get Temporary File", {"TMP"});
  EXPECT_EQ(runner.get("TMP"), "");

  ::SetEnvironmentVariableA("BRENNIC_E2E", "a;b");
  runner.run("Get Environment", {"BRENNIC_E2E", "ENV"});
  EXPECT_EQ(runner.get("ENV"), "a;b");
  runner.run("Get Environment", {"", "ENV"});
  EXPECT_NE(runner.get("ENV").find("$NEWLINE$BRENNIC_E2E=a;b"), std::string::npos);
}

}  // namespace
}  // namespace brennic
