// Binary form:
//   definition = "TPF0" component
//   component  = [0xF0|flags [integer value]] class:shortstr name:shortstr
//                { property } 0x00 { component } 0x00
//   property   = name:shortstr value        (a name of length 0 ends the list)
//   value      = type byte, then per type (see syntax::ValueType); lists end
//                with a 0 type, sets with an empty identifier, collections
//                with 0 after their items, each item being [integer value]
//                0x01 { property } 0x00 (the list marker keeps an item without
//                properties apart from the end of the collection).
// Every length is checked against the bytes left before anything is
// allocated, and nesting is capped, so no input costs more than a small
// multiple of its own size.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "script/text_case.h"
#include "ui/files/dialog_definition.h"
#include "ui/files/dialog_syntax.h"
#include "ui/files/dialog_text_encoding.h"

namespace brennic::ui {
namespace {

using syntax::ValueType;

class BinaryReader {
 public:
  BinaryReader(std::string_view bytes, std::string_view source) : bytes_(bytes), source_(source) {}

  DialogObject readDefinition() {
    if (bytes_.substr(0, 4) != syntax::kBinarySignature) fail(0, "no binary signature");
    position_ = 4;
    return readComponent(0);
  }

 private:
  [[noreturn]] void fail(std::size_t at, const std::string& reason) const {
    throw DialogFormatError(std::string(source_), DialogFormatError::Place::kOffset, at, reason);
  }

  void need(std::size_t count, const char* what) const {
    if (count > bytes_.size() - position_) {
      fail(position_, std::string("the definition ends inside ") + what);
    }
  }

  std::uint8_t peek(const char* what) const {
    need(1, what);
    return static_cast<std::uint8_t>(bytes_[position_]);
  }

  std::uint8_t byte(const char* what) {
    const std::uint8_t value = peek(what);
    ++position_;
    return value;
  }

