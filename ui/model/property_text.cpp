#include "ui/model/property_text.h"

#include <charconv>
#include <cmath>

#include "script/integer_text.h"
#include "script/text_case.h"
#include "ui/files/dialog_syntax.h"
#include "ui/files/dialog_text_encoding.h"

namespace brennic::ui {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::string floatText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<DialogValue> setFromText(std::string_view text) {
  text = trimBlanks(text);
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
  text = trimBlanks(text.substr(1, text.size() - 2));
  std::vector<std::string> members;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view member = trimBlanks(text.substr(0, comma));
    if (!syntax::isName(member, false)) return std::nullopt;
    members.emplace_back(member);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (trimBlanks(text).empty()) return std::nullopt;
  }
  return DialogValue::set(std::move(members));
}

}  // namespace

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += kLineBreak;
    text += lines[i];
  }
  return text;
}

std::vector<std::string> stringListItems(const DialogValue& value) {
  std::vector<std::string> items;
  if (value.kind() != DialogValueKind::kList) return items;
  for (const DialogValue& item : value.listItems()) items.push_back(valueToText(item));
  return items;
}

DialogValue stringList(const std::vector<std::string>& items) {
  std::vector<DialogValue> values;
  values.reserve(items.size());
  for (const std::string& item : items) values.push_back(DialogValue::string(item));
  return DialogValue::list(std::move(values));
}

std::string valueToText(const DialogValue& value) {
  switch (value.kind()) {
    case DialogValueKind::kBoolean:
      return value.booleanValue() ? "True" : "False";
    case DialogValueKind::kInteger:
      return std::to_string(value.integerValue());
    case DialogValueKind::kFloat:
    case DialogValueKind::kSingle:
    case DialogValueKind::kDate:
      return floatText(value.floatValue());
    case DialogValueKind::kCurrency:
      return floatText(static_cast<double>(value.integerValue()) / 10000.0);
    case DialogValueKind::kString:
    case DialogValueKind::kIdentifier:
      return value.bytes();
    case DialogValueKind::kWideString:
      return wideToEngineText(value.wideUnits());
    case DialogValueKind::kSet: {
      std::string text = "[";
      const auto& members = value.setMembers();
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) text += ',';
        text += members[i];
      }
      return text + "]";
    }
    case DialogValueKind::kList:
      return joinLines(stringListItems(value));
    case DialogValueKind::kNull:
    case DialogValueKind::kNil:
    case DialogValueKind::kCollection:
    case DialogValueKind::kBinary:
      break;
  }
  return {};
}

std::optional<DialogValue> valueFromText(PropertyType type, std::string_view text) {
  switch (type) {
    case PropertyType::kInteger:
      if (const auto number = parseInteger64(text)) return DialogValue::integer(*number);
      return std::nullopt;
    case PropertyType::kBoolean:
      if (equalsIgnoringAsciiCase(text, "True")) return DialogValue::boolean(true);
      if (equalsIgnoringAsciiCase(text, "False")) return DialogValue::boolean(false);
      return std::nullopt;
    case PropertyType::kString:
      return DialogValue::string(std::string(text));
    case PropertyType::kIdentifier:
      if (syntax::isName(text, true)) return DialogValue::identifier(std::string(text));
      return std::nullopt;
    case PropertyType::kColor:
      if (const auto number = parseInteger64(text)) return DialogValue::integer(*number);
      if (syntax::isName(text, false)) return DialogValue::identifier(std::string(text));
      return std::nullopt;
    case PropertyType::kSet:
      return setFromText(text);
    case PropertyType::kStrings:
      return stringList(splitLines(text));
    case PropertyType::kReference:
      if (text.empty() || equalsIgnoringAsciiCase(text, "nil")) return DialogValue::nil();
      if (syntax::isName(text, true)) return DialogValue::identifier(std::string(text));
      return std::nullopt;
    case PropertyType::kFloat: {
      double number = 0;
      const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
      if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
          !std::isfinite(number)) {
        return std::nullopt;
      }
      return DialogValue::floating(number);
    }
    case PropertyType::kGraphic:
    case PropertyType::kBinary:
      break;
  }
  return std::nullopt;
}

PropertyType typeOfStoredValue(const DialogValue& value) {
  switch (value.kind()) {
    case DialogValueKind::kBoolean:
      return PropertyType::kBoolean;
    case DialogValueKind::kInteger:
      return PropertyType::kInteger;
    case DialogValueKind::kFloat:
    case DialogValueKind::kSingle:
    case DialogValueKind::kCurrency:
    case DialogValueKind::kDate:
      return PropertyType::kFloat;
    case DialogValueKind::kString:
    case DialogValueKind::kWideString:
      return PropertyType::kString;
    case DialogValueKind::kIdentifier:
      return PropertyType::kIdentifier;
    case DialogValueKind::kSet:
      return PropertyType::kSet;
    case DialogValueKind::kList:
      return PropertyType::kStrings;
    case DialogValueKind::kNil:
      return PropertyType::kReference;
    case DialogValueKind::kNull:
    case DialogValueKind::kCollection:
    case DialogValueKind::kBinary:
      break;
  }
  return PropertyType::kBinary;
}

}  // namespace brennic::ui
