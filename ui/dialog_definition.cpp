#include "ui/dialog_definition.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "script/text_case.h"
#include "ui/dialog_syntax.h"

namespace brennic::ui {
namespace {

std::string describe(const std::string& source, DialogFormatError::Place place,
                     std::size_t position, const std::string& reason) {
  switch (place) {
    case DialogFormatError::Place::kLine:
      return source + ":" + std::to_string(position) + ": " + reason;
    case DialogFormatError::Place::kOffset:
      return source + ": offset " + std::to_string(position) + ": " + reason;
    case DialogFormatError::Place::kNone:
      break;
  }
  return source + ": " + reason;
}

}  // namespace

DialogFormatError::DialogFormatError(std::string source, Place place, std::size_t position,
                                     std::string reason)
    : std::runtime_error(describe(source, place, position, reason)),
      source_(std::move(source)),
      place_(place),
      position_(position),
      reason_(std::move(reason)) {}

const DialogProperty* DialogObject::findProperty(std::string_view propertyName) const {
  for (const DialogProperty& property : properties) {
    if (equalsIgnoringAsciiCase(property.name, propertyName)) return &property;
  }
  return nullptr;
}

bool operator==(const DialogObject& a, const DialogObject& b) {
  return a.keyword == b.keyword && a.className == b.className && a.name == b.name &&
         a.childPosition == b.childPosition && a.properties == b.properties &&
         a.children == b.children;
}

DialogStorageForm detectDialogStorageForm(std::string_view bytes) {
  return bytes.substr(0, syntax::kBinarySignature.size()) == syntax::kBinarySignature
             ? DialogStorageForm::kBinary
             : DialogStorageForm::kText;
}

DialogObject readDialogDefinition(std::string_view bytes, std::string_view source) {
  return detectDialogStorageForm(bytes) == DialogStorageForm::kBinary
             ? readDialogBinary(bytes, source)
             : readDialogText(bytes, source);
}

DialogObject readDialogDefinitionFile(const std::filesystem::path& path) {
  const std::string source = path.filename().string();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    throw DialogFormatError(source, DialogFormatError::Place::kNone, 0,
                            "cannot read the definition: " + error.message());
  }
  if (size > kMaxDialogFileSize) {
    throw DialogFormatError(
        source, DialogFormatError::Place::kNone, 0,
        "the definition is larger than " + std::to_string(kMaxDialogFileSize) + " bytes");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw DialogFormatError(source, DialogFormatError::Place::kNone, 0,
                            "cannot open the definition");
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return readDialogDefinition(bytes, source);
}

}  // namespace brennic::ui
