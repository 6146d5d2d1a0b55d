#pragma once
// The names that Set Variable marks for keeping with the product instance, in
// the order they were first marked. The instance cache saves them and
// restores them in maintenance runs. Per-run state:
// `context.run().state<RememberedVariables>()`.

#include <string>
#include <string_view>
#include <vector>

namespace brennic {

class RememberedVariables {
 public:
  // Adds |name| unless a name equal to it without regard to letter case is
  // already there; empty names are ignored.
  void add(std::string_view name);
  [[nodiscard]] const std::vector<std::string>& names() const { return names_; }
  void clear() { names_.clear(); }

 private:
  std::vector<std::string> names_;
};

}  // namespace brennic
