#include "instances/instance_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "components/component_lists.h"
#include "script/commands/remembered_variables.h"
#include "script/variable_manager.h"
#include "system/sixty_four_bit_mode.h"

namespace brennic {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kScriptSizes = {"ZETH-PREDEF-COMPONENT", "1000", "Main", "500"};

class InstanceDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("instance_data_test_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    remembered.clear();
    resetSixtyFourBitMode();
  }
  void TearDown() override {
    fs::remove_all(folder_);
    remembered.clear();
    resetSixtyFourBitMode();
  }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  // A first installation's lists with the script's components defined.
  static ComponentLists installedLists() {
    ComponentLists lists;
    lists.clear(kScriptSizes);
    lists.definePredefined();
    lists.define("Main", true, "Program");
    lists.define("Docs", false, "Manuals");
    lists.define("Tools\\Fonts", true, "");
    lists.setSize("Docs", 300);
    lists.setVisibility("Tools\\Fonts", false);
    lists.setChoice("Main", false);
    return lists;
  }
  // Variables of the run that writes the file.
  void seedVariables() {
    variables.SetValue("TARGETDIR", "C:\\Norla\\");
    variables.SetValue("ALLUSERS", "TRUE");
    variables.SetValue("STARTMENU", "Norla");
    variables.SetValue("OVERRIDECACHE", "D:\\Cache\\");
    variables.SetValue("SERIAL", "1234");
    variables.SetValue("NOTES", "two\r\nlines");
    remembered.add("SERIAL");
    remembered.add("NOTES");
    setSixtyFourBitMode("x64");
  }
  // The state of a fresh run before it reads the file.
  void startNewRun() {
    variables.Clear();
    remembered.clear();
    resetSixtyFourBitMode();
  }

  TVariableManager variables;
  RememberedVariables remembered;
  RunInstanceVariables run{variables, remembered, "Bootstrap"};
  fs::path folder_;
};

TEST_F(InstanceDataTest, AFullReadRestoresWhatWasWritten) {
  seedVariables();
  const ComponentLists written = installedLists();
  writeInstanceDataFile(path("setup.dat"), written, run, "C:\\NORLA~1\\DATA\\");
  EXPECT_NE(contents(path("setup.dat")).find("C:\\NORLA~1\\DATA\\\r\nSERIAL\r\n"),
            std::string::npos);

  startNewRun();
  ComponentLists maintenance;
  maintenance.clear(kScriptSizes);
  ASSERT_TRUE(readInstanceDataFile(path("setup.dat"), InstanceDataRead::kFull, maintenance, run));
  maintenance.recordInstalledSpace();

  EXPECT_EQ(maintenance.saved(), written.saved());
  EXPECT_EQ(maintenance.installedSpace(), 1500);
  EXPECT_EQ(GetVariable(variables, "TARGETDIR"), "C:\\Norla\\");
  EXPECT_EQ(GetVariable(variables, "ALLUSERS"), "TRUE");
  EXPECT_EQ(GetVariable(variables, "STARTMENU"), "Norla");
  EXPECT_EQ(GetVariable(variables, "SERIAL"), "1234");
  EXPECT_EQ(GetVariable(variables, "NOTES"), "two$NEWLINE$lines");  // as stored
  EXPECT_EQ(GetVariable(variables, "OVERRIDECACHE"), "D:\\Cache\\");
  EXPECT_EQ(remembered.names(), (std::vector<std::string>{"SERIAL", "NOTES"}));
  EXPECT_EQ(sixtyFourBitMode(), "x64");
}

TEST_F(InstanceDataTest, AFullReadAppendsAndMayDropTheSizes) {
  seedVariables();
  writeInstanceDataFile(path("setup.dat"), installedLists(), run, "");

  ComponentLists lists;
  lists.clear(kScriptSizes);
  lists.definePredefined();
  lists.define("Docs", true, "");  // defined before the read: keeps its state
  ASSERT_TRUE(
      readInstanceDataFile(path("setup.dat"), InstanceDataRead::kFullWithoutSizes, lists, run));
  EXPECT_TRUE(lists.isSelected("Docs"));
  EXPECT_TRUE(lists.isSelected("Main"));
  EXPECT_TRUE(lists.isHidden("Tools\\Fonts"));
  EXPECT_EQ(lists.sizeOf("Docs"), 0);
  EXPECT_EQ(lists.count(), 4u);
}

