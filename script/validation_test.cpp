#include "script/validation.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "script/script_builder.h"

namespace brennic {
namespace {

constexpr std::size_t kPass = static_cast<std::size_t>(-2);
constexpr std::size_t kWhole = ScriptValidationResult::kWholeScript;

// The line a script fails at, kWhole for a failure of the whole script, kPass when it passes.
std::size_t failingLine(const std::vector<ScriptLine>& lines) {
  const ScriptValidationResult result = ValidateScript(buildScript(lines));
  if (result.passed) return kPass;
  EXPECT_FALSE(result.reason.empty());
  return result.line;
}

ScriptLine disabled(ScriptLine line) {
  line.disabled = true;
  return line;
}

struct Case {
  const char* name;
  std::vector<ScriptLine> lines;
  std::size_t expected;
};

void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(failingLine(c.lines), c.expected) << c.name;
}

const ScriptLine kIfTarget{"If", {"TARGETDIR", "0", "", ""}};
const ScriptLine kEnd{"End", {}};

TEST(Validation, BlocksAndLabels) {
  expectCases({
      {"empty script", {}, kPass},
      {"balanced", {kIfTarget, {"Wizard Loop", {}}, kEnd, kEnd}, kPass},
      {"If without End", {kIfTarget, kIfTarget, kEnd}, kWhole},
      {"extra End", {kIfTarget, kEnd, kEnd}, kWhole},
      {"disabled End not counted", {kIfTarget, disabled(kEnd)}, kWhole},
      {"Else If opens nothing", {kIfTarget, {"Else If", {"TARGETDIR", "0", "", ""}}, kEnd}, kPass},
      {"Label outside blocks", {{"Label", {"a"}}, kIfTarget, kEnd, {"Label", {"b"}}}, kPass},
      {"Label inside If", {kIfTarget, {"Label", {"a"}}, kEnd}, 1},
      {"Label inside Wizard Loop", {{"Wizard Loop", {}}, {"Label", {"a"}}, kEnd}, 1},
      {"Label inside disabled block",
       {disabled(kIfTarget), {"Label", {"a"}}, disabled(kEnd)},
       kPass},
      {"disabled Label inside block", {kIfTarget, disabled({"Label", {"a"}}), kEnd}, kPass},
      {"duplicate label in other case", {{"Label", {"Start"}}, {"Label", {"START"}}}, 1},
      {"disabled duplicate label", {{"Label", {"a"}}, disabled({"Label", {"A"}})}, 1},
      {"GoTo a later label",
       {{"GoTo Label", {"finish"}}, {"Comment", {}}, {"Label", {"Finish"}}},
       kPass},
      {"GoTo a disabled label", {{"GoTo Label", {"x"}}, disabled({"Label", {"X"}})}, kPass},
      {"GoTo a missing label", {{"Label", {"a"}}, {"GoTo Label", {"b"}}}, 1},
      {"balance checked before variables", {{"Convert Path", {"NEVER"}}, kIfTarget}, kWhole},
  });
}

TEST(Validation, VariablesMustBeDeclaredByAnEarlierLine) {
  expectCases({
      {"predefined", {{"Convert Path", {"TARGETDIR"}}}, kPass},
      {"run-time only name", {{"Convert Path", {"GPOPATH"}}}, 0},
      {"run-time spelling of an option", {{"Convert Path", {"ZETH_DISABLE_ROLLBACK"}}}, 0},
      {"validation spelling of an option", {{"Convert Path", {"ZETH_DISABLEROLLBACK"}}}, kPass},
      {"defined means exactly the name", {{"Convert Path", {"$TARGETDIR$"}}}, 0},
      {"names ignore letter case", {{"Extract Path", {"targetdir"}}}, kPass},
      {"set before use", {{"Set Variable", {"x", "1"}}, {"If", {"X", "0", "1", ""}}, kEnd}, kPass},
      {"used before set", {{"If", {"X", "0", "1", ""}}, kEnd, {"Set Variable", {"X", "1"}}}, 0},
      {"remembered variable counts from the start",
       {{"If", {"X", "0", "1", ""}}, kEnd, {"Set Variable", {"x$ZETH$ZETH$TRUE", "1"}}},
       kPass},
      {"remembered from a disabled line",
       {{"Convert Case", {"X"}}, disabled({"Set Variable", {"X$ZETH$ZETH$TRUE", "1"}})},
       kPass},
      {"not remembered",
       {{"Convert Case", {"X"}}, {"Set Variable", {"X$ZETH$ZETH$FALSE", "1"}}},
       0},
      {"declared without the remember part",
       {{"Set Variable", {"Y$ZETH$ZETH$FALSE", "1"}}, {"Replace String", {"Y"}}},
       kPass},
      {"disabled line declares nothing",
       {disabled({"Set Variable", {"Z", "1"}}), {"Convert Path", {"Z"}}},
       1},
      {"disabled line is not checked", {disabled({"Convert Path", {"GPOPATH"}})}, kPass},
  });
}

// Each declaring command, with its result parameter; a later line may then test the name.
TEST(Validation, DeclaringCommands) {
  const struct {
    const char* command;
    int parameter;
  } rows[] = {
      {"Get Folder Location", 1},
      {"Mathematics", 4},
      {"Is MSI Setup Installed", 2},
      {"Get INI File Settings", 1},
      {"Extract 7Zip Archive", 3},
      {"Run Light Mode Setup", 2},
      {"Read from Text File", 2},
      {"Read from Text File", 3},
      {"Parse String", 3},
      {"Parse String", 4},
      {"Check File Version", 1},
      {"Get System Settings", 1},
      {"Get OS or SP Level", 1},
      {"Evaluate Expression", 2},
      {"Read Registry", 1},
      {"Check Registry", 1},
      {"Does File/Folder Exist", 1},
      {"Run Program", 4},
      {"Run Program As", 8},
      {"Set Variable", 1},
      {"Localization Variable", 1},
      {"Get Temporary File", 1},
      {"Get IIS Property", 1},
      {"Get IIS Site List", 1},
      {"Get File Version", 2},
      {"Get Environment", 2},
      {"Get IIS Site Index", 2},
      {"Find All Files", 4},
      {"Check Disk Space", 1},
      {"MessageBox", 5},
      {"Check Service", 2},
      {"Check Process", 3},
      {"Register Library", 3},
      {"Apply Changes", 2},
      {"Apply Patch", 1},
      {"Display Dialog", 2},
      {"Get Component State", 2},
      {"Get Component Space", 2},
      {"IIS Anonymous User", 1},
  };
  for (const auto& row : rows) {
    // Parameter 1 is filled too, for the commands that require it.
    std::vector<std::string> parameters(static_cast<std::size_t>(row.parameter), "x");
    parameters.back() = "result";
    if (std::string(row.command) == "Evaluate Expression") parameters[0] = R"("a" = "a")";
    EXPECT_EQ(failingLine({{row.command, parameters}, {"Convert Path", {"RESULT"}}}), kPass)
        << row.command << " " << row.parameter;
    EXPECT_EQ(failingLine({disabled({row.command, parameters}), {"Convert Path", {"RESULT"}}}), 1u)
        << row.command << " " << row.parameter;
  }
}

TEST(Validation, CommandRules) {
  expectCases({
      {"Is MSI Setup Installed without result", {{"Is MSI Setup Installed", {"{X}", ""}}}, 0},
      {"Install Files without target", {{"Install Files", {"a", "b", ""}}}, 0},
      {"Install Files with target", {{"Install Files", {"a", "b", "$TARGETDIR$"}}}, kPass},
      {"Find All Files without result", {{"Find All Files", {"a", "b", "c", ""}}}, 0},
      {"Check Disk Space without result", {{"Check Disk Space", {""}}}, 0},
      {"Delete Files not confirmed", {{"Delete Files", {"a", "b", "FALSE", "FALSE"}}}, 0},
      {"Delete Files flag 3", {{"Delete Files", {"a", "b", "TRUE", "FALSE"}}}, kPass},
      {"Delete Files flag 4", {{"Delete Files", {"a", "b", "", "-1"}}}, kPass},
      {"Web Media Block", {{"Web Media Block", {"C:\\media\\block1", "http://h/a.7zip"}}}, kPass},
      {"Web Media Block, odd folder", {{"Web Media Block", {"C:\\a?b\\c", "u"}}}, kPass},
      {"Web Media Block, bad name", {{"Web Media Block", {"C:\\media\\b?.7zip", "u"}}}, 0},
      {"Web Media Block, slash in name", {{"Web Media Block", {"media\\a/b", "u"}}}, 0},
      {"Web Media Block, after drive", {{"Web Media Block", {"C:a|b", "u"}}}, 0},
      {"Web Media Block without address", {{"Web Media Block", {"block1", ""}}}, 0},
      {"empty Web Media Block", {{"Web Media Block", {"", ""}}}, kPass},
      {"expression passes", {{"Evaluate Expression", {R"($TITLE$ = "x")", "R"}}}, kPass},
      {"expression leaves text over", {{"Evaluate Expression", {"$TITLE$ = x", "R"}}}, 0},
      {"If on a reference", {{"If", {"$TARGETDIR$", "0", "", ""}}, kEnd}, kPass},
      {"If without variable", {{"If", {"", "5", "", ""}}, kEnd}, 0},
      {"If on an unknown variable", {{"If", {"NEVER", "5", "", ""}}, kEnd}, 0},
      {"If on two references", {{"If", {"$TARGETDIR$$TITLE$", "0", "", ""}}, kEnd}, 0},
      {"If value references unknown", {{"If", {"TITLE", "0", "$NEVER$", ""}}, kEnd}, 0},
      {"If value references known", {{"If", {"TITLE", "0", "$title$", ""}}, kEnd}, kPass},
      {"If value is more than a reference", {{"If", {"TITLE", "0", "$NEVER$x", ""}}, kEnd}, kPass},
      {"Else If on an unknown variable", {kIfTarget, {"Else If", {"NEVER", "0", "", ""}}, kEnd}, 1},
      {"Display Dialog", {{"Display Dialog", {"welcome", "WIZARD", "TRUE", "$SILENT$"}}}, kPass},
      {"Display Dialog without name", {{"Display Dialog", {"", "WIZARD", "TRUE", ""}}}, 0},
      {"Display Dialog condition unknown",
       {{"Display Dialog", {"welcome", "WIZARD", "TRUE", "NEVER"}}},
       0},
      {"unknown commands have no rule", {{"Code Folding Region", {"", ""}}}, kPass},
  });
}

TEST(Validation, WizardLoopsHoldOnlyDialogs) {
  const ScriptLine loop{"Wizard Loop", {}};
  const ScriptLine dialog{"Display Dialog", {"welcome", "WIZARD", "TRUE", ""}};
  expectCases({
      {"dialogs and comments",
       {loop, dialog, {"Comment", {"x"}}, {"Ignore", {}}, dialog, kEnd},
       kPass},
      {"Set Variable inside", {loop, dialog, {"Set Variable", {"A", "1"}}, kEnd}, 2},
      {"If inside", {loop, kIfTarget, kEnd, kEnd}, 1},
      {"disabled line inside", {loop, disabled({"Set Variable", {"A", "1"}}), kEnd}, kPass},
      {"lines after the loop", {loop, dialog, kEnd, {"Set Variable", {"A", "1"}}}, kPass},
  });
}

TEST(Validation, LinesListsShorterThanCommandsFail) {
  ScriptSections sections = buildScript({kIfTarget, kEnd}).sections();
  sections.flags.pop_back();
  const ScriptValidationResult result = ValidateScript(CompiledScript(std::move(sections)));
  EXPECT_FALSE(result.passed);
  EXPECT_EQ(result.line, kWhole);
}

}  // namespace
}  // namespace brennic
