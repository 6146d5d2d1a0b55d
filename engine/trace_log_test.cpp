#include "engine/trace_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace brennic {
namespace {

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TraceLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("trace_log_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(TraceLogTest, FirstWriteTruncatesThenAppendsUtf16WithCrLf) {
  const auto path = folder_ / "setup.log";
  std::ofstream(path) << "left over from an earlier run";
  TraceLog log;
  log.write("ignored while no path is set");
  log.setPath(path.string());
  log.write(TraceLine::kBrennicOpen);
  log.write("\xE9");  // a code page letter becomes one UTF-16 unit
  EXPECT_EQ(readBytes(path), std::string("<\0B\0r\0e\0n\0n\0i\0c\0>\0\r\0\n\0\xE9\0\r\0\n\0", 28));

  // A second log path keeps appending: only the process's first write truncates.
  const auto second = folder_ / "second.log";
  std::ofstream(second) << "kept";
  log.setPath(second.string());
  log.write("");
  EXPECT_EQ(readBytes(second), std::string("kept\r\0\n\0", 8));
}

TEST_F(TraceLogTest, UnwritablePathIsIgnored) {
  TraceLog log;
  log.setPath((folder_ / "missing" / "setup.log").string());
  log.write(TraceLine::kBrennicClose);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

TEST(TraceLine, StartupLinesKeepTheirIndentation) {
  EXPECT_EQ(traceLineText(TraceLine::kBrennicOpen), "<Brennic>");
  EXPECT_EQ(traceLineText(TraceLine::kStubSizeOpen), "    <StubSize>");
  EXPECT_EQ(traceLineText(TraceLine::kSetupSplashClose), "  </SetupSplash>");
  EXPECT_EQ(traceLineText(TraceLine::kCachedSupportDirClose), "  </CachedSupportDir>");
  EXPECT_EQ(traceLineText(TraceLine::kBrennicClose), "</Brennic>");
}

}  // namespace
}  // namespace brennic
