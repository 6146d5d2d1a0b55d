#include "installer/apply_changes.h"

#include <gtest/gtest.h>

#include <set>

#include "installer/installer_state.h"
#include "installer/instance_follow_up.h"
#include "script/handler_context.h"
#include "script/host.h"
#include "script/progress_dialogs.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr char kProductCode[] = "{6A3C0D5E-1B2F-4C7D-9E8A-0F1B2C3D4E5F}";  // buildScript's

class FakeSystem : public InstallerSystem {
 public:
  std::string uninstallString(bool allUsers, const std::string& title) const override {
    askedAllUsers = allUsers;
    askedTitle = title;
    return registered;
  }
  bool fileExists(const std::string& path) const override { return files.count(path) != 0; }
  bool folderExists(const std::string& path) const override { return files.count(path) != 0; }
  std::optional<std::string> browseForFolder(const std::string& title) override {
    browseTitles.push_back(title);
    if (browseAnswers.empty()) return std::nullopt;
    std::string answer = browseAnswers.front();
    browseAnswers.erase(browseAnswers.begin());
    return answer;
  }
  void applyLocalisedEdits(const std::string& package, const InstallerState& state) override {
    editedPackage = package;
    editedShortcuts = state.shortcutEdits.size();
  }
  InstallerRunResult runInstaller(RunContext&, Host&, InstallerRunRequest request,
                                  bool progressDialog) override {
    requests.push_back(std::move(request));
    throughDialog.push_back(progressDialog);
    return result;
  }

  std::string registered;
  std::set<std::string> files;
  std::vector<std::string> browseAnswers;
  std::vector<std::string> browseTitles;
  std::string editedPackage;
  std::size_t editedShortcuts = 0;
  std::vector<InstallerRunRequest> requests;
  std::vector<bool> throughDialog;
  InstallerRunResult result{InstallerOutcome::kSuccess, "", false};
  mutable bool askedAllUsers = false;
  mutable std::string askedTitle;
};

class CurrentDialog : public ProgressDialogs {
 public:
  bool updateProgressDialog(std::string_view, bool, std::int64_t, std::int64_t,
                            std::int64_t) override {
    return false;
  }
  bool hasCurrentDialog() const override { return current; }
  bool progressWindowOpen() const override { return false; }
  void startInstallerProgress(std::function<void()> start) override { start(); }
  void endInstallerProgress() override {}
  bool current = true;
};

class RecordingFollowUp : public InstanceFollowUp {
 public:
  void afterApplyChanges(RunContext&, AppliedChange change) override { changes.push_back(change); }
  std::vector<AppliedChange> changes;
};

class NoControl : public ScriptControl {
 public:
  bool wizardActive() const override { return false; }
  void reportDialogResult(DialogResult) override {}
  void terminateScript(std::optional<int>) override {}
  std::string translate(std::size_t, std::string_view text, int) const override {
    return std::string(text);
  }
  Host& host() const override { return headless; }
  mutable HeadlessHost headless;
};

class ApplyChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dispatch.add(applyCommands());
    run.emplace<InstallerEnvironment>(
        InstallerEnvironment{&system, "C:\\tmp\\vek1\\setup.msi", ""});
    run.state<ProgressDialogsLink>().dialogs = &dialogs;
    run.state<InstanceFollowUpLink>().followUp = &followUp;
    set("DATADIR", "C:\\media\\data\\");
    set("TEMPDIR", "C:\\tmp\\");
    set("SUPPORTDIR", "C:\\tmp\\vek1\\");
    set("PRODUCTCODE", kProductCode);
    set("TITLE", "Norla");
    set("TARGETDIR", "C:\\\\Program Files\\Norla\\");
    set("MAINTENANCE", "FALSE");
    set("SILENT", "FALSE");
  }

  void set(std::string_view name, std::string_view value) { variables.SetValue(name, value); }
  std::string get(std::string_view name) { return GetVariable(variables, name); }

  void apply(std::vector<std::string> parameters, int buildMode = 1,
             const std::string& command = "Apply Changes") {
    ScriptSections sections = buildScript({{command, std::move(parameters)}}).sections();
    sections.buildMode = buildMode;
    script = CompiledScript(std::move(sections));
    HandlerContext context(script, run, control, 0);
    dispatch.find(command)->handler(context);
  }

  DispatchTable dispatch;
  CompiledScript script;
  RunContext run;
  TVariableManager& variables = run.variables();
  FakeSystem system;
  CurrentDialog dialogs;
  RecordingFollowUp followUp;
  NoControl control;
};

