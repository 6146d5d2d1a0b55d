#include "installer/installer_properties.h"

#include "script/variable_manager.h"

namespace brennic {

void PendingPropertyList::set(std::string_view name, std::string_view value) {
  entries_.emplace_back(std::string(name), LineBreaksToToken(value));
}

void PropertyRecord::record(std::string_view name, std::string_view value) {
  texts_.emplace_back(name);
  texts_.push_back(LineBreaksToToken(value));
}

std::string PropertyRecord::parFileText() const {
  std::string text;
  for (const std::string& entry : texts_) text += entry + "\r\n";
  return text;
}

void PropertyRecord::loadParFileText(std::string_view text) {
  texts_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    texts_.emplace_back(line);
    start = end + 1;
  }
}

void setAndRecordProperty(PendingPropertyList& pending, PropertyRecord& record,
                          std::string_view name, std::string_view value) {
  pending.set(name, value);
  record.record(name, value);
}

}  // namespace brennic
