#include "engine/package_names.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/window_placement.h"

namespace brennic {
namespace {

TEST(PackageNames, EngineFolderAndStem) {
  const struct {
    std::string_view path, folder, stem;
  } cases[] = {
      {"C:\\Setup\\setup.exe", "C:\\Setup\\", "setup"},
      {"C:\\a.b\\My.Product.exe", "C:\\a.b\\", "My.Product"},
      {"C:\\x\\twice.exe.exe", "C:\\x\\", "twice.exe"},
      {"C:\\x\\noext", "C:\\x\\", "noext"},
      {"setup.exe", "", "setup"},
  };
  for (const auto& c : cases) {
    const EngineLocation location = engineLocationOf(c.path);
    EXPECT_EQ(location.folder, c.folder) << c.path;
    EXPECT_EQ(location.stem, c.stem) << c.path;
  }
}

TEST(PackageNames, SupportFolderTakesSmallestFreeNumber) {
  const struct {
    std::set<std::string> taken;
    unsigned expected;
  } cases[] = {
      {{}, 1},
      {{"T:\\vek1", "T:\\vek2"}, 3},
      {{"T:\\vek2"}, 1},
      {{"T:\\vek1", "T:\\vek3"}, 2},
  };
  for (const auto& c : cases) {
    const auto isTaken = [&](const std::string& path) { return c.taken.count(path) != 0; };
    EXPECT_EQ(nextSupportFolderNumber("T:\\", isTaken), c.expected);
  }
  EXPECT_EQ(nextSupportFolderNumber(
                "T:\\", [](const std::string&) { return true; }, 5),
            0u);
}

TEST(WindowPlacement, PreparingWindowFollowsTheSplash) {
  const ScreenSize screen{1024, 768};
  // No splash: centred.
  EXPECT_EQ(preparingWindowRect(screen, std::nullopt, 375, 118), (WindowRect{324, 325, 375, 118}));
  // A centred splash: right of its middle, below it.
  const WindowRect splash = centredOnScreen(screen, 400, 300);
  EXPECT_EQ(splash, (WindowRect{312, 234, 400, 300}));
  EXPECT_EQ(preparingWindowRect(screen, splash, 375, 118), (WindowRect{562, 559, 375, 118}));
  // A splash near the bottom right keeps it inside the bottom and right margins.
  const WindowRect corner{600, 400, 400, 300};
  EXPECT_EQ(preparingWindowRect(screen, corner, 375, 118),
            (WindowRect{1024 - 375 - 25, 768 - 118 - 45, 375, 118}));
}

}  // namespace
}  // namespace brennic
