#include "installer/shortcut_name.h"

namespace brennic {

std::string shortcutFileName(std::string_view name) {
  std::string_view shortForm = name.substr(0, 6);
  const std::size_t first = shortForm.find_first_not_of(' ');
  shortForm = first == std::string_view::npos
                  ? std::string_view()
                  : shortForm.substr(first, shortForm.find_last_not_of(' ') - first + 1);
  return std::string(shortForm) + "~1|" + std::string(name);
}

}  // namespace brennic
