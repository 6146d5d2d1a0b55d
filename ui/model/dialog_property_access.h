// Reading and writing a dialog's control properties by name, as text. Rules
// and the binding pass go through this interface only: the form model
// implements it for a form that is not shown (and for tests), and the view
// of a shown dialog implements it over its live windows, so that
// "Edit1.Text" reads what the user typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brennic::ui {

enum class PropertyWrite : std::uint8_t {
  kWritten,
  kMissing,   // no such component, or it does not publish the property
  kRejected,  // the text is not a value of the property (a non-number for an integer)
};

class DialogPropertyAccess {
 public:
  virtual ~DialogPropertyAccess() = default;

  // The current value of `property` ("Text", "Font.Name") of the component
  // named `component` (both case-insensitive), as text; nothing when there is
  // no such component or it does not publish the property.
  virtual std::optional<std::string> readProperty(std::string_view component,
                                                  std::string_view property) const = 0;

  virtual PropertyWrite writeProperty(std::string_view component, std::string_view property,
                                      std::string_view text) = 0;
};

}  // namespace brennic::ui
