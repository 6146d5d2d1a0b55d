#pragma once
// The names that Set Variable marks for keeping with the product instance, in
// the order they were first marked. The instance cache saves them and
// restores them in maintenance runs. Process-wide and thread-safe.

#include <string>
#include <string_view>
#include <vector>

namespace brennic {

class RememberedVariables {
 public:
  static RememberedVariables& instance();

  // Adds |name| unless a name equal to it without regard to letter case is
  // already there; empty names are ignored.
  void add(std::string_view name);
  [[nodiscard]] std::vector<std::string> names() const;
  void clear();

 private:
  RememberedVariables() = default;
};

}  // namespace brennic
