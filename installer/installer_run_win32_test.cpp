#include "installer/installer_run_win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/temp_path.h"
#include "script/host_win32.h"
#include "script/run_context.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr char kProductCode[] = "{5D3A1F00-0000-4000-8000-00000000C0DE}";

// A silent run whose installer call is the test's: the package is not there,
// so its edits fail silently as they do for any package that cannot be
// opened.
class InstallerRunTest : public ::testing::Test {
 protected:
  InstallerRunTest() { run_.variables().setRunSettings({true, {}}); }

  InstallerRunResult runWith(std::function<unsigned()> installer) {
    services_.installProduct = [installer](const std::string&, const std::string&) {
      return installer();
    };
    services_.publishProgress = [this](TVariableManager&, std::string_view text, std::int64_t,
                                       std::int64_t, std::int64_t) { shown_.emplace_back(text); };
    InstallerRunRequest request;
    const std::string temporary = platform::temporaryFolder();
    request.packagePath = temporary + "brennic-run-test\\setup.msi";
    request.sourceFolder = temporary + "brennic-run-test\\data\\";
    request.productCode = kProductCode;
    return RunInstaller(run_, host_, std::move(request), false, services_);
  }

  RunContext run_;
  Win32Host host_;
  InstallerRunServices services_;
  std::vector<std::string> shown_;  // written by the installer thread, read after its end
};

TEST_F(InstallerRunTest, InstallerResultsBecomeOutcomes) {
  struct Case {
    unsigned result;
    InstallerOutcome outcome;
  };
  const Case cases[] = {
      {0, InstallerOutcome::kSuccess},
      {3010, InstallerOutcome::kSuccessReboot},
      {1641, InstallerOutcome::kSuccessReboot},
      {1603, InstallerOutcome::kFailed},
  };
  for (const Case& c : cases) {
    const InstallerRunResult result = runWith([&] { return c.result; });
    EXPECT_EQ(result.outcome, c.outcome) << c.result;
    if (c.outcome == InstallerOutcome::kFailed) {
      ASSERT_FALSE(result.errorText.empty());
      EXPECT_NE(result.errorText.back(), '.');
    } else {
      EXPECT_EQ(result.errorText, "") << c.result;
    }
    EXPECT_EQ(GetVariable(run_.variables(), "ZETH_thFinished"), "TRUE");
    EXPECT_FALSE(platform::fileExists(platform::temporaryFolder() + kProductCode))
        << "the hand-off file outlived the run";
  }
}

TEST_F(InstallerRunTest, AnotherInstallationRunningIsRetriedUntilTheUserCancels) {
  int calls = 0;
  const InstallerRunResult result = runWith([&] {
    ++calls;
    SetVariable(run_.variables(), "ZETH_thCancelled", "TRUE", "Progress Dialog");
    return 1618u;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(result.outcome, InstallerOutcome::kCancelled);
  EXPECT_EQ(shown_.back(), "Windows Installer.");
}

}  // namespace
}  // namespace brennic
