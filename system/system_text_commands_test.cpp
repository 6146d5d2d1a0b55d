#include "system/system_text_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "system/command_test_support.h"

namespace brennic {
namespace {

TEST(SystemTextCommandsTest, EnvironmentAndTemporaryFile) {
  CommandRunner runner(systemTextCommands());
#ifdef _WIN32
  ::_putenv_s("BRENNIC_TEST_VALUE", "42");
#else
  ::setenv("BRENNIC_TEST_VALUE", "42", 1);
#endif
  runner.variables.SetValue("WHICH", "BRENNIC_TEST_VALUE");
  runner.run("Get Environment", {"$WHICH$", "$OUT$"});
  EXPECT_EQ(runner.get("OUT"), "42");
  runner.run("Get Environment", {"BRENNIC_UNDEFINED_NAME", "OUT"});
  EXPECT_EQ(runner.get("OUT"), "%BRENNIC_UNDEFINED_NAME%");
  runner.run("Get Environment", {"", "OUT"});
  EXPECT_NE(runner.get("OUT").find("BRENNIC_TEST_VALUE=42"), std::string::npos);

  const auto folder = std::filesystem::temp_directory_path();
  runner.variables.SetValue("TEMPDIR", folder.string() + "/");
  runner.run("Get Temporary File", {"$TMP$"});
  const std::filesystem::path created = runner.get("TMP");
  EXPECT_EQ(created.filename().string().substr(0, 3), "vek");
  EXPECT_TRUE(std::filesystem::exists(created));
  std::filesystem::remove(created);
}

}  // namespace
}  // namespace brennic
