#include "ui/model/dialog_binding.h"

#include <gtest/gtest.h>

#include <set>

#include "script/variable_store.h"
#include "ui/model/support_content.h"

namespace brennic::ui {
namespace {

PathExists existingOf(std::set<std::string> paths) {
  return [paths = std::move(paths)](const std::string& path) { return paths.contains(path); };
}

TEST(DialogBindingTest, DeepestExistingTargetFolder) {
  const PathExists folders =
      existingOf({"C:\\", "C:\\Program Files\\", "D:\\Data", "\\\\srv\\s\\"});
  const std::pair<std::string, std::string> cases[] = {
      // Three missing levels below an existing folder.
      {"C:\\Program Files\\Oldavo\\Norla\\bin", "C:\\Program Files\\"},
      {"C:\\\\Program Files\\\\Oldavo\\\\", "C:\\Program Files\\"},
      {"D:\\Data", "D:\\Data"},
      {"C:\\Program Files\\", "C:\\Program Files\\"},
      {"\\\\srv\\s\\new\\dir", "\\\\srv\\s\\"},
      // Nothing exists: the walk ends at the root, which is returned.
      {"Q:\\a\\b", "Q:\\"},
      {"relative\\path", "\\"},
      {"", "\\"},
  };
  for (const auto& [target, deepest] : cases) {
    EXPECT_EQ(DeepestExistingFolder(target, folders), deepest) << target;
  }
  EXPECT_EQ(ParentFolder("C:\\A\\B\\"), "C:\\A\\");
  EXPECT_EQ(ParentFolder("C:\\A\\B"), "C:\\A\\");
  EXPECT_EQ(ParentFolder("C:\\"), "C:\\");
  EXPECT_EQ(FolderPart("C:\\A\\file.txt"), "C:\\A\\");
  EXPECT_EQ(FolderPart("C:file"), "C:");
  EXPECT_EQ(TargetTail("C:\\A\\B\\C\\", "c:\\a"), "B\\C\\");
  EXPECT_EQ(TargetTail("D:\\X\\", "C:\\A\\"), "");
}

class DialogBindingVariablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    variables_.SetValue("STARTMENU", "C:\\Start\\\\Menu");
    variables_.SetValue("TARGETDIR", "C:\\\\Program Files\\\\Norla");
    variables_.SetValue("USERNAME", "Ada");
    variables_.SetValue("USERCOMPANY", "Oldavo");
    variables_.SetValue("EMPTY", "");
    variables_.SetValue("PATH", "D:\\\\Data");
  }
  TVariableManager variables_;
};

TEST_F(DialogBindingVariablesTest, EditsTakeBindingThenRoleDefaults) {
  const ControlKind E = ControlKind::kEdit;
  const ControlKind M = ControlKind::kMaskEdit;
  struct Case {
    ControlKind kind;
    std::string designed;
    std::optional<std::string> binding;
    std::int64_t role;
    std::string shown;
  };
  const Case cases[] = {
      {E, "", std::nullopt, 1, "C:\\Start\\Menu"},
      {E, "", std::nullopt, 2, "C:\\Program Files\\Norla"},
      {E, "", std::nullopt, 3, "Ada"},
      {E, "", std::nullopt, 4, "Oldavo"},
      {E, "", std::nullopt, 5, ""},
      {E, "", std::nullopt, 0, ""},
      // A designed text stays, unexpanded.
      {E, "$TARGETDIR$", std::nullopt, 2, "$TARGETDIR$"},
      // The binding value replaces it, a TEdit collapsing backslashes.
      {E, "designed", "X:\\\\a", 2, "X:\\a"},
      {M, "designed", "X:\\\\a", 2, "X:\\\\a"},
      // An empty binding value leaves room for the default.
      {E, "designed", "", 2, "C:\\Program Files\\Norla"},
      {M, "", "", 2, "C:\\\\Program Files\\\\Norla"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoundEditText(c.kind, c.designed, c.binding, c.role, variables_), c.shown)
        << c.designed << " role " << c.role;
  }
  EXPECT_EQ(EditRoleDefault(2), "$TARGETDIR$");
}