  std::uint64_t littleEndian(int width, const char* what) {
    need(static_cast<std::size_t>(width), what);
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) {
      value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[position_ + i]))
               << (8 * i);
    }
    position_ += static_cast<std::size_t>(width);
    return value;
  }

  std::string_view take(std::size_t count, const char* what) {
    need(count, what);
    const std::string_view part = bytes_.substr(position_, count);
    position_ += count;
    return part;
  }

  std::string shortString(const char* what) {
    const std::uint8_t length = byte(what);
    return std::string(take(length, what));
  }

  std::string name(const char* what, bool dotted) {
    const std::size_t at = position_;
    std::string text = shortString(what);
    if (!syntax::isName(text, dotted))
      fail(at, std::string("invalid ") + what + " \"" + text + "\"");
    return text;
  }

  std::size_t length32(std::size_t unitSize, const char* what) {
    const std::size_t at = position_;
    const std::uint64_t count = littleEndian(4, what);
    if (count > (bytes_.size() - position_) / unitSize) {
      fail(at, std::string("the length of ") + what + " exceeds the definition");
    }
    return static_cast<std::size_t>(count);
  }

  static std::int64_t signExtend(std::uint64_t value, int width) {
    if (width == 8) return static_cast<std::int64_t>(value);
    const std::uint64_t sign = std::uint64_t{1} << (8 * width - 1);
    return static_cast<std::int64_t>((value ^ sign) - sign);
  }

  double finite(double value, std::size_t at) const {
    if (!std::isfinite(value)) fail(at, "a floating-point value is not a finite number");
    return value;
  }

  // 80-bit extended: sign, 15-bit exponent (bias 16383), 64-bit mantissa with
  // an explicit integer bit.
  double extended(std::size_t at) {
    const std::uint64_t mantissa = littleEndian(8, "an extended value");
    const auto top = static_cast<std::uint16_t>(littleEndian(2, "an extended value"));
    const int exponent = top & 0x7FFF;
    if (exponent == 0x7FFF) fail(at, "a floating-point value is not a finite number");
    double value = 0;
    if (mantissa != 0) {
      value = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    }
    return finite((top & 0x8000) ? -value : value, at);
  }

  DialogValue wide(std::u16string units) {
    for (char16_t unit : units) {
      if (unit >= 0x80) return DialogValue::wideString(std::move(units));
    }
    // Plain ASCII reads the same in every code page.
    return DialogValue::string(std::string(units.begin(), units.end()));
  }

  std::int64_t integerValue(ValueType type, std::size_t at) {
    switch (type) {
      case ValueType::kInt8:
        return signExtend(littleEndian(1, "an integer"), 1);
      case ValueType::kInt16:
        return signExtend(littleEndian(2, "an integer"), 2);
      case ValueType::kInt32:
        return signExtend(littleEndian(4, "an integer"), 4);
      case ValueType::kInt64:
        return signExtend(littleEndian(8, "an integer"), 8);
      default:
        fail(at, "an integer was expected");
    }
  }

  DialogValue readValue(int depth) {
    const std::size_t at = position_;
    if (depth > kMaxDialogNesting) fail(at, "values are nested too deeply");
    const auto type = static_cast<ValueType>(byte("a value"));
    switch (type) {
      case ValueType::kNull:
        return DialogValue::null();
      case ValueType::kList: {
        std::vector<DialogValue> items;
        while (peek("a list") != 0) items.push_back(readValue(depth + 1));
        ++position_;
        return DialogValue::list(std::move(items));
      }
      case ValueType::kInt8:
      case ValueType::kInt16:
      case ValueType::kInt32:
      case ValueType::kInt64:
        return DialogValue::integer(integerValue(type, at));
      case ValueType::kExtended:
        return DialogValue::floating(extended(at));
      case ValueType::kString:
        return DialogValue::string(shortString("a string"));
      case ValueType::kIdent: {
        std::string identifier = name("identifier", true);
        // The text form reads these words as literals, never as identifiers.
        for (std::string_view literal : {"True", "False", "nil", "Null"}) {
          if (equalsIgnoringAsciiCase(identifier, literal))
            fail(at + 1, "\"" + identifier + "\" is not an identifier");
        }
        return DialogValue::identifier(std::move(identifier));
      }
      case ValueType::kFalse:
        return DialogValue::boolean(false);
      case ValueType::kTrue:
        return DialogValue::boolean(true);
      case ValueType::kBinary:
        return DialogValue::binary(std::string(take(length32(1, "binary data"), "binary data")));
      case ValueType::kSet: {
        std::vector<std::string> members;
        while (peek("a set") != 0) members.push_back(name("set member", false));
        ++position_;
        return DialogValue::set(std::move(members));
      }
      case ValueType::kLString:
        return DialogValue::string(std::string(take(length32(1, "a string"), "a string")));
      case ValueType::kNil:
        return DialogValue::nil();
      case ValueType::kCollection:
        return readCollection(depth);
      case ValueType::kSingle: {
        const auto bits = static_cast<std::uint32_t>(littleEndian(4, "a single value"));
        return DialogValue::single(
            static_cast<float>(finite(static_cast<double>(std::bit_cast<float>(bits)), at)));
      }
      case ValueType::kCurrency:
        return DialogValue::currency(signExtend(littleEndian(8, "a currency value"), 8));
      case ValueType::kDate:
        return DialogValue::date(finite(std::bit_cast<double>(littleEndian(8, "a date")), at));
      case ValueType::kDouble:
        return DialogValue::floating(
            finite(std::bit_cast<double>(littleEndian(8, "a double")), at));
      case ValueType::kWString: {
        const std::size_t count = length32(2, "a wide string");
        std::u16string units;
        units.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
          units.push_back(static_cast<char16_t>(littleEndian(2, "a wide string")));
        }
        return wide(std::move(units));
      }
      case ValueType::kUtf8String:
        return wide(utf8ToUtf16(take(length32(1, "a UTF-8 string"), "a UTF-8 string")));
    }
    fail(at, "unknown value type " + std::to_string(static_cast<int>(type)));
  }

  DialogValue readCollection(int depth) {
    std::vector<DialogCollectionItem> items;
    while (peek("a collection") != 0) {
      DialogCollectionItem item;
      const std::uint8_t next = peek("a collection");
      if (next == static_cast<std::uint8_t>(ValueType::kInt8) ||
          next == static_cast<std::uint8_t>(ValueType::kInt16) ||
          next == static_cast<std::uint8_t>(ValueType::kInt32)) {
        const std::size_t at = position_;
        item.order = integerValue(static_cast<ValueType>(byte("a collection")), at);
      }
      if (byte("a collection item") != static_cast<std::uint8_t>(ValueType::kList)) {
        fail(position_ - 1, "a collection item does not start with a list marker");
      }
      readProperties(item.properties, depth + 1);
      items.push_back(std::move(item));
    }
    ++position_;
    return DialogValue::collection(std::move(items));
  }

  void readProperties(std::vector<DialogProperty>& properties, int depth) {
    while (peek("a property list") != 0) {
      DialogProperty property;
      const std::size_t at = position_;
      property.name = name("property name", true);
      // The text form's keywords end or open components there.
      for (std::string_view keyword : {"end", "object", "inherited", "inline"}) {
        if (equalsIgnoringAsciiCase(property.name, keyword))
          fail(at, "\"" + property.name + "\" cannot name a property");
      }
      property.value = readValue(depth + 1);
      properties.push_back(std::move(property));
    }
    ++position_;
  }

  DialogObject readComponent(int depth) {
    DialogObject object;
    object.sourcePlace = DialogFormatError::Place::kOffset;
    object.sourcePosition = position_;
    if (depth > kMaxDialogNesting) fail(position_, "components are nested too deeply");
    const std::uint8_t first = peek("a component");
    if ((first & syntax::kFlagPrefixMask) == syntax::kFlagPrefixMask) {
      ++position_;
      const std::uint8_t flags = first & 0x0F;
      if (flags & ~(syntax::kFlagInherited | syntax::kFlagChildPosition | syntax::kFlagInline)) {
        fail(object.sourcePosition, "unknown component flags");
      }
      if (flags & syntax::kFlagInherited) {
        object.keyword = DialogObjectKeyword::kInherited;
      } else if (flags & syntax::kFlagInline) {
        object.keyword = DialogObjectKeyword::kInline;
      }
      if (flags & syntax::kFlagChildPosition) {
        const std::size_t at = position_;
        object.childPosition = integerValue(static_cast<ValueType>(byte("a component")), at);
      }
    }
    object.className = name("class name", false);
    const std::size_t nameAt = position_;
    object.name = shortString("a component name");
    if (!object.name.empty() && !syntax::isName(object.name, false)) {
      fail(nameAt, "invalid component name \"" + object.name + "\"");
    }
    readProperties(object.properties, depth);
    while (peek("a component") != 0) object.children.push_back(readComponent(depth + 1));
    ++position_;
    return object;
  }

  std::string_view bytes_;
  std::string_view source_;
  std::size_t position_ = 0;
};

}  // namespace

DialogObject readDialogBinary(std::string_view bytes, std::string_view source) {
  return BinaryReader(bytes, source).readDefinition();
}

}  // namespace brennic::ui