TEST_F(InstanceDataTest, SelectionsApplyOnlyToTheComponentsOfThisRun) {
  seedVariables();
  ComponentLists lists = installedLists();
  writeInstanceDataFile(path("choice.sel"), lists, run, "");
  EXPECT_NE(contents(path("choice.sel")).find("Norla\r\n\r\nSERIAL\r\n"), std::string::npos);

  lists.setState("Main", false);
  lists.setChoice("Main", true);
  lists.setVisibility("Docs", false);
  lists.setSize("Docs", 1);
  lists.define("Later", true, "");  // defined after saving: keeps its state
  variables.SetValue("SERIAL", "changed");
  variables.SetValue("TARGETDIR", "E:\\Elsewhere\\");
  setSixtyFourBitMode("Win32");

  ComponentLists fresh;
  fresh.clear(kScriptSizes);
  fresh.define("Main", false, "");
  ASSERT_TRUE(
      readInstanceDataFile(path("choice.sel"), InstanceDataRead::kSelectionsOnly, fresh, run));
  EXPECT_TRUE(fresh.isSelected("Main"));
  EXPECT_FALSE(fresh.exists("Docs"));
  EXPECT_EQ(fresh.saved().sizes,
            (std::vector<std::string>{"ZETH-PREDEF-COMPONENT", "1000", "Main", "500"}));

  ASSERT_TRUE(
      readInstanceDataFile(path("choice.sel"), InstanceDataRead::kSelectionsOnly, lists, run));
  EXPECT_TRUE(lists.isSelected("Main"));
  EXPECT_TRUE(lists.isSelected("Later"));
  EXPECT_TRUE(lists.isChoiceDisabled("Main"));
  EXPECT_FALSE(lists.isHidden("Docs"));
  EXPECT_TRUE(lists.isHidden("Tools\\Fonts"));
  EXPECT_EQ(lists.sizeOf("Docs"), 1);
  EXPECT_EQ(GetVariable(variables, "SERIAL"), "1234");
  EXPECT_EQ(GetVariable(variables, "TARGETDIR"), "C:\\Norla\\");
  EXPECT_EQ(sixtyFourBitMode(), "x64");
}

TEST_F(InstanceDataTest, CommandLineValuesOfASilentRunStay) {
  seedVariables();
  writeInstanceDataFile(path("setup.dat"), installedLists(), run, "");
  startNewRun();
  variables.setRunSettings({true, {{"TARGETDIR", "F:\\Given\\"}}});
  variables.SetValue("TARGETDIR", "F:\\Given\\");
  ComponentLists lists;
  ASSERT_TRUE(readInstanceDataFile(path("setup.dat"), InstanceDataRead::kFull, lists, run));
  EXPECT_EQ(GetVariable(variables, "TARGETDIR"), "F:\\Given\\");
  EXPECT_EQ(GetVariable(variables, "STARTMENU"), "Norla");
}

TEST_F(InstanceDataTest, AMissingFileLoadsNothingAndADamagedOneIsRefusedWhole) {
  startNewRun();
  ComponentLists lists = installedLists();
  const SavedComponentLists before = lists.saved();
  EXPECT_FALSE(readInstanceDataFile(path("absent.dat"), InstanceDataRead::kFull, lists, run));
  EXPECT_FALSE(refreshInstanceDataFile(path("absent.dat"), run));
  EXPECT_FALSE(fs::exists(path("absent.dat")));

  write(path("cut.dat"), "Extra\r\n$\r\nTRUE\r\n$\r\n$\r\n$\r\n$\r\n$\r\nC:\\Other\\\r\n");
  EXPECT_THROW(readInstanceDataFile(path("cut.dat"), InstanceDataRead::kFull, lists, run),
               InstanceDataError);
  EXPECT_EQ(lists.saved(), before);
  EXPECT_FALSE(VariableExists(variables, "TARGETDIR"));
}

TEST_F(InstanceDataTest, RefreshRewritesOnlyTheVariablesAndTheTrailer) {
  seedVariables();
  writeInstanceDataFile(path("setup.dat"), installedLists(), run, "C:\\DATA\\");
  const std::string before = contents(path("setup.dat"));
  const std::string leading = before.substr(0, before.find("SERIAL\r\n"));

  variables.SetValue("SERIAL", "5678");
  variables.SetValue("TARGETDIR", "E:\\Moved\\");
  variables.SetValue("OVERRIDECACHE", "");
  remembered.add("ADDED");
  setSixtyFourBitMode("Win32");
  ASSERT_TRUE(refreshInstanceDataFile(path("setup.dat"), run));

  EXPECT_EQ(contents(path("setup.dat")),
            leading +
                "SERIAL\r\n5678\r\nNOTES\r\ntwo$NEWLINE$lines\r\nADDED\r\n\r\n"
                "ZETH64WOW\r\nWin32\r\nOVERRIDECACHE\r\n\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
}

}  // namespace
}  // namespace brennic
