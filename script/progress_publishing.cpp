#include "script/progress_publishing.h"

#include <charconv>
#include <string>

#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr std::string_view kContext = "Publish Progress";

// The variables hold decimal texts this file wrote; anything else counts as 0.
std::int64_t integerOf(const TVariableManager& variables, std::string_view name) {
  const std::string text = GetVariable(variables, name);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void PublishProgress(TVariableManager& variables, std::string_view text, std::int64_t minimum,
                     std::int64_t maximum, std::int64_t position) {
  std::string current(text);
  if (text == "$ZETH$") {
    current = GetVariable(variables, "ZETH_thProgressText");
    position = integerOf(variables, "ZETH_thProgress");
    maximum = integerOf(variables, "ZETH_thMax");
    minimum = integerOf(variables, "ZETH_thMin");
  }
  if (position != -1) {
    SetVariable(variables, "ZETH_thMax", std::to_string(maximum), kContext);
    SetVariable(variables, "ZETH_thMin", std::to_string(minimum), kContext);
    SetVariable(variables, "ZETH_thProgress", std::to_string(position), kContext);
  }
  if (current != "$IGNORE$") SetVariable(variables, "ZETH_thProgressText", current, kContext);
}

}  // namespace brennic
