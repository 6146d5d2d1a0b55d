#include "installer/installer_messages.h"

#include <gtest/gtest.h>

#include "installer/command_line.h"
#include "installer/run_log_header.h"
#include "localization/message_table.h"

namespace brennic {
namespace {

std::string english(int number) { return std::string(DefaultMessageText(number)); }

TEST(InstallerMessagesTest, BoxesAnswersAndRememberedErrorsPerKind) {
  struct Case {
    unsigned type;
    bool box;
    std::string boxText;
    unsigned style;
    int answer;
    bool remembered;
  };
  const Case cases[] = {
      {0x00000000 | 0x0, true, "Fatal Error\r\rdisk broke", 0x10, 0, true},
      {0x01000000 | 0x5, true, "Error\r\rdisk broke", 0x15, 1, true},  // retry/cancel buttons
      {0x02000000 | 0x1, true, "Warning\r\rdisk broke", 0x31, 1, false},
      {0x03000000 | 0x4, true, "disk broke", 0x24, 1, false},
      {0x04000000, false, "", 0, 1, false},
      {0x05000000, false, "", 0, 0, false},  // files in use: filtered, answered 0
      {0x06000000, false, "", 0, 0, false},
      {0x07000000, true, "Out of Disk Space\r\rdisk broke", 0x10, 1, false},
      {0x0B000000, false, "", 0, 1, false},
      {0x0E000000, false, "", 0, 1, false},
      {0x0F000000, false, "", 0, 0, false},
  };
  for (const Case& c : cases) {
    InstallerProgress progress;
    const InstallerMessageReaction reaction =
        reactToInstallerMessage(c.type, "disk broke", progress, english);
    EXPECT_EQ(reaction.showBox, c.box) << std::hex << c.type;
    EXPECT_EQ(reaction.boxText, c.boxText) << std::hex << c.type;
    EXPECT_EQ(reaction.boxStyle, c.style) << std::hex << c.type;
    EXPECT_EQ(reaction.answer, c.answer) << std::hex << c.type;
    EXPECT_EQ(reaction.rememberAsError, c.remembered) << std::hex << c.type;
  }
}

TEST(InstallerMessagesTest, ActionAndProgressMessagesMoveTheProgress) {
  InstallerProgress progress;
  progress.reset();
  reactToInstallerMessage(0x0A000000, "1: 0 2: 200 3: 0", progress, english);
  reactToInstallerMessage(0x08000000, "InstallFiles. Copying new files", progress, english);
  EXPECT_EQ(progress.text(), "Copying new files");
  reactToInstallerMessage(0x0A000000, "1: 1 2: 25 3: 1", progress, english);
  reactToInstallerMessage(0x09000000, "app.txt", progress, english);
  reactToInstallerMessage(0x0A000000, "1: 2 2: 10", progress, english);
  EXPECT_EQ(progress.text(), "app.txt");
  EXPECT_EQ(progress.maximum(), 200);
  EXPECT_EQ(progress.position(), 35);
}

TEST(InstallerMessagesTest, RetryRepeatsWhileAnotherInstallationRunsUntilCancelled) {
  struct Case {
    std::vector<unsigned> results;
    int cancelAfterWaits;  // -1: never
    unsigned last;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{0}, -1, 0, {}},
      {{1618, 1618, 1618, 1618, 1603},
       -1,
       1603,
       {"Windows Installer.", "Windows Installer..", "Windows Installer...", "Windows Installer."}},
      {{1618, 1618, 1618}, 2, 1618, {"Windows Installer.", "Windows Installer.."}},
  };
  for (const Case& c : cases) {
    std::size_t call = 0;
    int waits = 0;
    std::vector<std::string> shown;
    const unsigned last =
        retryWhileAnotherInstallRuns([&] { return c.results.at(call++); },
                                     [&](const std::string& text) { shown.push_back(text); },
                                     [&] { return ++waits == c.cancelAfterWaits; });
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(RunLogHeaderTest, BlocksInOrderWithSecretsMasked) {
  InstallerRunRequest request;
  request.windowCaption = "Norla - Brennic Wizard";
  request.startedAt = "01.02.2024 10:11:12";
  request.variables = {{"TITLE", "Norla"}, {"PASSWORD", "s3cret"}};
  request.propertyRecord = {"A1A", "TRUE", "P1A_7", "s3cret"};
  request.secretNames = {"P1A_7"};
  request.packagePath = "C:\\tmp\\vek1\\setup.msi";
  request.productCode = "{A}";
  const std::vector<std::string> lines =
      runLogHeaderLines(request, {"C:\\setup\\data\\", "\\setup\\", "C:\\tmp\\vek1\\"});
  const std::vector<std::string> expected = {
      "=== Norla - Brennic Wizard: Applying Changes @01.02.2024 10:11:12 ===",
      "",
      "*** Variables ***",
      "TITLE,Norla,PASSWORD,********",
      "",
      "*** Properties ***",
      "A1A,TRUE,P1A_7,********",
      "",
      "*** MSI Database ***",
      "C:\\tmp\\vek1\\setup.msi",
      "",
      "*** GUID ***",
      "{A}",
      "",
      "*** Data Directory ***",
      "C:\\setup\\data\\",
      "",
      "*** Media Directory ***",
      "\\setup\\",
      "",
      "*** MSI Directory ***",
      "C:\\tmp\\vek1\\",
      "",
      ""};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace brennic