TEST_F(DialogBindingVariablesTest, BindingVariablesCountOnlyWhenDefined) {
  EXPECT_EQ(BindingValue(variables_, "USERNAME"), "Ada");
  EXPECT_EQ(BindingValue(variables_, "$USERNAME$"), "Ada");
  EXPECT_EQ(BindingValue(variables_, "username"), "Ada");
  EXPECT_EQ(BindingValue(variables_, "EMPTY"), "");
  EXPECT_EQ(BindingValue(variables_, "UNDEFINED"), std::nullopt);
  EXPECT_EQ(BindingValue(variables_, ""), std::nullopt);
  variables_.SetValue("LIVE", "$PATH$\\\\sub");
  EXPECT_EQ(LiveBindingValue(variables_, "LIVE"), "D:\\Data\\sub");
}

TEST_F(DialogBindingVariablesTest, MemosTurnNewLineTokensIntoLineBreaks) {
  EXPECT_EQ(BoundMemoText("Hi $USERNAME$$NEWLINE$bye", std::nullopt, variables_), "Hi Ada\r\nbye");
  EXPECT_EQ(BoundMemoText("ignored", "a\\\\b$newline$c", variables_), "a\\b\r\nc");
}

TEST(DialogBindingTruthTest, CheckBoxesFollowTheTruthOfTheirValue) {
  const std::pair<std::string, bool> cases[] = {
      {"TRUE", true}, {"true", true}, {"True", true},   {"-1", true},     {"1", false},
      {"yes", false}, {"", false},    {" TRUE", false}, {"FALSE", false},
  };
  for (const auto& [value, checked] : cases) EXPECT_EQ(BoundChecked(value), checked) << value;
}

