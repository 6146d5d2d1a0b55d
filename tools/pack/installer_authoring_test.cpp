#include "tools/pack/installer_authoring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/installer_database.h"
#include "tools/pack/script_source.h"

namespace brennic::pack {
namespace {

namespace fs = std::filesystem;

class InstallerAuthoringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() /
        ("brennic-authoring-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "files" / "docs");
    std::ofstream(folder_ / "files" / "app.exe") << "app";
    std::ofstream(folder_ / "files" / "docs" / "guide.txt") << "guide";
  }
  void TearDown() override { fs::remove_all(folder_); }

  InstallerDatabase author(const std::string& scriptLines,
                           FileLayout layout = FileLayout::kCabinet) {
    const std::string source =
        "[product]\nproduct-code = {11111111-2222-3333-4444-555555555555}\ntitle = Norla\n"
        "version = 2.1\n[script]\n" +
        scriptLines;
    return authorInstallerDatabase(compileSource(source, "norla.src"), {layout, folder_});
  }

  fs::path folder_;
};

const IdtTable& tableOf(const InstallerDatabase& database, const std::string& name) {
  return database.tables.at(name);
}

TEST_F(InstallerAuthoringTest, EachLineGetsRowsSwitchedByItsActivationProperty) {
  const InstallerDatabase database = author(
      "@header=1A Install Files | OFFLINE | files | $TARGETDIR$\n"
      "@header=2B Write Registry | 2 | integer | Software\\Norla | Count | 3\n"
      "@header=3C Edit INI File | $TARGETDIR$ | norla.ini | create | Main | Key | Value\n"
      "@header=4D Set Environment | PATH | $TARGETDIR$ | append | TRUE\n"
      "@header=5E Delete Files | $TARGETDIR$ | *.log | FALSE | TRUE\n"
      "@header=6F Copy/Move Local Files | $A$ | | $B$ | TRUE\n"
      "@header=7A Create Shortcut | $TARGETDIR$app.exe | My Program | $MENU$ | Runs | -x | $W$\n"
      "- @header=8B Create Folder | C:\\disabled\n");

  ASSERT_EQ(database.components.size(), 8u);  // two files, six lines; none for the disabled one
  EXPECT_EQ(database.components[0].key, "C1A_1");
  EXPECT_EQ(database.components[0].directory, "P1A_1");
  EXPECT_EQ(database.components[0].condition, "A1A=\"TRUE\"");
  EXPECT_EQ(database.components[0].files[0].name, "app.exe");
  EXPECT_EQ(database.components[1].directory, "D1A_1");  // the subfolder docs
  EXPECT_EQ(database.components[1].files[0].dataPath, fs::path("P1A_1") / "docs" / "guide.txt");
  EXPECT_EQ(database.components[2].condition, "A2B=\"TRUE\"");

  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(tableOf(database, "Registry").rows,
            (Rows{{"R2B", "2", "[P2B_1]", "[P2B_2]", "#[P2B_3]", "C2B"}}));
  EXPECT_EQ(tableOf(database, "IniFile").rows,
            (Rows{{"I3C", "norla.ini", "P3C_1", "[P3C_2]", "[P3C_3]", "[P3C_4]", "1", "C3C"}}));
  EXPECT_EQ(tableOf(database, "Environment").rows,
            (Rows{{"E4D", "=-*PATH", "[~];[P4D_1]", "C4D"}}));
  EXPECT_EQ(tableOf(database, "MoveFile").rows,
            (Rows{{"M6F", "C6F", "*", "", "P6F_1", "P6F_2", "1"}}));
  const Rows removeFiles = {{"X5E", "C5E", "*.log", "P5E_1", "2"},
                            {"X7A", "C7A", "", "P7A_1", "2"}};
  EXPECT_EQ(tableOf(database, "RemoveFile").rows, removeFiles);
  const std::vector<std::string>& shortcut = tableOf(database, "Shortcut").rows.at(0);
  EXPECT_EQ(shortcut[1], "P7A_1");
  EXPECT_EQ(shortcut[2], "My Pro~1|My Program");
  EXPECT_EQ(shortcut[4], "[P7A_2]");
  EXPECT_EQ(shortcut[11], "P7A_4");
  EXPECT_EQ(database.product.version, "2.1");
}

TEST_F(InstallerAuthoringTest, LinesWithoutHeaderGetStableGeneratedOnes) {
  const std::string lines = "Set Variable | X | 1\nCreate Folder | C:\\a\nCreate Folder | C:\\b\n";
  const CompiledScript first = compileSource("[script]\n" + lines, "norla.src");
  const CompiledScript second = compileSource("[script]\n" + lines, "norla.src");
  const std::vector<std::string>& headers = first.sections().headers;
  ASSERT_EQ(headers.size(), 4u);
  EXPECT_EQ(headers, second.sections().headers);
  EXPECT_EQ(headers[1], "1");
  EXPECT_EQ(headers[3], "2");
  for (const std::string& header : {headers[0], headers[2]}) {
    EXPECT_LE(header.size(), 8u);
    EXPECT_NE(header.front(), '0');
    EXPECT_EQ(header.find_first_not_of("0123456789ABCDEF"), std::string::npos) << header;
  }
  EXPECT_NE(headers[0], headers[2]);
}

TEST_F(InstallerAuthoringTest, LinesThatCannotBeAuthoredAreErrorsNamingTheLine) {
  const std::string cases[] = {
      "Install Files | OFFLINE | missing.txt | C:\\x\n",
      "Write Registry | 4 | string | K | N | V\n",
      "Write Registry | 1 | dword | K | N | V\n",
      "Delete Files | C:\\x | *.tmp | FALSE | FALSE\n",
      "Advertised Shortcut | x | Name | C:\\m | | | | 1A:nothing.exe\n",
      "Edit INI File | C:\\x | | add | S | K | V\n",
  };
  for (const std::string& line : cases) {
    try {
      author(line);
      ADD_FAILURE() << "no error for " << line;
    } catch (const AuthoringError& e) {
      EXPECT_NE(std::string(e.what()).find("line 0 ("), std::string::npos) << e.what();
    }
  }
}

TEST_F(InstallerAuthoringTest, AdvertisedLinesUseTheFileOfAnInstallFilesLine) {
  const InstallerDatabase database = author(
      "@header=1A Install Files | OFFLINE | files | $TARGETDIR$\n"
      "@header=2B Advertised File Type | Norla.Document | nrl | Norla document | 1A:app.exe\n"
      "@header=3C Advertised Shortcut | x | Norla | $MENU$ | | | | 1a:DOCS\\guide.txt\n");
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(tableOf(database, "Extension").rows,
            (Rows{{"nrl", "C1A_1", "Norla.Document", "", "L2B"}}));
  EXPECT_EQ(tableOf(database, "Condition").rows,
            (Rows{{"L2B", "0", "NOT A2B=\"TRUE\""}, {"L3C", "0", "NOT A3C=\"TRUE\""}}));
  const std::vector<std::string>& shortcut = tableOf(database, "Shortcut").rows.at(0);
  EXPECT_EQ(shortcut[3], "C1A_2");
  EXPECT_EQ(shortcut[4], "L3C");
  EXPECT_EQ(database.lineFeatures.at("L3C"), std::vector<std::string>{"C1A_2"});
}

// The installer's progress texts name files, keys and shortcuts in any
// language, and never show the raw records of actions without an item.
TEST_F(InstallerAuthoringTest, EverySequencedActionReportsItsItemOrNothing) {
  const std::vector<IdtTable> tables = importedTables(
      author("@header=1A Install Files | OFFLINE | files | $TARGETDIR$\n"
             "@header=2B Write Registry | 2 | integer | Software\\Norla | Count | 3\n"));
  const auto named = [&](const std::string& name) {
    for (const IdtTable& table : tables) {
      if (table.name == name) return table;
    }
    ADD_FAILURE() << "no table " << name;
    return IdtTable{};
  };
  std::map<std::string, std::string> templates;
  for (const std::vector<std::string>& row : named("ActionText").rows) {
    EXPECT_EQ(row.at(1), "") << row.at(0) << " has a description in one language";
    EXPECT_TRUE(templates.emplace(row.at(0), row.at(2)).second) << row.at(0) << " twice";
  }
  for (const char* sequence :
       {"InstallExecuteSequence", "InstallUISequence", "AdvtExecuteSequence"}) {
    for (const std::vector<std::string>& row : named(sequence).rows) {
      EXPECT_TRUE(templates.count(row.at(0))) << row.at(0) << " of " << sequence;
    }
  }
  EXPECT_EQ(templates["InstallFiles"], "[1]");
  EXPECT_EQ(templates["RemoveFiles"], "[1]");
  EXPECT_EQ(templates["WriteRegistryValues"], "[1]");
  EXPECT_EQ(templates["ProcessComponents"], " ");
  EXPECT_EQ(templates["RegisterProduct"], " ");
  EXPECT_FALSE(templates.count("CreateShortcuts")) << "no shortcut was authored";
}

TEST_F(InstallerAuthoringTest, LayoutDecidesTheFileAttributesOrTheDataFolder) {
  const std::string line = "@header=1A Install Files | OFFLINE | files | $TARGETDIR$\n";
  const std::vector<std::string> cabinet = finishingStatements(author(line));
  EXPECT_EQ(cabinet.back(), "UPDATE `File` SET `Attributes`=16896");
  const InstallerDatabase data = author(line, FileLayout::kDataFolder);
  const std::vector<std::string> statements = finishingStatements(data);
  EXPECT_EQ(statements.back(), "UPDATE `Media` SET `Cabinet`='' WHERE `DiskId`=1");
  placeDataFiles(data, folder_ / "out");
  EXPECT_TRUE(fs::exists(folder_ / "out" / "P1A_1" / "docs" / "guide.txt"));
  EXPECT_TRUE(fs::exists(folder_ / "out" / "{11111111-2222-3333-4444-555555555555}"));

  IdtTable table;
  table.name = "Environment";
  table.columns = {"Environment", "Name"};
  table.types = {"s72", "l255"};
  table.keys = {"Environment"};
  table.rows = {{"E1", "=-X"}};
  EXPECT_EQ(idtText(table),
            "Environment\tName\r\ns72\tl255\r\nEnvironment\tEnvironment\r\nE1\t=-X\r\n");
  table.rows = {{"E1", "tab\there"}};
  EXPECT_THROW(idtText(table), AuthoringError);
}

}  // namespace
}  // namespace brennic::pack
