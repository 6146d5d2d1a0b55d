#include "installer/property_names.h"

namespace brennic {

std::string activationPropertyName(std::string_view header) { return "A" + std::string(header); }

std::string valuePropertyName(std::string_view header, int slot) {
  return "P" + std::string(header) + "_" + std::to_string(slot);
}

std::string lookUpCommandHeader(const IndexedTextList& headers, std::size_t lineIndex) {
  const auto found = headers.findLast(std::to_string(lineIndex));
  if (!found || *found == 0) return {};
  return headers[*found - 1];
}

}  // namespace brennic
