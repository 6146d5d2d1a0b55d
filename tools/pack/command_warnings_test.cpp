#include "tools/pack/command_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brennic::pack {
namespace {

TEST(CommandWarnings, OnePerNameTheEnginePassesOver) {
  const char* source =
      "[plugins]\n"
      "Zip Helper\n"
      "\n"
      "[script]\n"
      "Set Variable | A | 1\n"       // 5: runs
      "Code Folding Region | x\n"    // 6: no command at all
      "- Reboot Computer\n"          // 7: disabled, passed over by design
      "Check Process | a | b | c\n"  // 8: not implemented yet
      "If | A | 0 | 1 | FALSE\n"     // 9: the interpreter's own
      "zip helper | x\n"             // 10: a plug-in command
      "Check Process | d | e | f\n"  // 11: named once already
      "End\n"
      "Reboot Computer\n"           // 13: not implemented yet
      "Code Folding Region | y\n";  // 14: named once already
  const std::vector<std::string> expected = {
      "s.src:6: warning: \"Code Folding Region\" is no command this engine knows; it passes "
      "such lines over",
      "s.src:8: warning: this engine does not implement \"Check Process\" yet; it passes such "
      "lines over",
      "s.src:10: warning: this engine runs no plug-in commands yet (\"zip helper\"); it passes "
      "such lines over",
      "s.src:13: warning: this engine does not implement \"Reboot Computer\" yet; it passes "
      "such lines over",
  };
  EXPECT_EQ(passedOverCommandWarnings(compileSourceWithLines(source, "s.src"), "s.src"), expected);
}

}  // namespace
}  // namespace brennic::pack
