// The pure text algorithms of the variable and text commands and version
// texts: any input must give a result without a crash, and the splits must
// give back their source.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "script/commands/mathematics.h"
#include "script/commands/text_functions.h"
#include "script/integer_text.h"
#include "script/path_text.h"
#include "system/version_text.h"

namespace {

// Fields separated by NUL bytes; missing fields are empty.
std::string_view field(std::string_view& rest) {
  const std::size_t end = rest.find('\0');
  const std::string_view value = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return value;
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int selector = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string_view a = field(rest);
  const std::string_view b = field(rest);
  const std::string_view c = field(rest);
  using namespace brennic;

  const int mode = selector % 5;
  const bool trim = (selector & 0x08) != 0;
  const bool ignoreCase = (selector & 0x10) != 0;
  const ParseStringResult parsed = parseString(a, b, mode, trim, ignoreCase);
  if (!trim) {
    if (mode == 0 || mode == 1) {
      const std::size_t gap = parsed.left.size() + parsed.right.size() == a.size() ? 0 : b.size();
      check(parsed.left.size() + gap + parsed.right.size() == a.size());
    }
    if (mode == 2) check(parsed.left + parsed.right == a);
  }

  const std::string replaced = replaceText(a, b, c, ignoreCase, (selector & 0x20) != 0);
  if (b.empty() || (b == c && !ignoreCase)) check(replaced == a);

  for (int code = -1; code <= 7; ++code) (void)extractPath(a, code);
  check(collapseDoubledBackslashes(a).size() <= a.size() + 1);
  check(collapseDoubledBackslashes(a, LeadingPair::kCollapse).size() <= a.size());

  RandomGeneratorState generator;
  (void)computeMathematics(a, b, c, generator);
  (void)parseInteger64(a);
  (void)parseInteger32(a);
  if (const auto version = parseVersionText(a)) (void)formatVersion(*version);
  return 0;
}
