// Systems without a Windows locale database know no language.
#include "localization/language_table.h"

namespace brennic {

const LocaleSource& systemLocale() {
  static const LocaleSource source{
      [](bool, bool) { return 0; },
      [](int) { return std::string(); },
  };
  return source;
}

}  // namespace brennic