TEST_F(ApplyChangesTest, OutcomesReachTheResultVariableLastErrorAndTheFollowUp) {
  struct Case {
    InstallerOutcome outcome;
    std::string errorText;
    std::string result;
    std::string reboot;
    bool followedUp;
  };
  const Case cases[] = {
      {InstallerOutcome::kSuccess, "", "COMPLETE", "FALSE", true},
      {InstallerOutcome::kSuccessReboot, "", "REBOOT", "TRUE", true},
      {InstallerOutcome::kCancelled, "User cancelled installation", "CANCEL", "FALSE", false},
      {InstallerOutcome::kFailed, "Custom action failed", "ERROR", "FALSE", false},
  };
  for (const Case& c : cases) {
    set("LASTERROR", "before");
    set("REBOOTCOMPUTER", "FALSE");
    followUp.changes.clear();
    system.result = {c.outcome, c.errorText, false};
    apply({"progress", "$RESULT$", "TRUE", "FALSE"});
    EXPECT_EQ(get("RESULT"), c.result);
    EXPECT_EQ(get("LASTERROR"), c.errorText.empty() ? "before" : c.errorText) << c.result;
    EXPECT_EQ(get("REBOOTCOMPUTER"), c.reboot) << c.result;
    EXPECT_EQ(followUp.changes.size(), c.followedUp ? 1u : 0u) << c.result;
  }
}

TEST_F(ApplyChangesTest, TheRequestCarriesThePropertiesAndTheRunTakesThePendingList) {
  InstallerState& state = run.state<InstallerState>();
  state.setAndRecord("A1A", "TRUE");
  set("ALLUSERS", "TRUE");
  apply({"progress", "", "TRUE", "FALSE"});
  ASSERT_EQ(system.requests.size(), 1u);
  const InstallerRunRequest& request = system.requests[0];
  EXPECT_TRUE(system.throughDialog[0]);
  EXPECT_FALSE(request.patch);
  EXPECT_TRUE(request.install);
  EXPECT_FALSE(request.advertise);
  EXPECT_EQ(request.packagePath, "C:\\tmp\\vek1\\setup.msi");
  EXPECT_EQ(request.dialogDefinitionPath, "C:\\tmp\\vek1\\progress.dfm");
  EXPECT_EQ(request.installLocation, "C:\\Program Files\\Norla\\");
  EXPECT_EQ(request.sourceFolder, "C:\\media\\data\\");
  EXPECT_EQ(request.productCode, kProductCode);
  const std::vector<std::pair<std::string, std::string>> pending = {{"A1A", "TRUE"},
                                                                    {"MSINTEMP", "C:\\tmp\\"}};
  EXPECT_EQ(request.pending.entries(), pending);
  EXPECT_EQ(request.propertyRecord,
            (std::vector<std::string>{"A1A", "TRUE", "MSINTEMP", "C:\\tmp\\"}));
  EXPECT_TRUE(state.pending.empty());  // sent once
  EXPECT_EQ(state.record.texts().size(), 4u);
  EXPECT_TRUE(system.askedAllUsers);
  EXPECT_EQ(system.askedTitle, "Norla");
  EXPECT_TRUE(get("RESULT").empty());  // no result variable named
}

