#include "installer/command_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace brennic {
namespace {

CommandLineRequest baseRequest() {
  CommandLineRequest request;
  request.installLocation = "C:\\Program Files\\Norla\\";
  request.sourceFolder = "C:\\setup\\data\\";
  request.packageFolder = "C:\\TEMP\\vek1\\";
  request.mediaPackagePath = "\\setup\\";
  request.patchSourceFolder = "D:\\cache\\";
  return request;
}

const std::string kArp =
    "ARPSYSTEMCOMPONENT=1 ARPNOREMOVE=1 ARPNOMODIFY=1 ARPNOREPAIR=1 "
    "ARPINSTALLLOCATION=\"C:\\Program Files\\Norla\\\" ";
const std::string kSources =
    "SRCDIR=C:\\setup\\data\\ SOURCELIST=C:\\setup\\data\\;C:\\TEMP\\vek1\\ "
    "MEDIAPACKAGEPATH=\\setup\\ REBOOT=R ";

TEST(CommandLineTest, PrefixAndItemsPerCase) {
  struct Case {
    std::string what;
    std::function<void(CommandLineRequest&)> adjust;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"first install", [](CommandLineRequest&) {},
       "ADDLOCAL=ALL ALLUSERS=\"\" " + kArp + kSources},
      {"all users, no rollback, no restart manager",
       [](CommandLineRequest& r) {
         r.allUsers = r.disableRollback = r.disableRestartManager = true;
       },
       "ADDLOCAL=ALL ALLUSERS=1 DISABLEROLLBACK=1 MSIRESTARTMANAGERCONTROL=Disable " + kArp +
           kSources},
      {"installed: reinstall", [](CommandLineRequest& r) { r.productInstalled = true; },
       "REINSTALL=ALL REINSTALLMODE=vomus ALLUSERS=\"\" " + kArp + kSources},
      {"installed and only advertised",
       [](CommandLineRequest& r) { r.productInstalled = r.advertisedMarker = true; },
       "ADDLOCAL=ALL ADVERTISE=\"\" ALLUSERS=\"\" " + kArp + kSources},
      {"advertise", [](CommandLineRequest& r) { r.kind = InstallerRunKind::kAdvertise; },
       "ADVERTISE=ALL ALLUSERS=\"\" " + kArp + kSources},
      {"advertise when installed",
       [](CommandLineRequest& r) {
         r.kind = InstallerRunKind::kAdvertise;
         r.productInstalled = r.advertisedMarker = true;
       },
       "REINSTALL=ALL REINSTALLMODE=vomus ALLUSERS=\"\" " + kArp + kSources},
      {"remove", [](CommandLineRequest& r) { r.kind = InstallerRunKind::kRemove; },
       "REMOVE=ALL ALLUSERS=\"\" " + kSources},
      {"patch",
       [](CommandLineRequest& r) {
         r.kind = InstallerRunKind::kPatch;
         r.allUsers = true;
       },
       "ADDLOCAL=ALL ALLUSERS=1 SRCDIR=D:\\cache\\ SRCDIREX=D:\\cache\\ "},
      {"source needs quotes",
       [](CommandLineRequest& r) {
         r.kind = InstallerRunKind::kRemove;
         r.sourceNeedsQuotes = true;
         r.sourceFolder = "C:\\my setup\\data\\";
       },
       "REMOVE=ALL ALLUSERS=\"\" SRCDIR=\"C:\\my setup\\data\\\" "
       "SOURCELIST=\"C:\\my setup\\data\\;C:\\TEMP\\vek1\\\" MEDIAPACKAGEPATH=\"\\setup\\\" "
       "REBOOT=R "},
      {"package folder needs quotes",
       [](CommandLineRequest& r) {
         r.kind = InstallerRunKind::kRemove;
         r.packageFolderNeedsQuotes = true;
       },
       "REMOVE=ALL ALLUSERS=\"\" SRCDIR=C:\\setup\\data\\ "
       "SOURCELIST=\"C:\\setup\\data\\;C:\\TEMP\\vek1\\\" MEDIAPACKAGEPATH=\\setup\\ REBOOT=R "},
      {"secret properties come last, their quotes doubled",
       [](CommandLineRequest& r) {
         r.secretProperties = {{"P4D_7", "pa ss\"word"}, {"P5E_7", ""}};
       },
       "ADDLOCAL=ALL ALLUSERS=\"\" " + kArp + kSources + "P4D_7=\"pa ss\"\"word\" P5E_7=\"\" "},
      {"patch source needs quotes",
       [](CommandLineRequest& r) {
         r.kind = InstallerRunKind::kPatch;
         r.sourceNeedsQuotes = true;
       },
       "ADDLOCAL=ALL ALLUSERS=\"\" SRCDIR=\"D:\\cache\\\" SRCDIREX=\"D:\\cache\\\" "},
  };
  for (const Case& c : cases) {
    CommandLineRequest request = baseRequest();
    c.adjust(request);
    EXPECT_EQ(installerCommandLine(request), c.expected) << c.what;
  }
}

TEST(CommandLineTest, MediaPackagePathIsTheParentWithoutItsDrive) {
  struct Case {
    std::string source;
    std::string path;
  };
  const Case cases[] = {
      {"C:\\setup\\data\\", "\\setup\\"},
      {"C:\\setup\\data", "\\setup\\"},
      {"C:\\data\\", "\\"},
      {"\\\\server\\share\\setup\\data\\", "\\setup\\"},
      {"\\\\server\\share\\data\\", "\\"},
      {"data\\", "\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(mediaPackagePath(c.source), c.path) << c.source;
}

TEST(CommandLineTest, ResultCodesAndErrorTexts) {
  EXPECT_EQ(outcomeOfResult(0), InstallerOutcome::kSuccess);
  EXPECT_EQ(outcomeOfResult(1641), InstallerOutcome::kSuccessReboot);
  EXPECT_EQ(outcomeOfResult(3010), InstallerOutcome::kSuccessReboot);
  EXPECT_EQ(outcomeOfResult(1618), InstallerOutcome::kFailed);
  EXPECT_EQ(outcomeOfResult(1603), InstallerOutcome::kFailed);

  EXPECT_EQ(trimmedSystemMessage("Fatal error during installation.\r\n"),
            "Fatal error during installation");
  EXPECT_EQ(trimmedSystemMessage("Done... \r\n"), "Done");
  EXPECT_EQ(trimmedSystemMessage("\r\n"), "");

  EXPECT_EQ(finalErrorText("Disk full", "ignored", "General setup failure"), "Disk full");
  EXPECT_EQ(finalErrorText("", "Error 1722.", "General setup failure"), "Error 1722");
  EXPECT_EQ(finalErrorText("", "v1.2 failed.", "General setup failure"), "v1.2 failed.");
  EXPECT_EQ(finalErrorText("", "", "General setup failure"), "General setup failure");
}

}  // namespace
}  // namespace brennic
