#include "installer/database_statements.h"

#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr std::int32_t kComponent64Bit = 0x100;

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<std::string_view> platformOfMode(std::string_view mode) {
  if (mode == "Win32") return "Intel";
  if (mode == "ia64") return "Intel64";
  if (mode == "x64") return "x64";
  return std::nullopt;
}

}  // namespace

std::string packageValue(std::string_view pendingValue) {
  return replaceAll(TokenToLineBreaks(pendingValue), "'", "$QUOTE$");
}

std::string propertyInsertStatement(std::string_view name, std::string_view value) {
  return "INSERT INTO `Property` ( `Property` , `Value` ) VALUES ( '" + std::string(name) +
         "' , '" + packageValue(value) + "' )";
}

std::string propertyUpdateStatement(std::string_view name, std::string_view value) {
  return "UPDATE `Property` SET `Value`='" + packageValue(value) + "' WHERE `Property`='" +
         std::string(name) + "'";
}

std::string productCodeUpdateStatement(std::string_view productCode) {
  return propertyUpdateStatement("ProductCode", productCode);
}

std::optional<PlatformAdaptation> adaptPlatformTemplate(std::string_view templateText,
                                                        std::string_view mode) {
  const auto expected = platformOfMode(mode);
  if (!expected) return std::nullopt;
  const std::size_t separator = templateText.find(';');
  const std::string_view platform = templateText.substr(0, separator);
  const std::string_view languages =
      separator == std::string_view::npos ? std::string_view() : templateText.substr(separator + 1);
  PlatformAdaptation result;
  result.platformReplaced = platform != *expected;
  result.templateText = std::string(*expected) + ";" + std::string(languages);
  return result;
}

std::int32_t adaptComponentAttributes(std::int32_t attributes, std::string_view mode) {
  return mode == "Win32" ? (attributes ^ kComponent64Bit) : (attributes | kComponent64Bit);
}

}  // namespace brennic
