#include "ui/files/dialog_definition.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/file_contents.h"
#include "script/text_case.h"
#include "ui/files/dialog_syntax.h"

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

std::string dialogSourceName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string readDialogSourceFile(const std::string& path, std::string_view what) {
  const std::string source = dialogSourceName(path);
  platform::FileContents contents = platform::readFileContents(path);
  if (contents.status == platform::FileReadStatus::kNotFound) {
    throw DialogFormatError(source, DialogFormatError::Place::kNone, 0,
                            "cannot read the " + std::string(what) + ": no such file");
  }
  if (contents.status != platform::FileReadStatus::kRead) {
    throw DialogFormatError(source, DialogFormatError::Place::kNone, 0,
                            "cannot read the " + std::string(what));
  }
  if (contents.bytes.size() > kMaxDialogFileSize) {
    throw DialogFormatError(source, DialogFormatError::Place::kNone, 0,
                            "the " + std::string(what) + " is larger than " +
                                std::to_string(kMaxDialogFileSize) + " bytes");
  }
  return std::move(contents.bytes);
}

DialogObject readDialogDefinitionFile(const std::string& path) {
  return readDialogDefinition(readDialogSourceFile(path, "definition"), dialogSourceName(path));
}

}  // namespace brennic::ui
