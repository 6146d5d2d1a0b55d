// One property value of a stored dialog definition, as both storage forms
// (text and binary) express it. The readers produce these, the writers
// consume them, and the form model reads and writes them by property name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brennic::ui {

enum class DialogValueKind : std::uint8_t {
  kNull,        // text "Null"
  kNil,         // text "nil": an empty component reference
  kBoolean,     // text "True" / "False"
  kInteger,     // any width up to 64 bits
  kFloat,       // extended or double precision, held as double
  kSingle,      // single precision (text suffix "s")
  kCurrency,    // fixed point, held in ten-thousandths (text suffix "c")
  kDate,        // days as a double (text suffix "d")
  kString,      // bytes in the system code page
  kWideString,  // UTF-16 code units (a character outside the code page's byte range)
  kIdentifier,  // an enumeration member, colour name, component or method name
  kSet,         // identifiers, text "[a, b]"
  kList,        // values, text "( ... )"; string lists are lists of strings
  kCollection,  // items of properties, text "< item ... end >"
  kBinary,      // raw bytes, text "{ hex }" (pictures, icons, tree nodes)
};

class DialogValue;
struct DialogCollectionItem;

class DialogValue {
 public:
  DialogValue();  // Null
  ~DialogValue();
  DialogValue(const DialogValue&);
  DialogValue(DialogValue&&) noexcept;
  DialogValue& operator=(const DialogValue&);
  DialogValue& operator=(DialogValue&&) noexcept;

  static DialogValue null();
  static DialogValue nil();
  static DialogValue boolean(bool value);
  static DialogValue integer(std::int64_t value);
  static DialogValue floating(double value);
  static DialogValue single(float value);
  static DialogValue currency(std::int64_t tenThousandths);
  static DialogValue date(double days);
  static DialogValue string(std::string bytes);
  static DialogValue wideString(std::u16string units);
  static DialogValue identifier(std::string name);
  static DialogValue set(std::vector<std::string> members);
  static DialogValue list(std::vector<DialogValue> items);
  static DialogValue collection(std::vector<DialogCollectionItem> items);
  static DialogValue binary(std::string bytes);

  DialogValueKind kind() const { return kind_; }

  // Each accessor requires the matching kind (std::bad_variant_access otherwise).
  bool booleanValue() const;
  std::int64_t integerValue() const;        // kInteger, kCurrency (ten-thousandths)
  double floatValue() const;                // kFloat, kSingle, kDate
  const std::string& bytes() const;         // kString, kIdentifier, kBinary
  const std::u16string& wideUnits() const;  // kWideString
  const std::vector<std::string>& setMembers() const;
  const std::vector<DialogValue>& listItems() const;
  std::vector<DialogValue>& listItems();
  const std::vector<DialogCollectionItem>& collectionItems() const;

  // True for kString and kWideString.
  bool isText() const;
  // A list whose items are all texts (a string list such as Items.Strings).
  bool isStringList() const;

  friend bool operator==(const DialogValue& a, const DialogValue& b);

 private:
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                               std::u16string, std::vector<std::string>, std::vector<DialogValue>,
                               std::vector<DialogCollectionItem>>;

  DialogValue(DialogValueKind kind, Storage storage);

  DialogValueKind kind_;
  Storage storage_;
};

// A property as stored: its full dotted name ("Font.Name", "Items.Strings").
struct DialogProperty {
  std::string name;
  DialogValue value;
  friend bool operator==(const DialogProperty&, const DialogProperty&) = default;
};

struct DialogCollectionItem {
  std::optional<std::int64_t> order;  // "item [n]"
  std::vector<DialogProperty> properties;
  friend bool operator==(const DialogCollectionItem&, const DialogCollectionItem&) = default;
};

}  // namespace brennic::ui
