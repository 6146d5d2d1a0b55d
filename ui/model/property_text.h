// Property values as text, the way rules and bindings read and write them:
// integers in decimal, booleans "True" / "False", strings as they are (wide
// strings in the engine's code page), identifiers as written, sets as
// "[a,b]", string lists one item per line (CR LF between items).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/files/dialog_value.h"
#include "ui/model/control_kinds.h"

namespace brennic::ui {

std::string valueToText(const DialogValue& value);

// The value a text gives a property of the type; nothing when the text is
// not one (a non-number for an integer, anything but True or False for a
// boolean in any letter case, a picture).
std::optional<DialogValue> valueFromText(PropertyType type, std::string_view text);

// The type a stored value implies, for a property no kind table names.
PropertyType typeOfStoredValue(const DialogValue& value);

// Items of a string list as engine text (an empty list for any other value).
std::vector<std::string> stringListItems(const DialogValue& value);
DialogValue stringList(const std::vector<std::string>& items);

// Splits at CR LF, LF or CR; a final line break adds no empty item.
std::vector<std::string> splitLines(std::string_view text);
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace brennic::ui
