// Dialog definition files (N.dfm): a stored form of the GUI toolkit, in its
// text form or its binary form ("TPF0"). Both read into the same tree of
// stored components; both writers take that tree, so a definition converts
// between the forms without loss (see docs/dialogs.md for the two grammars
// and the few normalisations).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/files/dialog_value.h"

namespace brennic::ui {

// A definition that cannot be read or does not make a dialog. Names the file,
// the place (a line of the text form, a byte offset of the binary form) and
// the reason.
class DialogFormatError : public std::runtime_error {
 public:
  enum class Place : std::uint8_t { kNone, kLine, kOffset };

  DialogFormatError(std::string source, Place place, std::size_t position, std::string reason);

  const std::string& source() const { return source_; }
  Place place() const { return place_; }
  std::size_t position() const { return position_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string source_;
  Place place_;
  std::size_t position_;
  std::string reason_;
};

enum class DialogObjectKeyword : std::uint8_t { kObject, kInherited, kInline };

// One stored component: the form itself at the root, its controls nested
// inside their parents.
struct DialogObject {
  DialogObjectKeyword keyword = DialogObjectKeyword::kObject;
  std::string className;
  std::string name;                           // may be empty
  std::optional<std::int64_t> childPosition;  // "[n]" after the class (inherited forms)
  std::vector<DialogProperty> properties;     // in stored order
  std::vector<DialogObject> children;
  // Where the component starts (line or offset; see DialogFormatError); not
  // part of the definition, so not compared.
  std::size_t sourcePosition = 0;
  DialogFormatError::Place sourcePlace = DialogFormatError::Place::kNone;

  // Case-insensitive lookup of a stored property; nullptr when not stored.
  const DialogProperty* findProperty(std::string_view propertyName) const;

  friend bool operator==(const DialogObject& a, const DialogObject& b);
};

enum class DialogStorageForm : std::uint8_t { kText, kBinary };

// Nesting of components and values is capped at this depth; a deeper
// definition is refused rather than read by unbounded recursion.
inline constexpr int kMaxDialogNesting = 64;
// Definition and rule files larger than this are refused.
inline constexpr std::uintmax_t kMaxDialogFileSize = 64u * 1024u * 1024u;

// Binary when `bytes` starts with "TPF0", text otherwise.
DialogStorageForm detectDialogStorageForm(std::string_view bytes);

// Reads either form. `source` names the definition in errors (a file name).
// Throws DialogFormatError.
DialogObject readDialogDefinition(std::string_view bytes, std::string_view source);
DialogObject readDialogText(std::string_view bytes, std::string_view source);
DialogObject readDialogBinary(std::string_view bytes, std::string_view source);

// The file name of `path` without its folder, as errors name a definition.
std::string dialogSourceName(const std::string& path);

// The bytes of a definition or rule file (`what` names it in errors, which
// name the file without its folder). The path is system code page text.
// Throws DialogFormatError.
std::string readDialogSourceFile(const std::string& path, std::string_view what);

// Reads a definition file; errors name the file without its folder.
DialogObject readDialogDefinitionFile(const std::string& path);

// The toolkit's text form: two blanks of indentation per level, CR LF line
// ends, long strings continued with "+".
std::string writeDialogText(const DialogObject& root);
// The binary form, each integer in the smallest width that holds it.
std::string writeDialogBinary(const DialogObject& root);

}  // namespace brennic::ui
