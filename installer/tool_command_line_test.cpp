#include "installer/tool_command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace brennic {
namespace {

TEST(ToolCommandLineTest, EveryArgumentStaysOneArgument) {
  struct Case {
    std::vector<std::string> arguments;
    std::string line;
  };
  const Case cases[] = {
      {{"/u", "Norla.Core,Version=1.0.0.0"}, "\"C:\\t.exe\" /u Norla.Core,Version=1.0.0.0"},
      {{"/u", "Norla Core,Version=1.0"}, "\"C:\\t.exe\" /u \"Norla Core,Version=1.0\""},
      {{"a\" /x \"b"}, "\"C:\\t.exe\" \"a\\\" /x \\\"b\""},
      {{"C:\\dir with space\\"}, "\"C:\\t.exe\" \"C:\\dir with space\\\\\""},
      {{"x\\\"y"}, "\"C:\\t.exe\" \"x\\\\\\\"y\""},
      {{""}, "\"C:\\t.exe\" \"\""},
      {{}, "\"C:\\t.exe\""},
  };
  for (const Case& c : cases) EXPECT_EQ(toolCommandLine("C:\\t.exe", c.arguments), c.line);
}

}  // namespace
}  // namespace brennic
