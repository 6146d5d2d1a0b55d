#include "ui/files/dialog_value.h"

#include <algorithm>
#include <utility>

namespace brennic::ui {

DialogValue::DialogValue() : kind_(DialogValueKind::kNull) {}
DialogValue::~DialogValue() = default;
DialogValue::DialogValue(const DialogValue&) = default;
DialogValue::DialogValue(DialogValue&&) noexcept = default;
DialogValue& DialogValue::operator=(const DialogValue&) = default;
DialogValue& DialogValue::operator=(DialogValue&&) noexcept = default;

DialogValue::DialogValue(DialogValueKind kind, Storage storage)
    : kind_(kind), storage_(std::move(storage)) {}

DialogValue DialogValue::null() { return DialogValue(); }
DialogValue DialogValue::nil() { return DialogValue(DialogValueKind::kNil, std::monostate{}); }
DialogValue DialogValue::boolean(bool value) {
  return DialogValue(DialogValueKind::kBoolean, value);
}
DialogValue DialogValue::integer(std::int64_t value) {
  return DialogValue(DialogValueKind::kInteger, value);
}
DialogValue DialogValue::floating(double value) {
  return DialogValue(DialogValueKind::kFloat, value);
}
DialogValue DialogValue::single(float value) {
  return DialogValue(DialogValueKind::kSingle, static_cast<double>(value));
}
DialogValue DialogValue::currency(std::int64_t tenThousandths) {
  return DialogValue(DialogValueKind::kCurrency, tenThousandths);
}
DialogValue DialogValue::date(double days) { return DialogValue(DialogValueKind::kDate, days); }
DialogValue DialogValue::string(std::string bytes) {
  return DialogValue(DialogValueKind::kString, std::move(bytes));
}
DialogValue DialogValue::wideString(std::u16string units) {
  return DialogValue(DialogValueKind::kWideString, std::move(units));
}
DialogValue DialogValue::identifier(std::string name) {
  return DialogValue(DialogValueKind::kIdentifier, std::move(name));
}
DialogValue DialogValue::set(std::vector<std::string> members) {
  return DialogValue(DialogValueKind::kSet, std::move(members));
}
DialogValue DialogValue::list(std::vector<DialogValue> items) {
  return DialogValue(DialogValueKind::kList, std::move(items));
}
DialogValue DialogValue::collection(std::vector<DialogCollectionItem> items) {
  return DialogValue(DialogValueKind::kCollection, std::move(items));
}
DialogValue DialogValue::binary(std::string bytes) {
  return DialogValue(DialogValueKind::kBinary, std::move(bytes));
}

bool DialogValue::booleanValue() const { return std::get<bool>(storage_); }
std::int64_t DialogValue::integerValue() const { return std::get<std::int64_t>(storage_); }
double DialogValue::floatValue() const { return std::get<double>(storage_); }
const std::string& DialogValue::bytes() const { return std::get<std::string>(storage_); }
const std::u16string& DialogValue::wideUnits() const { return std::get<std::u16string>(storage_); }
const std::vector<std::string>& DialogValue::setMembers() const {
  return std::get<std::vector<std::string>>(storage_);
}
const std::vector<DialogValue>& DialogValue::listItems() const {
  return std::get<std::vector<DialogValue>>(storage_);
}
std::vector<DialogValue>& DialogValue::listItems() {
  return std::get<std::vector<DialogValue>>(storage_);
}
const std::vector<DialogCollectionItem>& DialogValue::collectionItems() const {
  return std::get<std::vector<DialogCollectionItem>>(storage_);
}

bool DialogValue::isText() const {
  return kind_ == DialogValueKind::kString || kind_ == DialogValueKind::kWideString;
}

bool DialogValue::isStringList() const {
  if (kind_ != DialogValueKind::kList) return false;
  const auto& items = listItems();
  return std::all_of(items.begin(), items.end(), [](const DialogValue& v) { return v.isText(); });
}

bool operator==(const DialogValue& a, const DialogValue& b) {
  return a.kind_ == b.kind_ && a.storage_ == b.storage_;
}

}  // namespace brennic::ui
