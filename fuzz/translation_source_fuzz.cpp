// Translation sources: any bytes parse or fail with a source error, and what
// parses is written as tables of one line per row.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/pack/script_source.h"
#include "tools/pack/translations_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  brennic::pack::TranslationSource source;
  try {
    source = brennic::pack::parseTranslationSource(text, "fuzz.trs");
  } catch (const brennic::pack::SourceError&) {
    return 0;
  }
  for (const auto& [name, contents] : brennic::pack::translationFiles(source)) {
    if (name.rfind("shared.", 0) == 0) continue;
    const auto lines = static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n'));
    if (lines != source.rows.size()) std::abort();
  }
  return 0;
}
