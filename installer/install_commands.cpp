#include "installer/install_commands.h"

namespace brennic {
namespace {

constexpr ValueSlot kFolderFromThird[] = {{1, 3, 0}};
constexpr ValueSlot kOdbcDriver[] = {{1, 4, 0}};
constexpr ValueSlot kService[] = {{1, 2, 0},  {2, 4, 1},  {3, 5, 2},  {4, 9, 4}, {5, 10, 5},
                                  {6, 13, 0}, {7, 14, 0}, {8, 15, 0}, {9, 6, 3}};
constexpr ValueSlot kControlService[] = {{1, 1, 1}, {2, 2, 0}};
constexpr ValueSlot kWriteRegistry[] = {{1, 3, 0}, {2, 4, 0}, {3, 5, 0}};
constexpr ValueSlot kFileType[] = {{1, 1, 1}, {2, 2, 0}, {3, 3, 2}, {4, 4, 0}, {5, 5, 0}};
constexpr ValueSlot kShortcut[] = {{1, 3, 0}, {2, 1, 0}, {3, 5, 0}, {4, 6, 0}};
constexpr ValueSlot kFirstOnly[] = {{1, 1, 0}};
constexpr ValueSlot kCopyMove[] = {{1, 1, 0}, {2, 3, 0}};
constexpr ValueSlot kIniFile[] = {{1, 1, 0}, {2, 4, 0}, {3, 5, 0}, {4, 6, 0}};
constexpr ValueSlot kEnvironment[] = {{1, 2, 0}};

constexpr InstallCommand kCommands[] = {
    {"Install Files", kFolderFromThird, true},   {"Install Assembly", kFolderFromThird, true},
    {"Install ODBC Driver", kOdbcDriver, true},  {"Create ODBC DSN", {}, false},
    {"Install Service", kService, true},         {"Control Service", kControlService, false},
    {"Write Registry", kWriteRegistry, false},   {"Create File Type", kFileType, false},
    {"Advertised File Type", {}, false},         {"Create Shortcut", kShortcut, false},
    {"Advertised Shortcut", kShortcut, false},   {"Create Folder", kFirstOnly, false},
    {"Copy/Move Local Files", kCopyMove, false}, {"Delete Files", kFirstOnly, false},
    {"Edit INI File", kIniFile, false},          {"Set Environment", kEnvironment, false},
};

}  // namespace

std::span<const InstallCommand> installCommands() { return kCommands; }

const InstallCommand* findInstallCommand(std::string_view commandName) {
  for (const InstallCommand& command : kCommands) {
    if (command.name == commandName) return &command;
  }
  return nullptr;
}

}  // namespace brennic
