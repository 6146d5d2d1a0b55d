#include "installer/property_names.h"

namespace brennic {

// Built with append: GCC 12 at -O3 misreads "A" + text as an overlapping copy.
std::string activationPropertyName(std::string_view header) {
  std::string name = "A";
  name.append(header);
  return name;
}

std::string valuePropertyName(std::string_view header, int slot) {
  std::string name = "P";
  name.append(header).append("_").append(std::to_string(slot));
  return name;
}

std::string lookUpCommandHeader(const IndexedTextList& headers, std::size_t lineIndex) {
  const auto found = headers.findLast(std::to_string(lineIndex));
  if (!found || *found == 0) return {};
  return headers[*found - 1];
}

}  // namespace brennic
