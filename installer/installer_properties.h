#pragma once
// The two stores of installer properties that install-type lines fill: the
// pending list that the next Apply Changes writes into the package and then
// discards, and the property record of the whole run that is saved as the
// instance's ".par" file. Both keep every CR LF of a value as "$NEWLINE$".
// They are plain per-run state (kept in the run context).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brennic {

class PendingPropertyList {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Appends the pair; duplicates are kept (the later one wins in the package).
  void set(std::string_view name, std::string_view value);
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

class PropertyRecord {
 public:
  // Appends name and value.
  void record(std::string_view name, std::string_view value);
  // Name, value, name, value ...
  const std::vector<std::string>& texts() const { return texts_; }
  void clear() { texts_.clear(); }

  // The ".par" file: one text per line, each ended by CR LF.
  std::string parFileText() const;
  // Replaces the record by the texts of a ".par" file (CR LF or LF line ends;
  // a last line without its end counts).
  void loadParFileText(std::string_view text);

 private:
  std::vector<std::string> texts_;
};

// Sets the property for the next installer run and records it for the run's
// ".par" file, in that order, as every install-type line does.
void setAndRecordProperty(PendingPropertyList& pending, PropertyRecord& record,
                          std::string_view name, std::string_view value);

}  // namespace brennic
