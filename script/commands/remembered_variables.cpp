#include "script/commands/remembered_variables.h"

#include <mutex>

#include "script/commands/text_case.h"

namespace brennic {
namespace {

struct Store {
  std::mutex lock;
  std::vector<std::string> names;
};

Store& store() {
  static Store instance;
  return instance;
}

}  // namespace

RememberedVariables& RememberedVariables::instance() {
  static RememberedVariables list;
  return list;
}

void RememberedVariables::add(std::string_view name) {
  if (name.empty()) return;
  const std::string upper = toUpperSystem(name);
  std::lock_guard guard(store().lock);
  for (const std::string& known : store().names) {
    if (toUpperSystem(known) == upper) return;
  }
  store().names.emplace_back(name);
}

std::vector<std::string> RememberedVariables::names() const {
  std::lock_guard guard(store().lock);
  return store().names;
}

void RememberedVariables::clear() {
  std::lock_guard guard(store().lock);
  store().names.clear();
}

}  // namespace brennic
