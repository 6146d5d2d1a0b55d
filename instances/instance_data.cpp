#include "instances/instance_data.h"

#include <optional>
#include <utility>

#include "components/component_lists.h"
#include "platform/file_contents.h"
#include "script/commands/remembered_variables.h"
#include "script/variable_manager.h"
#include "system/sixty_four_bit_mode.h"

namespace brennic {
namespace {

constexpr std::string_view kTargetFolder = "TARGETDIR";
constexpr std::string_view kAllUsers = "ALLUSERS";
constexpr std::string_view kStartMenu = "STARTMENU";

VariableValues persistedValues(const InstanceVariables& variables) {
  VariableValues values;
  for (std::string& name : variables.persistedNames()) {
    std::string value = variables.value(name);
    values.emplace_back(std::move(name), std::move(value));
  }
  return values;
}

std::pair<std::string, std::string> cacheOverride(const InstanceVariables& variables) {
  return {std::string(kCacheOverrideName), variables.value(kCacheOverrideName)};
}

// nullopt: no file there.
std::optional<std::string> readText(const std::string& path) {
  platform::FileContents contents = platform::readFileContents(path);
  switch (contents.status) {
    case platform::FileReadStatus::kRead:
      return std::move(contents.bytes);
    case platform::FileReadStatus::kNotFound:
      return std::nullopt;
    case platform::FileReadStatus::kFailed:
      break;
  }
  throw InstanceDataError("The instance data file " + path + " cannot be read");
}

void replaceText(const std::string& path, std::string_view text) {
  if (!platform::replaceFileContents(path, text)) {
    throw InstanceDataError("The instance data file " + path + " cannot be written");
  }
}

}  // namespace

RunInstanceVariables::RunInstanceVariables(TVariableManager& store, RememberedVariables& remembered,
                                           std::string context)
    : store_(store), remembered_(remembered), context_(std::move(context)) {}

std::string RunInstanceVariables::value(std::string_view name) const {
  return GetVariable(store_, name);
}

void RunInstanceVariables::set(std::string_view name, std::string_view value) {
  SetVariable(store_, name, value, context_);
}

std::vector<std::string> RunInstanceVariables::persistedNames() const {
  return remembered_.names();
}

void RunInstanceVariables::persist(std::string_view name) { remembered_.add(name); }

std::string RunInstanceVariables::sixtyFourBitMode() const { return brennic::sixtyFourBitMode(); }

void RunInstanceVariables::setSixtyFourBitMode(std::string_view mode) {
  brennic::setSixtyFourBitMode(mode);
}

InstanceData captureInstanceData(const ComponentLists& lists, const InstanceVariables& variables,
                                 std::string_view dataFolderLine) {
  InstanceData data;
  data.components = lists.saved();
  data.targetFolder = variables.value(kTargetFolder);
  data.allUsers = variables.value(kAllUsers);
  data.startMenu = variables.value(kStartMenu);
  data.dataFolder = dataFolderLine;
  data.persisted = persistedValues(variables);
  data.sixtyFourBitMode = variables.sixtyFourBitMode();
  data.trailer = cacheOverride(variables);
  return data;
}

void applyInstanceData(const InstanceData& data, InstanceDataRead how, ComponentLists& lists,
                       InstanceVariables& variables) {
  switch (how) {
    case InstanceDataRead::kFull:
      lists.appendSaved(data.components, true);
      break;
    case InstanceDataRead::kFullWithoutSizes:
      lists.appendSaved(data.components, false);
      break;
    case InstanceDataRead::kSelectionsOnly:
      lists.applySelections(data.components);
      break;
  }
  variables.set(kTargetFolder, data.targetFolder);
  variables.set(kAllUsers, data.allUsers);
  variables.set(kStartMenu, data.startMenu);
  for (const auto& [name, value] : data.persisted) {
    variables.persist(name);
    variables.set(name, value);
  }
  variables.setSixtyFourBitMode(data.sixtyFourBitMode);
  variables.set(data.trailer.first, data.trailer.second);
}

bool readInstanceDataFile(const std::string& path, InstanceDataRead how, ComponentLists& lists,
                          InstanceVariables& variables) {
  const std::optional<std::string> text = readText(path);
  if (!text) return false;
  InstanceData data;
  try {
    data = parseInstanceData(*text);
  } catch (const InstanceDataError& error) {
    throw InstanceDataError(path + ": " + error.what());
  }
  applyInstanceData(data, how, lists, variables);
  return true;
}

void writeInstanceDataFile(const std::string& path, const ComponentLists& lists,
                           const InstanceVariables& variables, std::string_view dataFolderLine) {
  replaceText(path, formatInstanceData(captureInstanceData(lists, variables, dataFolderLine)));
}

std::string refreshedInstanceData(std::string_view existing, const InstanceVariables& variables) {
  return refreshInstanceDataText(existing, persistedValues(variables), variables.sixtyFourBitMode(),
                                 cacheOverride(variables));
}

bool refreshInstanceDataFile(const std::string& path, const InstanceVariables& variables) {
  const std::optional<std::string> text = readText(path);
  if (!text) return false;
  std::string refreshed;
  try {
    refreshed = refreshedInstanceData(*text, variables);
  } catch (const InstanceDataError& error) {
    throw InstanceDataError(path + ": " + error.what());
  }
  replaceText(path, refreshed);
  return true;
}

}  // namespace brennic
