#include "engine/command_line.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(CommandLine, SwitchesMatchWholeNameInAnyCase) {
  struct Case {
    std::vector<std::string> arguments;
    bool silent;
    bool noSplash;
  };
  const Case cases[] = {
      {{"/S"}, true, false},
      {{"-qn"}, true, false},
      {{"/QN"}, true, false},
      {{"/silent"}, false, false},
      {{"/s="}, false, false},
      {{"s"}, false, false},
      {{"/"}, false, false},
      {{"-UpdateSetup"}, false, true},
      {{"/update"}, false, true},
      {{"/updates"}, false, false},
      {{"/x", "-s", "/update"}, true, true},
  };
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments, "");
    EXPECT_EQ(line.silent, c.silent) << c.arguments.front();
    EXPECT_EQ(line.noSplash, c.noSplash) << c.arguments.front();
    EXPECT_EQ(line.showsSplash(), !c.silent && !c.noSplash) << c.arguments.front();
  }
}

TEST(CommandLine, PathOptionsAreLowerCasedAndFirstMatchWins) {
  const CommandLine line = parseCommandLine(
      {"/L=C:\\Logs\\Setup.log", "-l=c:\\second.log", "-p=D:\\Sources", "-g=C:\\NotDeployment",
       "/M=E:\\Sfx\\Setup.EXE", "/g=\\\\Server\\Share", "/P=ignored"},
      "");
  EXPECT_EQ(line.logPath, "c:\\logs\\setup.log");
  EXPECT_EQ(line.sourcesFolder, "d:\\sources");
  EXPECT_EQ(line.selfExtractorPath, "e:\\sfx\\setup.exe");
  EXPECT_EQ(line.deploymentPath, "\\\\server\\share");

  // "-g=" is no spelling of the deployment option; "-l=" before "/l=" wins.
  const CommandLine other = parseCommandLine({"-g=C:\\x", "-L=A.log", "/l=B.log"}, "");
  EXPECT_EQ(other.deploymentPath, "");
  EXPECT_EQ(other.logPath, "a.log");
}

TEST(CommandLine, OverridesUpperCaseTheNameOnly) {
  const CommandLine line =
      parseCommandLine({"TargetDir=C:\\Program Files\\App", "/s", "-x=1", "a=b=C", "plain"}, "");
  ASSERT_EQ(line.overrides.size(), 2u);
  EXPECT_EQ(line.overrides[0].first, "TARGETDIR");
  EXPECT_EQ(line.overrides[0].second, "C:\\Program Files\\App");
  EXPECT_EQ(line.overrides[1].first, "A");
  EXPECT_EQ(line.overrides[1].second, "b=C");
}

TEST(CommandLine, CommandTextDropsTheProgramName) {
  const struct {
    std::string_view raw;
    std::string_view text;
  } cases[] = {
      {"\"C:\\Setup Dir\\setup.exe\"  /s", " /s"},
      {"\"C:\\setup.exe\" /s A=1", "/s A=1"},
      {"\"C:\\setup.exe\"", ""},
      {"\"C:\\setup.exe", ""},
      {"setup.exe /s", "/s"},
      {"setup.exe", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(commandTextOf(c.raw), c.text) << c.raw;
    EXPECT_EQ(parseCommandLine({}, c.raw).commandText, c.text) << c.raw;
  }
}

}  // namespace
}  // namespace brennic
