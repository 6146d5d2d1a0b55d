// Feeds arbitrary bytes to the compiled-script reader, the PE image reader
// and the appended-script loader; a script that reads must write back to the
// same sections and survive a decompile/compile round trip.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/pe_image.h"
#include "script/compiled_script.h"
#include "tools/pack/script_source.h"

namespace {

void checkRoundTrips(const brennic::CompiledScript& script) {
  const std::string written = script.serialize();
  if (brennic::CompiledScript::parse(written).sections() != script.sections()) __builtin_trap();
  try {
    const std::string source = brennic::pack::decompileScript(script);
    if (brennic::pack::compileSource(source, "fuzz.src").serialize() != written) __builtin_trap();
  } catch (const std::invalid_argument&) {
    // Line-parallel sections of different length: not expressible as source.
  }
}

void exercise(const brennic::CompiledScript& script) {
  for (std::size_t line = 0; line < script.lineCount() && line < 8; ++line) {
    for (int k = 0; k < 4; ++k) {
      try {
        (void)script.parameter(line, k);
        (void)script.isDisabled(line);
        (void)script.mediaBlock(line);
      } catch (const brennic::ScriptIndexError&) {
      }
    }
  }
  (void)script.substituteCompilerVariables(script.sections().title);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)brennic::platform::readPeLayout(bytes);
  try {
    (void)brennic::loadAppendedScript(bytes);
  } catch (const brennic::ScriptFormatError&) {
  }
  try {
    const brennic::CompiledScript script = brennic::CompiledScript::parse(bytes);
    exercise(script);
    // A carriage return inside a line is read but cannot be written back.
    if (bytes.find('\r') == std::string_view::npos) checkRoundTrips(script);
  } catch (const brennic::ScriptFormatError&) {
  }
  return 0;
}