TEST(DialogBindingListsTest, EmptyItemsAreRemovedAndValuesMatchItems) {
  EXPECT_EQ(WithoutEmptyItems({"a", "", "b", ""}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(WithoutEmptyItems({"", ""}), std::vector<std::string>{});
  const std::vector<std::string> items = {"Typical", "Custom", "custom"};
  EXPECT_EQ(MatchingItem(items, "CUSTOM"), 1u);
  EXPECT_EQ(MatchingItem(items, "none"), std::nullopt);
  EXPECT_EQ(CheckedItems(items, "Typical\r\ncustom\r\nCUSTOM"),
            (std::vector<bool>{true, false, true}));
}

TEST(DialogBindingProgressTest, PositionsAreClamped) {
  const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
      {"", std::nullopt}, {"0", 0},     {"42", 42},   {"100", 100},
      {"-5", 0},          {"250", 100}, {"abc", 100}, {"99999999999999999999", 100},
      {"$10", 16},        {"4.5", 100},
  };
  for (const auto& [value, position] : cases) {
    EXPECT_EQ(ProgressPosition(value), position) << value;
  }
  EXPECT_EQ(TrackBarPosition("7"), 7);
  EXPECT_EQ(TrackBarPosition("seven"), std::nullopt);
}

TEST(DialogBindingCaptionTest, SuffixIsAddedOnceOrRemoved) {
  const std::string suffix = " - Brennic Wizard";
  const std::tuple<std::string, bool, std::string> cases[] = {
      {"Norla Setup", false, "Norla Setup" + suffix},
      {"Norla Setup" + suffix, false, "Norla Setup" + suffix},
      {"Norla Setup" + suffix, true, "Norla Setup"},
      {"Norla Setup", true, "Norla Setup"},
      {"", false, suffix},
  };
  for (const auto& [caption, logo, shown] : cases) {
    EXPECT_EQ(CaptionWithSuffix(caption, logo), shown) << caption << " " << logo;
  }
  // The next refresh sees the caption with the suffix and keeps it once.
  EXPECT_EQ(CaptionWithSuffix(CaptionWithSuffix("A", false), false), "A" + suffix);
}

TEST(DialogBindingFoldersTest, FolderControlsTakeExistingFoldersOnly) {
  using K = ControlKind;
  const PathExists folders =
      existingOf({"C:\\", "C:\\Program Files\\", "D:\\", "D:\\Data", "D:\\Data\\"});
  const std::string deepest = "C:\\Program Files\\";
  struct Case {
    K kind;
    std::int64_t role;
    std::optional<std::string> binding;
    std::optional<std::string> target;
  };
  const Case cases[] = {
      {K::kFileListBox, 1, std::nullopt, deepest},
      {K::kFileListBox, 0, "D:\\Data\\file.txt", "D:\\Data\\"},
      {K::kFileListBox, 0, "E:\\x\\file.txt", std::nullopt},
      {K::kDirectoryListBox, 0, "D:\\Data", "D:\\Data"},
      {K::kDirectoryListBox, 0, "D:\\Missing", std::nullopt},
      {K::kDirectoryListBox, 1, "D:\\Data", deepest},
      {K::kDriveComboBox, 0, "d:\\anything", std::nullopt},
      {K::kDriveComboBox, 0, "D:\\anything", "D"},
      {K::kDriveComboBox, 1, std::nullopt, "C"},
      {K::kPtShellTree, 1, std::nullopt, deepest},
      {K::kPtShellList, 0, "D:\\Data\\x", "D:\\Data\\"},
      {K::kPtShellList, 1, std::nullopt, deepest},
      {K::kPtShellCombo, 0, "D:\\Data", "D:\\Data"},
      {K::kPtShellCombo, 1, std::nullopt, "C:\\"},
      {K::kEdit, 1, "D:\\Data", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderControlTarget(c.kind, c.role, c.binding, deepest, folders), c.target)
        << static_cast<int>(c.kind) << " role " << c.role;
  }
  // Role 1 of a directory list with a deepest folder that does not exist:
  // its folder part, when that exists.
  EXPECT_EQ(
      FolderControlTarget(K::kDirectoryListBox, 1, std::nullopt, "C:\\Program Files\\x", folders),
      deepest);
  // A file list box three missing levels below the existing folder.
  const std::string target = "C:\\Program Files\\Oldavo\\Norla\\bin\\";
  EXPECT_EQ(FolderControlTarget(K::kFileListBox, 1, std::nullopt,
                                DeepestExistingFolder(target, folders), folders),
            deepest);
}

TEST(DialogBindingFoldersTest, LiveBindingsPreferFilesInFileLists) {
  using K = ControlKind;
  const PathExists files = existingOf({"D:\\Data\\a.txt"});
  const PathExists folders = existingOf({"D:\\", "D:\\Data"});
  EXPECT_EQ(LiveFolderControlTarget(K::kFileListBox, "D:\\Data\\a.txt", files, folders),
            (LiveFolderTarget{"D:\\Data\\a.txt", true}));
  EXPECT_EQ(LiveFolderControlTarget(K::kFileListBox, "D:\\Data", files, folders),
            (LiveFolderTarget{"D:\\Data", false}));
  EXPECT_EQ(LiveFolderControlTarget(K::kDirectoryListBox, "D:\\Data\\a.txt", files, folders),
            std::nullopt);
  EXPECT_EQ(LiveFolderControlTarget(K::kDriveComboBox, "D:\\Data", files, folders),
            (LiveFolderTarget{"D", false}));
}

TEST(DialogSupportContentTest, LooksUpTheLanguageFileFirstThenTheFixedText) {
  const PathExists files =
      existingOf({"S:\\readme.German.txt", "S:\\readme.txt", "S:\\license.rtf", "S:\\index.htm"});
  struct Case {
    SupportDocument document;
    std::string language;
    std::optional<std::string> file;
    std::string placeholder;
  };
  const Case cases[] = {
      {SupportDocument::kReadmeText, "German", "S:\\readme.German.txt",
       "Add a readme.German.txt or readme.txt file to your project as a support file/creative "
       "to display it here."},
      {SupportDocument::kReadmeText, "French", "S:\\readme.txt", ""},
      {SupportDocument::kLicenseText, "", std::nullopt,
       "Add a license..txt or license.txt file to your project as a support file/creative to "
       "display it here."},
      {SupportDocument::kLicenseRich, "German", "S:\\license.rtf",
       "Add a license.German.rtf or license.rtf, or license.German.txt or license.txt file to "
       "your project as a support file/creative to display it here."},
      {SupportDocument::kReadmeRich, "German", "S:\\readme.German.txt", ""},
      {SupportDocument::kIndexPage, "German", "S:\\index.htm",
       "Add an index.htm file to your project to display it here, along with any other "
       "additional support/linked files."},
      {SupportDocument::kMovie, "German", std::nullopt,
       "Add a movie.swf file to your project to display it here."},
  };
  for (const Case& c : cases) {
    const SupportContent content = LocateSupportContent(c.document, "S:\\", c.language, files);
    EXPECT_EQ(content.file, c.file) << static_cast<int>(c.document) << " " << c.language;
    if (!c.placeholder.empty()) {
      EXPECT_EQ(content.placeholder, c.placeholder);
    }
  }
  EXPECT_EQ(SupportDocumentOf(ControlKind::kRichEdit, 2), SupportDocument::kLicenseRich);
  EXPECT_EQ(SupportDocumentOf(ControlKind::kHtmlViewer, 2), std::nullopt);
  EXPECT_EQ(SupportDocumentOf(ControlKind::kEdit, 1), std::nullopt);
}

}  // namespace
}  // namespace brennic::ui
