// Text dialog definitions: any bytes read or fail with DialogFormatError,
// and what reads survives both writers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/dialog_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brennic::ui;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    fuzz::checkDefinition(readDialogText(bytes, "fuzz.dfm"));
  } catch (const DialogFormatError&) {
  }
  return 0;
}
