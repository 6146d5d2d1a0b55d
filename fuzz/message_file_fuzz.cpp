// Message files: any bytes load or fail cleanly; a failed load changes
// nothing, and message 0 is never replaced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localization/message_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brennic::MessageTable table;
  const brennic::LoadOutcome outcome =
      table.loadText(std::string_view(reinterpret_cast<const char*>(data), size), "German");
  if (table.text(0) != "") std::abort();
  if (!outcome) {
    for (int m = 0; m < brennic::kMessageCount; ++m) {
      if (table.text(m) != brennic::DefaultMessageText(m)) std::abort();
    }
  }
  return 0;
}
