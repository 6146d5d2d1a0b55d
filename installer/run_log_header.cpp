#include "installer/run_log_header.h"

#include <algorithm>

#include "script/comma_text.h"

namespace brennic {
namespace {

bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

std::vector<std::string> runLogHeaderLines(const InstallerRunRequest& request,
                                           const RunFolders& folders) {
  const std::vector<std::string>& record = request.propertyRecord;
  std::vector<std::string> secretValues;
  for (std::size_t i = 0; i + 1 < record.size(); i += 2) {
    if (contains(request.secretNames, record[i]) && !record[i + 1].empty()) {
      secretValues.push_back(record[i + 1]);
    }
  }
  const auto shown = [&](const std::string& value) {
    return contains(secretValues, value) ? std::string(kMaskedValue) : value;
  };

  std::vector<std::string> variables;
  for (const auto& [name, value] : request.variables) {
    variables.push_back(name);
    variables.push_back(shown(value));
  }
  std::vector<std::string> properties;
  for (std::size_t i = 0; i < record.size(); ++i) {
    properties.push_back(i % 2 == 1 ? shown(record[i]) : record[i]);
  }

  std::vector<std::string> lines = {
      "=== " + request.windowCaption + ": Applying Changes @" + request.startedAt + " ===", ""};
  const auto block = [&](const char* title, std::string content) {
    lines.insert(lines.end(), {title, std::move(content), ""});
  };
  block("*** Variables ***", writeCommaText(variables));
  block("*** Properties ***", writeCommaText(properties));
  block("*** MSI Database ***", request.packagePath);
  block("*** GUID ***", request.productCode);
  block("*** Data Directory ***", folders.sourceFolder);
  block("*** Media Directory ***", folders.mediaPackagePath);
  block("*** MSI Directory ***", folders.packageFolder);
  lines.emplace_back();
  return lines;
}

}  // namespace brennic
