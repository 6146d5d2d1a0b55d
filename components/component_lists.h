#pragma once
// The components of one script run: parallel text lists of names, states and
// descriptions, the names that are deleted, hidden or whose choice is
// disabled, and a sizes list of name and size lines. Scripts change them with
// the component commands, the user through the component tree or list; the
// instance data file saves and restores them.
//
// Names compare without regard to letter case (system code page) and the
// first match wins. A "\" in a name places the component under the part
// before it (a path of names). The sizes list is searched for the first line
// equal to a name, size lines included, and the line after it is the size.
//
// Every list keeps one entry per name: the names and states lists stay the
// same length, and appending saved lists skips what is already known (a later
// duplicate could never be reached by a name anyway). Handlers and dialogs
// use the lists on the script's thread only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brennic {

// Carries the size of everything that belongs to no authored component; it
// counts in the required space but is never shown.
inline constexpr std::string_view kPredefinedComponent = "ZETH-PREDEF-COMPONENT";

inline constexpr std::string_view kStateSelected = "TRUE";
inline constexpr std::string_view kStateNotSelected = "FALSE";

// The six lists the instance data file keeps, in its order.
struct SavedComponentLists {
  std::vector<std::string> names;
  std::vector<std::string> states;  // one per name
  std::vector<std::string> deleted;
  std::vector<std::string> hidden;
  std::vector<std::string> choiceDisabled;
  std::vector<std::string> sizes;  // name and size lines alternately
  bool operator==(const SavedComponentLists&) const = default;
};

class ComponentLists {
 public:
  // Empties every list and starts the sizes list from the script's component
  // section (name and size lines); the installed space becomes 0.
  void clear(std::span<const std::string> scriptSizes = {});

  // Define Component, with the name and description already translated. An
  // existing component is undeleted and gets the description; its state is
  // set only when it is empty. Either way the sizes list gains the name with
  // size 0 when no line equals it.
  void define(std::string_view name, bool selected, std::string_view description);
  // The predefined component, selected, without description.
  void definePredefined();
  // Appends |name| and |size| to the sizes list unless a line equals |name|
  // (the size a translated name inherits from its untranslated one).
  void appendSizeIfUnlisted(std::string_view name, std::int64_t size);

  // The script commands; each does nothing for a name that does not exist.
  void markDeleted(std::string_view name);
  void setState(std::string_view name, bool selected);
  void setStateAt(std::size_t index, bool selected);
  // The line after the first sizes line equal to |name| becomes |size|;
  // without such a line both are appended.
  void setSize(std::string_view name, std::int64_t size);
  // Allowed: the first matching name leaves the choice-disabled list (also
  // for a name that is no component); not allowed: the component joins it.
  void setChoice(std::string_view name, bool allowed);
  void setVisibility(std::string_view name, bool visible);

  [[nodiscard]] std::size_t count() const { return names_.size(); }
  [[nodiscard]] const std::string& name(std::size_t index) const { return names_.at(index); }
  // "TRUE" or "FALSE" as stored (a restored list may hold other texts).
  [[nodiscard]] const std::string& stateText(std::size_t index) const { return states_.at(index); }

  [[nodiscard]] std::optional<std::size_t> indexOf(std::string_view name) const;
  [[nodiscard]] bool exists(std::string_view name) const { return indexOf(name).has_value(); }
  [[nodiscard]] bool isDeleted(std::string_view name) const;
  [[nodiscard]] bool isHidden(std::string_view name) const;
  [[nodiscard]] bool isChoiceDisabled(std::string_view name) const;
  // The name or any of its parents (cut at its last "\", repeatedly).
  [[nodiscard]] bool isHiddenWithParents(std::string_view name) const;
  [[nodiscard]] bool isChoiceDisabledWithParents(std::string_view name) const;
  // Exists, is not deleted and its state is true (Get Component State).
  [[nodiscard]] bool isSelected(std::string_view name) const;
  // 0 without a sizes line for the name; nothing when the line after it is
  // missing or no 64-bit integer.
  [[nodiscard]] std::optional<std::int64_t> sizeOf(std::string_view name) const;
  // Empty when the descriptions list does not reach the name.
  [[nodiscard]] std::string description(std::string_view name) const;

  // Total size of the components whose state is true and that are not
  // deleted; nothing when a size cannot be read or the sum overflows.
  [[nodiscard]] std::optional<std::int64_t> selectedSize() const;
  // What an installed instance already occupies: 0 for a first installation.
  [[nodiscard]] std::int64_t installedSpace() const { return installedSpace_; }
  // In a maintenance run, after the saved lists were appended: the installed
  // space becomes the selected size (0 when it cannot be read).
  void recordInstalledSpace();

  [[nodiscard]] SavedComponentLists saved() const;
  // Full read of an instance data file: the saved lists are appended (sizes
  // only with |withSizes|); names, list entries and size pairs already known
  // are skipped. The names and states of |saved| must be equally long.
  void appendSaved(const SavedComponentLists& saved, bool withSizes);
  // Feature selections: each saved name that is a component now gives it the
  // saved state; the deleted, hidden and choice-disabled lists are replaced;
  // sizes are not read.
  void applySelections(const SavedComponentLists& saved);

 private:
  std::optional<std::size_t> sizeLineOf(std::string_view name) const;
  void padDescriptions(std::size_t index);

  std::vector<std::string> names_;
  std::vector<std::string> states_;
  std::vector<std::string> descriptions_;
  std::vector<std::string> deleted_;
  std::vector<std::string> hidden_;
  std::vector<std::string> choiceDisabled_;
  std::vector<std::string> sizes_;
  std::int64_t installedSpace_ = 0;
};

// Selected size minus installed space; nothing when a size cannot be read.
[[nodiscard]] std::optional<std::int64_t> RequiredSpace(const ComponentLists& lists);

// Case-insensitive (system code page) name comparison.
[[nodiscard]] bool sameComponentName(std::string_view a, std::string_view b);
// The name cut at its last "\"; nothing when it has none.
[[nodiscard]] std::optional<std::string_view> parentComponentName(std::string_view name);

}  // namespace brennic
