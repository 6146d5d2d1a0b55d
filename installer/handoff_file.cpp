#include "installer/handoff_file.h"

#include "installer/reserved_properties.h"

namespace brennic {
namespace {

void entry(std::string& text, std::string_view name, std::string_view value) {
  text.append(name).append("\r\n").append(value).append("\r\n$ex\r\n");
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
  const std::vector<std::string>& record = content.propertyRecord;
  for (std::size_t i = 0; i + 1 < record.size(); i += 2) {
    entry(text, record[i], normalise(record[i + 1]));
  }
  for (const auto& [name, value] : content.variables) {
    if (!isReservedInstallerProperty(name)) entry(text, name, normalise(value));
  }
  return text;
}

}  // namespace brennic
