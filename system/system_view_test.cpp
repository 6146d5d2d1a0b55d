#include "system/system_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "system/command_test_support.h"
#include "system/query_commands.h"
#include "system/sixty_four_bit_mode.h"

namespace brennic {
namespace {

TEST(SixtyFourBitModeTest, SetCommandChoosesTheLastExactTrue) {
  struct Case {
    const char* win32;
    const char* ia64;
    const char* x64;
    const char* expected;
  };
  const Case cases[] = {
      {"FALSE", "TRUE", "TRUE", "x64"},        {"TRUE", "FALSE", "FALSE", "Win32"},
      {"TRUE", "TRUE", "FALSE", "ia64"},       {"true", "True", "-1", "previous"},
      {"FALSE", "FALSE", "FALSE", "previous"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseSixtyFourBitMode("previous", c.win32, c.ia64, c.x64), c.expected);
  }
}

TEST(SixtyFourBitModeTest, OnWheneverTheTextIsNotExactlyWin32) {
  resetSixtyFourBitMode();
  EXPECT_FALSE(isSixtyFourBitModeOn());
  setSixtyFourBitMode("x64");
  EXPECT_TRUE(isSixtyFourBitModeOn());
  setSixtyFourBitMode("win32");
  EXPECT_TRUE(isSixtyFourBitModeOn());
  resetSixtyFourBitMode();
  EXPECT_EQ(sixtyFourBitMode(), "Win32");
}

TEST(SixtyFourBitModeTest, SetCommandTakesItsParametersRaw) {
  resetSixtyFourBitMode();
  CommandRunner runner{sixtyFourBitModeCommands()};
  runner.variables.SetValue("YES", "TRUE");
  runner.run("Set 64 Bit Mode", {"$YES$", "FALSE", "FALSE"});
  EXPECT_EQ(sixtyFourBitMode(), "Win32");
  runner.run("Set 64 Bit Mode", {"FALSE", "TRUE", "TRUE"});
  EXPECT_EQ(sixtyFourBitMode(), "x64");
  runner.run("Set 64 Bit Mode", {"TRUE", "", ""});
  EXPECT_EQ(sixtyFourBitMode(), "Win32");
}

TEST(SystemViewTest, RulesPerPlatform) {
  const ViewPlatform native32{false, false};
  const ViewPlatform emulated32{false, true};
  const ViewPlatform engine64{true, false};

  // A 32-bit system: nothing is ever switched.
  EXPECT_EQ(registryViewFlagDuringCommand(native32, true), 0u);
  EXPECT_EQ(defaultRegistryViewFlag(native32), 0u);
  EXPECT_FALSE(turnsRedirectionOff(native32, true));
  EXPECT_FALSE(mapsPathsToThirtyTwoBitView(native32, false));

  // The 32-bit engine on 64-bit Windows asks the system.
  EXPECT_EQ(registryViewFlagDuringCommand(emulated32, true), kRegistryView64);
  EXPECT_EQ(registryViewFlagDuringCommand(emulated32, false), kRegistryView32);
  EXPECT_EQ(defaultRegistryViewFlag(emulated32), kRegistryView32);
  EXPECT_TRUE(turnsRedirectionOff(emulated32, true));
  EXPECT_FALSE(turnsRedirectionOff(emulated32, false));
  EXPECT_FALSE(mapsPathsToThirtyTwoBitView(emulated32, false));

  // The x86_64 engine sees what the 32-bit one would.
  EXPECT_EQ(registryViewFlagDuringCommand(engine64, true), kRegistryView64);
  EXPECT_EQ(registryViewFlagDuringCommand(engine64, false), kRegistryView32);
  EXPECT_EQ(defaultRegistryViewFlag(engine64), kRegistryView32);
  EXPECT_FALSE(turnsRedirectionOff(engine64, true));
  EXPECT_TRUE(mapsPathsToThirtyTwoBitView(engine64, false));
  EXPECT_FALSE(mapsPathsToThirtyTwoBitView(engine64, true));
}

// The engine's own reads of system values: the default view, and on 64-bit
// Windows the native view's counterpart when the default view lacks it.
TEST(SystemViewTest, OwnReadsTryTheDefaultViewThenTheNativeCounterpart) {
  auto reads = [](const ViewPlatform& platform) {
    std::vector<std::pair<std::uint32_t, std::string>> result;
    for (const ViewedRegistryValue& read :
         defaultViewReads(platform, "ProgramFilesDir", "ProgramFilesDir (x86)")) {
      result.emplace_back(read.viewFlag, std::string(read.name));
    }
    return result;
  };
  using Reads = std::vector<std::pair<std::uint32_t, std::string>>;
  const Reads onSixtyFourBitWindows = {{kRegistryView32, "ProgramFilesDir"},
                                       {kRegistryView64, "ProgramFilesDir (x86)"}};
  EXPECT_EQ(reads({false, false}), (Reads{{0u, "ProgramFilesDir"}}));
  EXPECT_EQ(reads({false, true}), onSixtyFourBitWindows);
  EXPECT_EQ(reads({true, false}), onSixtyFourBitWindows);
}

TEST(SystemViewTest, MapsTheSystemFolderLikeTheEmulationLayer) {
  const char* system = "C:\\windows\\system32";
  const char* wow = "C:\\windows\\syswow64";
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\Windows\\System32\\kernel32.dll", "C:\\windows\\syswow64\\kernel32.dll"},
      {"c:\\WINDOWS\\SYSTEM32", "C:\\windows\\syswow64"},
      {"C:\\Windows\\System32\\drivers\\etc\\hosts", "C:\\Windows\\System32\\drivers\\etc\\hosts"},
      {"C:\\Windows\\System32\\spool\\x", "C:\\Windows\\System32\\spool\\x"},
      {"C:\\Windows\\System32\\drivers\\x.sys", "C:\\windows\\syswow64\\drivers\\x.sys"},
      {"C:\\Windows\\System32x\\a", "C:\\Windows\\System32x\\a"},
      {"C:\\Windows\\Sysnative\\cmd.exe", "C:\\windows\\system32\\cmd.exe"},
      {"D:\\data\\file.txt", "D:\\data\\file.txt"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mapPathToThirtyTwoBitView(c.path, system, wow), c.expected) << c.path;
  }
  EXPECT_EQ(mapPathToThirtyTwoBitView("C:\\Windows\\System32\\a", system, ""),
            "C:\\Windows\\System32\\a");
}

}  // namespace
}  // namespace brennic
