// Instance data files: any bytes read cleanly or are refused with
// InstanceDataError. What was read writes back to the same contents, and the
// lists and variables it leaves behind write a file that reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "components/component_lists.h"
#include "instances/instance_data.h"

namespace {

using namespace brennic;

class FuzzVariables final : public InstanceVariables {
 public:
  std::string value(std::string_view name) const override {
    const auto it = values_.find(std::string(name));
    return it == values_.end() ? std::string() : it->second;
  }
  void set(std::string_view name, std::string_view value) override {
    values_[std::string(name)] = value;
  }
  std::vector<std::string> persistedNames() const override { return persisted_; }
  void persist(std::string_view name) override {
    for (const std::string& known : persisted_) {
      if (known == name) return;
    }
    persisted_.emplace_back(name);
  }
  std::string sixtyFourBitMode() const override { return mode_; }
  void setSixtyFourBitMode(std::string_view mode) override { mode_ = mode; }

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> persisted_;
  std::string mode_ = "Win32";
};

void readBack(const ComponentLists& lists, const InstanceVariables& variables) {
  try {
    (void)parseInstanceData(formatInstanceData(captureInstanceData(lists, variables, "")));
  } catch (const InstanceDataError&) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const InstanceData read = parseInstanceData(text);
    if (parseInstanceData(formatInstanceData(read)) != read) std::abort();

    const std::vector<std::string> scriptSizes = {std::string(kPredefinedComponent), "10"};
    for (const InstanceDataRead how : {InstanceDataRead::kFull, InstanceDataRead::kFullWithoutSizes,
                                       InstanceDataRead::kSelectionsOnly}) {
      ComponentLists lists;
      lists.clear(scriptSizes);
      lists.definePredefined();
      lists.define("Main", true, "");
      FuzzVariables variables;
      applyInstanceData(read, how, lists, variables);
      lists.recordInstalledSpace();
      (void)RequiredSpace(lists);
      readBack(lists, variables);
    }
  } catch (const InstanceDataError&) {
  }
  try {
    (void)refreshInstanceDataText(text, {{"SERIAL", "1"}}, "x64", {"OVERRIDECACHE", ""});
  } catch (const InstanceDataError&) {
  }
  return 0;
}
