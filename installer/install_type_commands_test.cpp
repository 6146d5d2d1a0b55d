#include "installer/install_type_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "installer/installer_state.h"
#include "installer/property_activation.h"
#include "script/handler_context.h"
#include "script/host.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Translates texts found in its table, keyed by text and translated slot.
class TranslatingControl : public ScriptControl {
 public:
  bool wizardActive() const override { return false; }
  void reportDialogResult(DialogResult) override {}
  void terminateScript(std::optional<int>) override {}
  std::string translate(std::size_t, std::string_view text, int slot) const override {
    const auto it = table.find({std::string(text), slot});
    return it == table.end() ? std::string(text) : it->second;
  }
  Host& host() const override { return headless; }

  std::map<std::pair<std::string, int>, std::string> table;
  mutable HeadlessHost headless;
};

class InstallTypeCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { dispatch.add(installTypeCommands()); }

  // Runs line `line` of a script whose lines are `lines`; every line gets the
  // header "H<index>" unless `headers` says otherwise.
  void runLine(const std::vector<ScriptLine>& lines, std::size_t line,
               std::optional<std::vector<std::string>> headers = std::nullopt) {
    script = scriptWithHeaders(lines, std::move(headers));
    const CommandEntry* entry = dispatch.find(script.command(line));
    ASSERT_NE(entry, nullptr) << script.command(line);
    HandlerContext context(script, run, control, line);
    entry->handler(context);
  }

  static CompiledScript scriptWithHeaders(const std::vector<ScriptLine>& lines,
                                          std::optional<std::vector<std::string>> headers) {
    ScriptSections sections = buildScript(lines).sections();
    if (headers) {
      sections.headers = std::move(*headers);
    } else {
      for (std::size_t i = 0; i < lines.size(); ++i) {
        sections.headers.push_back("H" + std::to_string(i));
        sections.headers.push_back(std::to_string(i));
      }
    }
    return CompiledScript(std::move(sections));
  }

  InstallerState& state() { return run.state<InstallerState>(); }
  Pairs recordPairs() {
    Pairs pairs;
    const auto& texts = state().record.texts();
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
      pairs.emplace_back(texts[i], texts[i + 1]);
    return pairs;
  }

  DispatchTable dispatch;
  CompiledScript script;
  RunContext run;
  TVariableManager& variables = run.variables();
  TranslatingControl control;
};

TEST_F(InstallTypeCommandsTest, DeactivationSwitchesOffEveryLineWithAHeader) {
  const CompiledScript withHeaders =
      scriptWithHeaders({{"Set Variable", {"A", "1"}},
                         {"Install Files", {"m", "f", "C:\\"}},
                         {"Comment", {}},
                         {"Write Registry", {"1", "string", "k", "v", "d"}}},
                        std::vector<std::string>{"45F585CC", "1", "7A1096E", "3"});
  DeactivateAllLines(withHeaders, state());
  const Pairs expected = {{"A45F585CC", "FALSE"}, {"A7A1096E", "FALSE"}};
  EXPECT_EQ(state().pending.entries(), expected);
  EXPECT_EQ(recordPairs(), expected);
}

TEST_F(InstallTypeCommandsTest, ActivationSetsTheSlotsInOrderNormalisedAndRecorded) {
  variables.SetValue("TARGETDIR", "C:\\Program Files\\Norla\\");
  variables.SetValue("VALUE", "two\r\nlines");
  runLine({{"Set Variable", {"X", "1"}},
           {"Write Registry", {"1", "string", "$TARGETDIR$\\key", "", "$VALUE$"}}},
          1);
  const Pairs expected = {{"AH1", "TRUE"},
                          {"PH1_1", "C:\\Program Files\\Norla\\key"},
                          {"PH1_2", ""},
                          {"PH1_3", "two$NEWLINE$lines"}};
  EXPECT_EQ(state().pending.entries(), expected);
  EXPECT_EQ(recordPairs(), expected);
}

TEST_F(InstallTypeCommandsTest, ALineRunTwiceAddsItsPairsTwiceInOrder) {
  variables.SetValue("TARGETDIR", "C:\\first\\");
  runLine({{"Create Folder", {"$TARGETDIR$"}}}, 0);
  variables.SetValue("TARGETDIR", "C:\\second\\");
  runLine({{"Create Folder", {"$TARGETDIR$"}}}, 0);
  const Pairs expected = {
      {"AH0", "TRUE"}, {"PH0_1", "C:\\first\\"}, {"AH0", "TRUE"}, {"PH0_1", "C:\\second\\"}};
  EXPECT_EQ(state().pending.entries(), expected);
}