TEST_F(ApplyChangesTest, FlagsChooseInstallRemoveOrAdvertise) {
  struct Case {
    std::string install, remove;
    bool requestInstall, requestAdvertise;
    AppliedChange change;
  };
  const Case cases[] = {
      {"TRUE", "FALSE", true, false, AppliedChange::kInstall},
      {"-1", "TRUE", true, false, AppliedChange::kInstall},
      {"FALSE", "true", false, false, AppliedChange::kRemove},
      {"FALSE", "FALSE", false, true, AppliedChange::kAdvertise},
  };
  for (const Case& c : cases) {
    system.requests.clear();
    followUp.changes.clear();
    apply({"progress", "R", c.install, c.remove});
    ASSERT_EQ(system.requests.size(), 1u);
    EXPECT_EQ(system.requests[0].install, c.requestInstall) << c.install << c.remove;
    EXPECT_EQ(system.requests[0].advertise, c.requestAdvertise) << c.install << c.remove;
    ASSERT_EQ(followUp.changes.size(), 1u);
    EXPECT_EQ(followUp.changes[0], c.change);
  }
}

TEST_F(ApplyChangesTest, WithoutACurrentDialogTheLineFails) {
  dialogs.current = false;
  try {
    apply({"progress", "R", "TRUE", "FALSE"});
    FAIL() << "no error";
  } catch (const ScriptRuntimeError& error) {
    EXPECT_EQ(error.what(), std::string(kNoProgressDialogMessage));
  }
  EXPECT_TRUE(system.requests.empty());
}

TEST_F(ApplyChangesTest, ASelectedLanguageAddsTheProductLanguageAndTheLocalisedEdits) {
  set("LANGUAGE", "German");
  run.state<InstallerState>().shortcutEdits.push_back({"P2B_1", "A~1|A", "a"});
  apply({"progress", "R", "TRUE", "FALSE"});
  EXPECT_EQ(system.editedPackage, "C:\\tmp\\vek1\\setup.msi");
  EXPECT_EQ(system.editedShortcuts, 1u);
  const auto& pending = system.requests.at(0).pending.entries();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0], (std::pair<std::string, std::string>{"MSINTEMP", "C:\\tmp\\"}));
  EXPECT_EQ(pending[1], (std::pair<std::string, std::string>{"ProductLanguage", "1031"}));
  // ProductLanguage goes to the package only, never to the record.
  EXPECT_EQ(run.state<InstallerState>().record.texts(),
            (std::vector<std::string>{"MSINTEMP", "C:\\tmp\\"}));
}

TEST_F(ApplyChangesTest, MissingMediaInMaintenanceAskForTheSources) {
  set("MAINTENANCE", "TRUE");
  system.browseAnswers = {"D:\\wrong", "E:\\setup"};
  system.files.insert(std::string("E:\\setup\\data\\") + kProductCode);
  apply({"progress", "R", "TRUE", "FALSE"});
  EXPECT_EQ(system.browseTitles.size(), 2u);
  EXPECT_EQ(system.browseTitles[0],
            "Please locate your original setup sources to continue operation");
  EXPECT_EQ(get("DATADIR"), "E:\\setup\\data\\");
  EXPECT_EQ(system.requests.at(0).sourceFolder, "E:\\setup\\data\\");
  EXPECT_EQ(get("R"), "COMPLETE");
}

TEST_F(ApplyChangesTest, MissingMediaCancelledOrSilentEndWithCancelAndTheMessage) {
  set("MAINTENANCE", "TRUE");
  for (const char* silent : {"FALSE", "TRUE"}) {
    system.browseTitles.clear();
    set("SILENT", silent);
    apply({"progress", "R", "TRUE", "FALSE"});
    EXPECT_EQ(get("R"), "CANCEL");
    EXPECT_EQ(get("LASTERROR"),
              "Original setup sources required to complete operation, sources not found");
    EXPECT_EQ(system.browseTitles.size(), std::string(silent) == "TRUE" ? 0u : 1u);
  }
  EXPECT_TRUE(system.requests.empty());
}

TEST_F(ApplyChangesTest, MissingMediaAreNotAskedForWhereTheRunNeedsNone) {
  set("MAINTENANCE", "TRUE");
  set("SILENT", "TRUE");
  apply({"progress", "R", "FALSE", "TRUE"});  // removal
  EXPECT_EQ(get("R"), "COMPLETE");
  apply({"progress", "R", "TRUE", "FALSE"}, 2);  // web media
  EXPECT_EQ(get("R"), "COMPLETE");
  set("MAINTENANCE", "FALSE");
  apply({"R"}, 1, "Apply Patch");  // a patch always needs its media
  EXPECT_EQ(get("R"), "CANCEL");
  EXPECT_EQ(system.requests.size(), 2u);
}

