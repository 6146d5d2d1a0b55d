#include "installer/handoff_file.h"

#include <algorithm>

#include "installer/reserved_properties.h"
#include "script/text_case.h"

namespace brennic {
namespace {

void entry(std::string& text, std::string_view name, std::string_view value) {
  text.append(name).append("\r\n").append(value).append("\r\n$ex\r\n");
}

bool isSecretName(const HandOffContent& content, std::string_view name) {
  return std::any_of(
      content.secretNames.begin(), content.secretNames.end(),
      [&](const std::string& secret) { return equalsIgnoringAsciiCase(secret, name); });
}

// The non-empty values the record gives the secret properties.
std::vector<std::string> secretValues(const HandOffContent& content) {
  std::vector<std::string> values;
  const std::vector<std::string>& record = content.propertyRecord;
  for (std::size_t i = 0; i + 1 < record.size(); i += 2) {
    if (isSecretName(content, record[i]) && !record[i + 1].empty()) values.push_back(record[i + 1]);
  }
  return values;
}

}  // namespace

std::string handOffFileText(const HandOffContent& content,
                            const std::function<std::string(std::string_view)>& normalise) {
  std::string text;
  entry(text, "SourceDir", content.sourceFolder);
  if (content.patch) {
    entry(text, "SRCDIREX", content.patchSourceFolder);
  } else {
    entry(text, "MEDIAPACKAGEPATH", content.mediaPackagePath);
  }
  const std::vector<std::string> secrets = secretValues(content);
  const auto keptBack = [&](std::string_view name, const std::string& value) {
    return isSecretName(content, name) ||
           std::find(secrets.begin(), secrets.end(), value) != secrets.end();
  };
  const std::vector<std::string>& record = content.propertyRecord;
  for (std::size_t i = 0; i + 1 < record.size(); i += 2) {
    if (!keptBack(record[i], record[i + 1])) entry(text, record[i], normalise(record[i + 1]));
  }
  for (const auto& [name, value] : content.variables) {
    if (!isReservedInstallerProperty(name) && !keptBack(name, value)) {
      entry(text, name, normalise(value));
    }
  }
  return text;
}

}  // namespace brennic
