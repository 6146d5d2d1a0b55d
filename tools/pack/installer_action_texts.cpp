#include "tools/pack/installer_action_texts.h"

#include <set>
#include <string_view>

#include "tools/pack/installer_tables.h"

namespace brennic::pack {
namespace {

struct ActionTemplate {
  std::string_view action;
  std::string_view text;
};

// The record field each action reports its item in.
const ActionTemplate kItemTemplates[] = {
    {"InstallFiles", "[1]"},
    {"RemoveFiles", "[1]"},
    {"MoveFiles", "[1]"},
    {"CreateFolders", "[1]"},
    {"RemoveFolders", "[1]"},
    {"CreateShortcuts", "[1]"},
    {"RemoveShortcuts", "[1]"},
    {"WriteRegistryValues", "[1]"},
    {"RemoveRegistryValues", "[1]"},
    {"WriteIniValues", "[1]"},
    {"RemoveIniValues", "[1]"},
    {"WriteEnvironmentStrings", "[1]"},
    {"RemoveEnvironmentStrings", "[1]"},
    {"RegisterExtensionInfo", "[1]"},
    {"UnregisterExtensionInfo", "[1]"},
    {"RegisterProgIdInfo", "[1]"},
    {"UnregisterProgIdInfo", "[1]"},
    {"InstallServices", "[2]"},
    {"StartServices", "[1]"},
    {"StopServices", "[1]"},
    {"DeleteServices", "[1]"},
    {"MsiPublishAssemblies", "[2]"},
    {"MsiUnpublishAssemblies", "[2]"},
};

// A single blank: the message still comes, and replaces the last item shown
// with nothing rather than with product, component or feature codes.
constexpr std::string_view kBlankTemplate = " ";

std::string_view templateFor(std::string_view action) {
  for (const ActionTemplate& entry : kItemTemplates) {
    if (entry.action == action) return entry.text;
  }
  return kBlankTemplate;
}

}  // namespace

IdtTable actionTextTable(const std::vector<IdtTable>& sequences) {
  IdtTable table = emptyTable("ActionText");
  std::set<std::string> written;
  for (const IdtTable& sequence : sequences) {
    for (const std::vector<std::string>& row : sequence.rows) {
      const std::string& action = row.front();
      if (!written.insert(action).second) continue;
      table.rows.push_back({action, "", std::string(templateFor(action))});
    }
  }
  return table;
}

}  // namespace brennic::pack
