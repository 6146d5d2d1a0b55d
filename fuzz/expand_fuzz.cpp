// Expansion against a direct model of the scan: the text is rewritten in
// place, and regions (start, end, name) record which variable produced which
// span, so a reference is skipped while its opening "$" lies in a region of
// its own name. The model is quadratic; the harness keeps inputs small.
//
// Input: "NAME=VALUE" lines, a NUL byte, then the text to expand.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/text_case.h"
#include "script/variable_store.h"

namespace {

constexpr std::size_t kMaxVariables = 16;
constexpr std::size_t kMaxValue = 64;
constexpr std::size_t kMaxText = 512;
constexpr std::size_t kLimit = 4096;

struct Region {
  std::size_t start;
  std::size_t end;
  std::string name;
};

std::string modelExpand(const std::map<std::string, std::string>& vars, std::string text,
                        bool quoted) {
  if (text.find('$') == std::string::npos) return text;
  std::vector<Region> regions;
  std::size_t inserted = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t a = text.find('$', from);
    if (a == std::string::npos) return text;
    const std::size_t b = text.find('$', a + 1);
    if (b == std::string::npos) return text;
    const std::string name = text.substr(a + 1, b - a - 1);
    std::erase_if(regions, [&](const Region& r) { return r.end <= a; });
    bool active = false;
    for (const Region& r : regions)
      active = active || (r.start <= a && brennic::equalsIgnoringAsciiCase(r.name, name));
    std::optional<std::string> value;
    if (!active) {
      auto it = vars.find(brennic::upperAscii(name));
      if (it != vars.end() && !name.empty()) value = quoted ? '"' + it->second + '"' : it->second;
    }
    if (!value) {
      from = b;
      continue;
    }
    if (inserted + value->size() > kLimit) return text;
    inserted += value->size();
    for (Region& r : regions) {
      if (b < r.end) {
        r.end = r.end - (b - a + 1) + value->size();
      } else {
        r.end = a;  // the reference ran past this region: the value is not part of it
      }
    }
    text.replace(a, b - a + 1, *value);
    regions.push_back({a, a + value->size(), name});
    from = a;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  if (split == std::string_view::npos) return 0;
  const std::string_view definitions = input.substr(0, split);
  const std::string text(input.substr(split + 1));
  if (text.size() > kMaxText) return 0;

  brennic::TVariableManager store;
  store.setExpansionLimit(kLimit);
  std::map<std::string, std::string> model;
  std::size_t start = 0;
  while (start <= definitions.size() && model.size() < kMaxVariables) {
    std::size_t end = definitions.find('\n', start);
    if (end == std::string_view::npos) end = definitions.size();
    const std::string_view line = definitions.substr(start, end - start);
    start = end + 1;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    const std::string_view value = line.substr(eq + 1, kMaxValue);
    store.SetValue(line.substr(0, eq), value);
    model[brennic::upperAscii(line.substr(0, eq))] = std::string(value);
  }

  for (bool quoted : {false, true}) {
    const std::string got = quoted ? store.ExpandQuoted(text) : store.Expand(text);
    if (got != modelExpand(model, text, quoted)) std::abort();
  }
  return 0;
}
