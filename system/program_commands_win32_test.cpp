// Run Program through the shell under Wine: programs and batch files (a
// document the shell opens with its program), exit codes with and without
// waiting, and the progress the wait shows.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "script/script_error.h"
#include "system/command_test_support.h"
#include "system/program_commands.h"

namespace brennic {
namespace {

class RunProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "BrennicRunProgram" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    std::filesystem::create_directories(folder_);
    runner.variables.SetValue("PROGRESS", "0");
    runner.variables.SetValue("PROGRESSTEXT", "");
  }
  // A program left running in the folder (its current folder) may keep it
  // for a moment.
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string batch(const std::string& name, const std::string& body) {
    const std::string path = folder_ + "\\" + name;
    std::ofstream(path) << "@echo off\r\n" << body;
    return path;
  }

  CommandRunner runner{programCommands()};
  std::string folder_;
};

TEST_F(RunProgramTest, WaitingGivesTheExitCodeOfProgramsAndOpenedDocuments) {
  // The batch file is a document: the shell opens it with its program, in
  // the batch file's own folder.
  batch("code.bat", "if not exist here.txt exit /b 9\r\nexit /b %1\r\n");
  std::ofstream(folder_ + "\\here.txt") << "x";
  runner.variables.SetValue("FOLDER", folder_);
  struct Case {
    std::vector<std::string> parameters;
    std::string code;
  };
  const Case cases[] = {
      {{"$FOLDER$\\code.bat", "TRUE", "5", "TRUE", "CODE"}, "5"},
      {{"cmd.exe", "TRUE", "/c exit 7", "TRUE", "CODE"}, "7"},
      {{"$FOLDER$\\missing.exe", "TRUE", "", "TRUE", "CODE"}, "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters[0]);
    runner.run("Run Program", c.parameters);
    EXPECT_EQ(runner.get("CODE"), c.code);
  }
}

TEST_F(RunProgramTest, WithoutWaitingTheCommandReturnsWhileTheProgramRuns) {
  // The batch file cannot end before the flag file exists, which the test
  // writes only after the command returned.
  batch("until.bat", ":again\r\nif not exist flag.txt goto again\r\nexit /b 0\r\n");
  runner.variables.SetValue("FOLDER", folder_);
  runner.run("Run Program", {"$FOLDER$\\until.bat", "TRUE", "", "FALSE", "CODE"});
  EXPECT_EQ(runner.get("CODE"), std::to_string(STILL_ACTIVE));
  std::ofstream(folder_ + "\\flag.txt") << "x";
}

TEST_F(RunProgramTest, TheWaitShowsTheScriptsProgressAndRejectsAPositionThatIsNoNumber) {
  runner.variables.SetValue("PROGRESS", "30");
  runner.variables.SetValue("PROGRESSTEXT", "Preparing the helper");
  runner.run("Run Program", {"cmd.exe", "TRUE", "/c exit 0", "TRUE", ""});
  EXPECT_EQ(runner.get("ZETH_thProgressText"), "Preparing the helper");
  EXPECT_EQ(runner.get("ZETH_thProgress"), "30");

  runner.variables.SetValue("PROGRESS", "thirty");
  EXPECT_THROW(runner.run("Run Program", {"cmd.exe", "TRUE", "/c exit 0", "TRUE", ""}),
               ScriptRuntimeError);
}

}  // namespace
}  // namespace brennic
