#include "system/system_wiring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "script/dispatch_table.h"
#include "script/host.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "system/sixty_four_bit_mode.h"
#include "system/text_file.h"

namespace brennic {
namespace {

std::string modeSeen;

void recordMode(HandlerContext&) { modeSeen = sixtyFourBitMode(); }

TEST(SystemWiringTest, RunsResetTheModeAndEndsCloseTheOpenTextFile) {
  const auto file = std::filesystem::temp_directory_path() / "brennic_wiring_lines.txt";
  std::ofstream(file) << "one\ntwo\n";
  RunContext run;
  OpenTextFile& open = run.state<OpenTextFile>();
  ASSERT_EQ(open.read("lines", file.string(), false).text, "one");
  setSixtyFourBitMode("x64");

  DispatchTable dispatch;
  InterpreterServices services;
  services.fileExists = [](const std::string&) { return true; };
  wireSystemCommands(dispatch, services);
  constexpr CommandEntry probe[] = {{"Record Mode", recordMode}};
  dispatch.add(probe);

  const CompiledScript script =
      buildScript({{"Record Mode", {}}, {"Set 64 Bit Mode", {"FALSE", "TRUE", "FALSE"}}});
  HeadlessHost host;
  const RunResult result =
      RunScript(script, run, dispatch, host, services, "C:\\support\\setup.msi");
  EXPECT_EQ(result.outcome, RunOutcome::kCompleted);
  EXPECT_EQ(modeSeen, "Win32");
  EXPECT_EQ(sixtyFourBitMode(), "ia64");
  // The script's end closed the file: the next read starts at its first line.
  EXPECT_EQ(open.read("lines", file.string(), false).text, "one");

  open.close();
  resetSixtyFourBitMode();
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace brennic
