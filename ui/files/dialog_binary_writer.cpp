// Writes the binary form that dialog_binary_reader.cpp reads.
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "ui/files/dialog_definition.h"
#include "ui/files/dialog_syntax.h"

namespace brennic::ui {
namespace {

using syntax::ValueType;

class BinaryWriter {
 public:
  std::string take() { return std::move(out_); }

  void signature() { out_ += syntax::kBinarySignature; }

  void writeComponent(const DialogObject& object) {
    std::uint8_t flags = 0;
    if (object.keyword == DialogObjectKeyword::kInherited) flags |= syntax::kFlagInherited;
    if (object.keyword == DialogObjectKeyword::kInline) flags |= syntax::kFlagInline;
    if (object.childPosition) flags |= syntax::kFlagChildPosition;
    if (flags != 0) out_ += static_cast<char>(syntax::kFlagPrefixMask | flags);
    if (object.childPosition) writeInteger(*object.childPosition);
    shortString(object.className);
    shortString(object.name);
    writeProperties(object.properties);
    for (const DialogObject& child : object.children) writeComponent(child);
    out_ += '\0';
  }

 private:
  void type(ValueType t) { out_ += static_cast<char>(t); }

  void littleEndian(std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) out_ += static_cast<char>((value >> (8 * i)) & 0xFF);
  }

  void shortString(const std::string& text) {
    if (text.size() > 255) throw std::invalid_argument("a name longer than 255 bytes: " + text);
    out_ += static_cast<char>(text.size());
    out_ += text;
  }

  void length32(std::size_t length) {
    if (length > std::numeric_limits<std::uint32_t>::max()) {
      throw std::invalid_argument("a value longer than 4 GiB");
    }
    littleEndian(length, 4);
  }

  void writeInteger(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    if (value >= -128 && value <= 127) {
      type(ValueType::kInt8);
      littleEndian(bits, 1);
    } else if (value >= -32768 && value <= 32767) {
      type(ValueType::kInt16);
      littleEndian(bits, 2);
    } else if (value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max()) {
      type(ValueType::kInt32);
      littleEndian(bits, 4);
    } else {
      type(ValueType::kInt64);
      littleEndian(bits, 8);
    }
  }

  // 80-bit extended from a finite double; exact, the format being wider.
  void writeExtended(double value) {
    std::uint64_t mantissa = 0;
    std::uint16_t top = std::signbit(value) ? 0x8000 : 0;
    if (value != 0) {
      int exponent = 0;
      const double fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
      mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
      top |= static_cast<std::uint16_t>(exponent - 1 + 16383);
    }
    littleEndian(mantissa, 8);
    littleEndian(top, 2);
  }

  void writeProperties(const std::vector<DialogProperty>& properties) {
    for (const DialogProperty& property : properties) {
      shortString(property.name);
      writeValue(property.value);
    }
    out_ += '\0';
  }

  void writeValue(const DialogValue& value) {
    switch (value.kind()) {
      case DialogValueKind::kNull:
        type(ValueType::kNull);
        return;
      case DialogValueKind::kNil:
        type(ValueType::kNil);
        return;
      case DialogValueKind::kBoolean:
        type(value.booleanValue() ? ValueType::kTrue : ValueType::kFalse);
        return;
      case DialogValueKind::kInteger:
        writeInteger(value.integerValue());
        return;
      case DialogValueKind::kFloat:
        type(ValueType::kExtended);
        writeExtended(value.floatValue());
        return;
      case DialogValueKind::kSingle:
        type(ValueType::kSingle);
        littleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(value.floatValue())), 4);
        return;
      case DialogValueKind::kCurrency:
        type(ValueType::kCurrency);
        littleEndian(static_cast<std::uint64_t>(value.integerValue()), 8);
        return;
      case DialogValueKind::kDate:
        type(ValueType::kDate);
        littleEndian(std::bit_cast<std::uint64_t>(value.floatValue()), 8);
        return;
      case DialogValueKind::kString:
        if (value.bytes().size() <= 255) {
          type(ValueType::kString);
          shortString(value.bytes());
        } else {
          type(ValueType::kLString);
          length32(value.bytes().size());
          out_ += value.bytes();
        }
        return;
      case DialogValueKind::kWideString:
        type(ValueType::kWString);
        length32(value.wideUnits().size());
        for (char16_t unit : value.wideUnits()) littleEndian(unit, 2);
        return;
      case DialogValueKind::kIdentifier:
        type(ValueType::kIdent);
        shortString(value.bytes());
        return;
      case DialogValueKind::kSet:
        type(ValueType::kSet);
        for (const std::string& member : value.setMembers()) shortString(member);
        out_ += '\0';
        return;
      case DialogValueKind::kList:
        type(ValueType::kList);
        for (const DialogValue& item : value.listItems()) {
          if (item.kind() == DialogValueKind::kNull) {
            throw std::invalid_argument("Null cannot be a list item");
          }
          writeValue(item);
        }
        out_ += '\0';
        return;
      case DialogValueKind::kCollection:
        type(ValueType::kCollection);
        for (const DialogCollectionItem& item : value.collectionItems()) {
          if (item.order) writeInteger(*item.order);
          type(ValueType::kList);
          writeProperties(item.properties);
        }
        out_ += '\0';
        return;
      case DialogValueKind::kBinary:
        type(ValueType::kBinary);
        length32(value.bytes().size());
        out_ += value.bytes();
        return;
    }
  }

  std::string out_;
};

}  // namespace

std::string writeDialogBinary(const DialogObject& root) {
  BinaryWriter writer;
  writer.signature();
  writer.writeComponent(root);
  return writer.take();
}

}  // namespace brennic::ui