TEST_F(ApplyChangesTest, ThePatchRunsBesideThePackageFromTheInstalledInstance) {
  system.registered = "\"C:\\cache\\{7B4D}\\setup.exe\" REMOVE=TRUE MODIFY=FALSE";
  system.files.insert(std::string("C:\\media\\data\\") + kProductCode);
  run.state<InstallerState>().setAndRecord("A1A", "TRUE");
  dialogs.current = false;  // a patch needs no progress dialog
  apply({"$PATCHED$"}, 1, "Apply Patch");
  ASSERT_EQ(system.requests.size(), 1u);
  const InstallerRunRequest& request = system.requests[0];
  EXPECT_FALSE(system.throughDialog[0]);
  EXPECT_TRUE(request.patch);
  EXPECT_EQ(request.packagePath, "C:\\tmp\\vek1\\setup.msp");
  EXPECT_EQ(request.patchSourceFolder, "C:\\cache\\{7B4D}\\");
  EXPECT_EQ(request.sourceFolder, "C:\\media\\data\\");
  EXPECT_TRUE(request.pending.empty());
  EXPECT_EQ(run.state<InstallerState>().pending.entries().size(), 2u);  // kept for Apply Changes
  EXPECT_EQ(get("PATCHED"), "COMPLETE");
  EXPECT_TRUE(followUp.changes.empty());
}

TEST_F(ApplyChangesTest, InstalledMediaModeFindsTheMediaInTheInstanceFolderOrTheDataFolder) {
  set("MAINTENANCE", "TRUE");
  set("SILENT", "TRUE");
  system.registered = "C:\\cache\\{7B4D}\\setup.exe";
  system.files.insert(std::string("C:\\media\\data\\") + kProductCode);
  apply({"R"}, 3, "Apply Patch");
  EXPECT_EQ(system.requests.at(0).patchSourceFolder, "C:\\media\\data\\");
  system.files.insert(std::string("C:\\cache\\{7B4D}\\") + kProductCode);
  apply({"R"}, 3, "Apply Patch");
  EXPECT_EQ(system.requests.at(1).patchSourceFolder, "C:\\cache\\{7B4D}\\");
}

TEST_F(ApplyChangesTest, ANewInstanceRegeneratesComponentsOnceAndItsCodesEveryTime) {
  InstallerState& state = run.state<InstallerState>();
  state.newInstance = true;
  set("REVISIONCODE", "{11111111-2222-3333-4444-555555555555}");
  system.result.packageRewritten = true;
  apply({"progress", "R", "TRUE", "FALSE"});
  apply({"progress", "R", "TRUE", "FALSE"});
  ASSERT_EQ(system.requests.size(), 2u);
  EXPECT_TRUE(system.requests[0].identity.regenerateComponentIds);
  EXPECT_FALSE(system.requests[1].identity.regenerateComponentIds);
  EXPECT_TRUE(system.requests[1].identity.newInstance);
  EXPECT_EQ(system.requests[1].identity.revisionCode, "{11111111-2222-3333-4444-555555555555}");
  EXPECT_EQ(state.rewrittenPackagePath, "C:\\tmp\\vek1\\setup.msi");
}

TEST(UninstallerFolderTest, TakesTheFolderOfTheQuotedProgram) {
  EXPECT_EQ(uninstallerFolder("\"C:\\cache\\{A}\\setup.exe\" REMOVE=TRUE MODIFY=FALSE"),
            "C:\\cache\\{A}\\");
  EXPECT_EQ(uninstallerFolder("C:\\x\\setup.exe"), "C:\\x\\");
  EXPECT_EQ(uninstallerFolder(""), "");
  EXPECT_EQ(uninstallerFolder("setup.exe"), "");
}

}  // namespace
}  // namespace brennic
