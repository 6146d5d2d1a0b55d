#pragma once
// The instance data file (instances/instance_data_file.h) read into and
// written from the run's component lists and variables: the instance cache
// keeps one per product instance, and Save and Load Feature Selections use
// the same file.

#include <string>
#include <string_view>
#include <vector>

#include "instances/instance_data_file.h"

namespace brennic {

class ComponentLists;
class RememberedVariables;
class TVariableManager;

// The variables side of the file.
class InstanceVariables {
 public:
  virtual ~InstanceVariables() = default;
  // The value as stored (not expanded); empty when undefined.
  [[nodiscard]] virtual std::string value(std::string_view name) const = 0;
  // Creates or sets the variable; a command-line value of a silent run stays.
  virtual void set(std::string_view name, std::string_view value) = 0;
  // The names to keep with the instance, in the order they were first marked.
  [[nodiscard]] virtual std::vector<std::string> persistedNames() const = 0;
  virtual void persist(std::string_view name) = 0;
  [[nodiscard]] virtual std::string sixtyFourBitMode() const = 0;
  virtual void setSixtyFourBitMode(std::string_view mode) = 0;
};

// The run's variable store and remembered variables, and the process's
// 64-bit mode. Writes carry |context| ("Bootstrap", a command's action).
class RunInstanceVariables final : public InstanceVariables {
 public:
  RunInstanceVariables(TVariableManager& store, RememberedVariables& remembered,
                       std::string context);
  [[nodiscard]] std::string value(std::string_view name) const override;
  void set(std::string_view name, std::string_view value) override;
  [[nodiscard]] std::vector<std::string> persistedNames() const override;
  void persist(std::string_view name) override;
  [[nodiscard]] std::string sixtyFourBitMode() const override;
  void setSixtyFourBitMode(std::string_view mode) override;

 private:
  TVariableManager& store_;
  RememberedVariables& remembered_;
  std::string context_;
};

enum class InstanceDataRead {
  kFull,              // the lists are appended, sizes included
  kFullWithoutSizes,  // the lists are appended, the sizes dropped
  kSelectionsOnly,    // saved states of existing components; flag lists replaced
};

// The file's contents from the current state. |dataFolderLine| is the short
// form of the data folder, or empty for a feature-selection file.
InstanceData captureInstanceData(const ComponentLists& lists, const InstanceVariables& variables,
                                 std::string_view dataFolderLine);

// Applies a parsed file: the component lists as |how| says, then TARGETDIR,
// ALLUSERS and STARTMENU, the persisted variables (marked persisted and set to
// their stored values), the 64-bit mode and the trailer variable (set, not
// persisted). The data folder line is not used.
void applyInstanceData(const InstanceData& data, InstanceDataRead how, ComponentLists& lists,
                       InstanceVariables& variables);

// Reads the file at |path| and applies it. False when there is no such file
// (nothing loaded). A file that cannot be read or is damaged throws
// InstanceDataError before anything is applied.
bool readInstanceDataFile(const std::string& path, InstanceDataRead how, ComponentLists& lists,
                          InstanceVariables& variables);

// Writes the whole file from the current state. The file is replaced in one
// step: on failure, which throws InstanceDataError, it keeps its old contents.
void writeInstanceDataFile(const std::string& path, const ComponentLists& lists,
                           const InstanceVariables& variables, std::string_view dataFolderLine);

// The refreshed text of an existing file's |existing| text: the persisted
// variables and the trailer from |variables|. Throws InstanceDataError when
// its leading part is cut short.
std::string refreshedInstanceData(std::string_view existing, const InstanceVariables& variables);

// Refreshes an existing file: its component lists and the four lines after
// them stay as they are, the persisted variables and the trailer are written
// anew. False when there is no such file. A file whose leading part is cut
// short, or that cannot be read or replaced, throws InstanceDataError and is
// left as it was.
bool refreshInstanceDataFile(const std::string& path, const InstanceVariables& variables);

}  // namespace brennic
