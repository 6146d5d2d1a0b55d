// Systems without a Windows locale database know no language.
#include "localization/language_table.h"
#include "localization/system_path.h"

namespace brennic {

const LocaleSource& systemLocale() {
  static const LocaleSource source{
      [](bool, bool) { return 0; },
      [](int) { return std::string(); },
  };
  return source;
}

std::filesystem::path systemTextPath(std::string_view text) { return std::filesystem::path(text); }

}  // namespace brennic