TEST_F(InstallTypeCommandsTest, ServiceTranslatesItsTextsAndJoinsDependenciesWithNull) {
  control.table[{"Norla Service", 1}] = "Norla-Dienst";
  control.table[{"Shown name", 2}] = "Angezeigter Name";
  control.table[{"About it", 3}] = "$WHAT$";
  variables.SetValue("WHAT", "Beschreibung");
  variables.SetValue("DEPS", "Tcpip~Dnscache");
  runLine({{"Install Service",
            {"media", "C:\\svc", "svc.exe", "Norla Service", "Shown name", "About it", "own",
             "auto", "Group", "$DEPS$", "normal", "TRUE", "LocalSystem", "secret", "--run"}}},
          0);
  const Pairs expected = {{"AH0", "TRUE"},           {"PH0_1", "C:\\svc"},
                          {"PH0_2", "Norla-Dienst"}, {"PH0_3", "Angezeigter Name"},
                          {"PH0_4", "Group"},        {"PH0_5", "Tcpip$NULL$Dnscache"},
                          {"PH0_6", "LocalSystem"},  {"PH0_7", "secret"},
                          {"PH0_8", "--run"},        {"PH0_9", "Beschreibung"}};
  EXPECT_EQ(state().pending.entries(), expected);
}

TEST_F(InstallTypeCommandsTest, ODBCDataSourceSetsOnlyItsActivation) {
  runLine({{"Create ODBC DSN", {"Norla", "Driver", "user", "a=b"}}}, 0);
  EXPECT_EQ(state().pending.entries(), (Pairs{{"AH0", "TRUE"}}));
}

TEST_F(InstallTypeCommandsTest, ALineWithoutHeaderFailsAndRecordsNothing) {
  try {
    runLine({{"Install Files", {"m", "f", "C:\\"}}}, 0, std::vector<std::string>{"1A", "5"});
    FAIL() << "no error";
  } catch (const ScriptRuntimeError& error) {
    EXPECT_STREQ(error.what(), "Unable to obtain command headers. Please rebuild your project.");
  }
  EXPECT_TRUE(state().pending.empty());
}

TEST_F(InstallTypeCommandsTest, ShortcutsQueueTheirLocalisedNameUnderTheFolderProperty) {
  control.table[{"My Program", 1}] = "Mein Programm";
  control.table[{"Starts it", 2}] = "Startet es";
  runLine({{"Create Shortcut", {"C:\\app.exe", "App", "C:\\menu", "Plain", "", ""}},
           {"Advertised Shortcut",
            {"C:\\app.exe", "My Program", "C:\\menu", "Starts it", "-x", "C:\\", "1A:app.exe"}}},
          0);
  runLine({{"Create Shortcut", {"C:\\app.exe", "App", "C:\\menu", "Plain", "", ""}},
           {"Advertised Shortcut",
            {"C:\\app.exe", "My Program", "C:\\menu", "Starts it", "-x", "C:\\", "1A:app.exe"}}},
          1);
  const auto& edits = state().shortcutEdits;
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0].key, "PH0_1");
  EXPECT_EQ(edits[0].name, "App~1|App");
  EXPECT_EQ(edits[0].description, "Plain");
  EXPECT_EQ(edits[1].key, "PH1_1");
  EXPECT_EQ(edits[1].name, "Mein P~1|Mein Programm");
  EXPECT_EQ(edits[1].description, "Startet es");
  const Pairs line1 = {{"AH1", "TRUE"},
                       {"PH1_1", "C:\\menu"},
                       {"PH1_2", "C:\\app.exe"},
                       {"PH1_3", "-x"},
                       {"PH1_4", "C:\\"}};
  EXPECT_EQ(Pairs(state().pending.entries().begin() + 5, state().pending.entries().end()), line1);
}

TEST_F(InstallTypeCommandsTest, AdvertisedFileTypeQueuesTheAuthoredNameUnexpanded) {
  variables.SetValue("TYPE", "Norla.Document");
  control.table[{"Norla.Document", 1}] = "Norla.Dokument";
  runLine({{"Advertised File Type", {"$TYPE$", "nor", "Norla file", "1A:app.exe"}}}, 0);
  ASSERT_EQ(state().progIdEdits.size(), 1u);
  EXPECT_EQ(state().progIdEdits[0].authoredProgId, "$TYPE$");
  EXPECT_EQ(state().progIdEdits[0].newProgId, "Norla.Dokument");
  EXPECT_EQ(state().progIdEdits[0].description, "Norla file");
  EXPECT_EQ(state().pending.entries(), (Pairs{{"AH0", "TRUE"}}));
}

TEST_F(InstallTypeCommandsTest, SetEnvironmentAsksForTheNativeFileSystem) {
  const CommandEntry* entry = dispatch.find("Set Environment");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->flags, CommandFlag::kUses64BitView);
  EXPECT_EQ(dispatch.find("Install Files")->flags, CommandFlag::kNone);
}

}  // namespace
}  // namespace brennic
