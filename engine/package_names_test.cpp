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
    std::string expected;
  } cases[] = {
      {{}, "T:\\vek1"},
      {{"T:\\vek1", "T:\\vek2"}, "T:\\vek3"},
      {{"T:\\vek2"}, "T:\\vek1"},
      {{"T:\\vek1", "T:\\vek3"}, "T:\\vek2"},
  };
  for (const auto& c : cases) {
    std::set<std::string> existing = c.taken;
    const auto tryCreate = [&](const std::string& path) {
      return existing.insert(path).second ? FolderClaim::kCreated : FolderClaim::kTaken;
    };
    EXPECT_EQ(claimSupportFolder("T:\\", tryCreate), c.expected);
    // The next run beside it takes the next free number.
    EXPECT_NE(claimSupportFolder("T:\\", tryCreate), c.expected);
  }
  EXPECT_EQ(claimSupportFolder(
                "T:\\", [](const std::string&) { return FolderClaim::kTaken; }, 5),
            std::nullopt);
  EXPECT_EQ(claimSupportFolder("T:\\", [](const std::string&) { return FolderClaim::kFailed; }),
            std::nullopt);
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
