#include "system/system_wiring.h"

#include "script/dispatch_table.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "system/program_commands.h"
#include "system/query_commands.h"
#include "system/sixty_four_bit_mode.h"
#include "system/system_text_commands.h"
#include "system/system_view.h"
#include "system/text_file.h"

namespace brennic {

void wireSystemCommands(DispatchTable& table, InterpreterServices& services) {
  table.add(systemQueryCommands());
  table.add(sixtyFourBitModeCommands());
  table.add(systemTextCommands());
  table.add(programCommands());
  services.reset64BitMode = [] { resetSixtyFourBitMode(); };
  services.is64BitMode = [] { return isSixtyFourBitModeOn(); };
  services.set64BitViews = [](bool on) { setSixtyFourBitViews(on); };
  services.exitScriptSteps.emplace_back([](RunContext& run) {
    if (OpenTextFile* file = run.find<OpenTextFile>()) file->close();
  });
}

}  // namespace brennic
