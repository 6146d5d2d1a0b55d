// Comma text: whatever is read must survive writing and reading back, and any
// list (here the input split at 0xFF bytes) must survive writing and reading.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "script/comma_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> read = brennic::readCommaText(input);
  if (brennic::readCommaText(brennic::writeCommaText(read)) != read) std::abort();

  std::vector<std::string> list;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos <= input.size(); ++pos) {
    if (pos == input.size() || input[pos] == '\xFF') {
      list.emplace_back(input.substr(start, pos - start));
      start = pos + 1;
    }
  }
  if (brennic::readCommaText(brennic::writeCommaText(list)) != list) std::abort();
  return 0;
}
