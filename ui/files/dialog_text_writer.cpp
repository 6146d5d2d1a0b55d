// Writes the text form that dialog_text_reader.cpp reads. Printable ASCII in
// strings is written as it is, every other character as "#code" (a byte of
// the code page, or a UTF-16 code unit in a wide string).
#include <charconv>
#include <type_traits>

#include "ui/files/dialog_definition.h"

namespace brennic::ui {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kStringPartLength = 64;
constexpr std::size_t kBinaryLineBytes = 32;

std::string shortestFloat(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // Keep it a float for the reader: "1" would read back as an integer.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

std::string currencyText(std::int64_t tenThousandths) {
  const bool negative = tenThousandths < 0;
  // The magnitude as unsigned, so the most negative value stays exact.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(tenThousandths)
                                           : static_cast<std::uint64_t>(tenThousandths);
  std::string fraction = std::to_string(magnitude % 10000);
  fraction.insert(0, 4 - fraction.size(), '0');
  while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
  std::string text = negative ? "-" : "";
  text.append(std::to_string(magnitude / 10000)).append(".").append(fraction).append("c");
  return text;
}

class TextWriter {
 public:
  std::string take() { return std::move(out_); }

  void writeComponent(const DialogObject& object, int indent) {
    line(indent);
    switch (object.keyword) {
      case DialogObjectKeyword::kObject:
        out_ += "object ";
        break;
      case DialogObjectKeyword::kInherited:
        out_ += "inherited ";
        break;
      case DialogObjectKeyword::kInline:
        out_ += "inline ";
        break;
    }
    if (!object.name.empty()) out_ += object.name + ": ";
    out_ += object.className;
    if (object.childPosition) writeIndex(*object.childPosition);
    out_ += kLineEnd;
    writeProperties(object.properties, indent + 1);
    for (const DialogObject& child : object.children) writeComponent(child, indent + 1);
    line(indent);
    out_ += "end";
    out_ += kLineEnd;
  }

 private:
  void writeIndex(std::int64_t index) {
    out_ += " [";
    out_ += std::to_string(index);
    out_ += ']';
  }

  void line(int indent) { out_.append(static_cast<std::size_t>(indent) * 2, ' '); }

  void writeProperties(const std::vector<DialogProperty>& properties, int indent) {
    for (const DialogProperty& property : properties) {
      line(indent);
      out_ += property.name + " = ";
      writeValue(property.value, indent);
      out_ += kLineEnd;
    }
  }

  template <class Units>
  void writeString(const Units& units, int indent) {
    if (units.empty()) {
      out_ += "''";
      return;
    }
    bool quoted = false;
    std::size_t partLength = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
      if (partLength >= kStringPartLength) {
        if (quoted) out_ += '\'';
        quoted = false;
        out_ += " +";
        out_ += kLineEnd;
        line(indent + 1);
        partLength = 0;
      }
      const auto code = static_cast<std::uint32_t>(
          static_cast<std::make_unsigned_t<typename Units::value_type>>(units[i]));
      if (code >= ' ' && code < 0x7F) {
        if (!quoted) out_ += '\'';
        quoted = true;
        out_ += static_cast<char>(code);
        if (code == '\'') out_ += '\'';
      } else {
        if (quoted) out_ += '\'';
        quoted = false;
        out_ += '#';
        out_ += std::to_string(code);
      }
      ++partLength;
    }
    if (quoted) out_ += '\'';
  }

  void writeBinary(const std::string& bytes, int indent) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out_ += '{';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (i % kBinaryLineBytes == 0) {
        out_ += kLineEnd;
        line(indent + 1);
      }
      const auto b = static_cast<unsigned char>(bytes[i]);
      out_ += kHex[b >> 4];
      out_ += kHex[b & 0x0F];
    }
    out_ += '}';
  }

  void writeValue(const DialogValue& value, int indent) {
    switch (value.kind()) {
      case DialogValueKind::kNull:
        out_ += "Null";
        return;
      case DialogValueKind::kNil:
        out_ += "nil";
        return;
      case DialogValueKind::kBoolean:
        out_ += value.booleanValue() ? "True" : "False";
        return;
      case DialogValueKind::kInteger:
        out_ += std::to_string(value.integerValue());
        return;
      case DialogValueKind::kFloat:
        out_ += shortestFloat(value.floatValue());
        return;
      case DialogValueKind::kSingle:
        out_ += shortestFloat(value.floatValue()) + "s";
        return;
      case DialogValueKind::kCurrency:
        out_ += currencyText(value.integerValue());
        return;
      case DialogValueKind::kDate:
        out_ += shortestFloat(value.floatValue()) + "d";
        return;
      case DialogValueKind::kString:
        writeString(value.bytes(), indent);
        return;
      case DialogValueKind::kWideString:
        writeString(value.wideUnits(), indent);
        return;
      case DialogValueKind::kIdentifier:
        out_ += value.bytes();
        return;
      case DialogValueKind::kSet: {
        out_ += '[';
        const auto& members = value.setMembers();
        for (std::size_t i = 0; i < members.size(); ++i) {
          if (i > 0) out_ += ", ";
          out_ += members[i];
        }
        out_ += ']';
        return;
      }
      case DialogValueKind::kList: {
        out_ += '(';
        for (const DialogValue& item : value.listItems()) {
          out_ += kLineEnd;
          line(indent + 1);
          writeValue(item, indent + 1);
        }
        out_ += ')';
        return;
      }
      case DialogValueKind::kCollection: {
        out_ += '<';
        for (const DialogCollectionItem& item : value.collectionItems()) {
          out_ += kLineEnd;
          line(indent + 1);
          out_ += "item";
          if (item.order) writeIndex(*item.order);
          out_ += kLineEnd;
          writeProperties(item.properties, indent + 2);
          line(indent + 1);
          out_ += "end";
        }
        out_ += '>';
        return;
      }
      case DialogValueKind::kBinary:
        writeBinary(value.bytes(), indent);
        return;
    }
  }

  std::string out_;
};

}  // namespace

std::string writeDialogText(const DialogObject& root) {
  TextWriter writer;
  writer.writeComponent(root, 0);
  return writer.take();
}

}  // namespace brennic::ui
