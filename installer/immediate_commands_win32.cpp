#include <windows.h>

#include <string>
#include <vector>

#include "installer/apply_changes.h"
#include "installer/immediate_commands.h"
#include "installer/package_edits.h"
#include "installer/tool_command_line.h"
#include "installer/value_normalisation.h"
#include "platform/registry.h"
#include "platform/scoped_handle.h"
#include "script/handler_context.h"
#include "script/integer_text.h"
#include "script/path_text.h"
#include "script/run_context.h"
#include "script/variable_manager.h"
#include "system/system_view.h"

namespace brennic {
namespace {

constexpr char kInstallUtil20[] = "Microsoft.NET\\Framework\\v2.0.50727\\installutil.exe";
constexpr char kInstallUtil11[] = "Microsoft.NET\\Framework\\v1.1.4322\\installutil.exe";
constexpr DWORD kToolNotStarted = static_cast<DWORD>(-1);

using DeleteKeyExFunction = LONG(WINAPI*)(HKEY, LPCSTR, REGSAM, DWORD);

// RegDeleteKeyExA where the system has it (it takes the view), else
// RegDeleteKeyA.
LONG deleteKey(HKEY root, const std::string& path, REGSAM view) {
  static const auto deleteKeyEx =
      reinterpret_cast<DeleteKeyExFunction>(reinterpret_cast<void (*)()>(
          ::GetProcAddress(::GetModuleHandleA("advapi32.dll"), "RegDeleteKeyExA")));
  if (deleteKeyEx != nullptr) return deleteKeyEx(root, path.c_str(), view, 0);
  return ::RegDeleteKeyA(root, path.c_str());
}

// Deletes the key and all its subkeys in the given registry view.
void deleteKeyTree(HKEY root, const std::string& path, REGSAM view) {
  std::vector<std::string> children;
  {
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | view, &opened) != ERROR_SUCCESS) return;
    const platform::ScopedRegistryKey key(opened);
    for (DWORD index = 0;; ++index) {
      char name[256];
      DWORD size = sizeof name;
      if (::RegEnumKeyExA(key.get(), index, name, &size, nullptr, nullptr, nullptr, nullptr) !=
          ERROR_SUCCESS) {
        break;
      }
      children.emplace_back(name, size);
    }
  }
  for (const std::string& child : children) deleteKeyTree(root, path + "\\" + child, view);
  deleteKey(root, path, view);
}

// Delete Registry: 1 root key index (0 HKEY_CLASSES_ROOT ... 4
// HKEY_CURRENT_CONFIG, anything else HKEY_CURRENT_USER), 2 key path, 3
// value name (both expanded and normalised), 4 delete-key flag: the key with
// all its subkeys, else only the value. Silent on every failure; no result.
void deleteRegistryCommand(HandlerContext& context) {
  const std::optional<std::int32_t> index = parseInteger32(context.parameter(1));
  HKEY root = index ? platform::registryRootFromNumber(*index) : nullptr;
  if (root == nullptr) root = HKEY_CURRENT_USER;
  const TVariableManager& variables = context.variables();
  const std::string key = normaliseInstallerValue(variables, context.expandedParameter(2));
  const std::string value = normaliseInstallerValue(variables, context.expandedParameter(3));
  const REGSAM view = registryViewFlag();
  if (IsTrue(context.parameter(4))) {
    // An empty path would name the root itself.
    if (!key.empty()) deleteKeyTree(root, key, view);
    return;
  }
  HKEY opened = nullptr;
  if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_READ | KEY_WRITE | view, &opened) !=
      ERROR_SUCCESS) {
    return;
  }
  const platform::ScopedRegistryKey opendKey(opened);
  ::RegDeleteValueA(opendKey.get(), value.c_str());
}

DWORD runHiddenAndWait(const std::string& tool, const std::vector<std::string>& arguments) {
  std::string commandLine = toolCommandLine(tool, arguments);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  const std::string folder(folderPart(tool));
  if (!::CreateProcessA(tool.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
    return kToolNotStarted;
  }
  const platform::ScopedKernelHandle processHandle(process.hProcess);
  const platform::ScopedKernelHandle threadHandle(process.hThread);
  ::WaitForSingleObject(processHandle.get(), INFINITE);
  DWORD exitCode = kToolNotStarted;
  ::GetExitCodeProcess(processHandle.get(), &exitCode);
  return exitCode;
}

// The exit code of the last run of `tool` (0 when nothing ran).
DWORD uninstallAssemblies(const std::string& tool, const RegisteredAssemblies& assemblies) {
  DWORD result = 0;
  for (std::size_t i = 0; i < assemblies.names.size(); ++i) {
    result =
        runHiddenAndWait(tool, {"/u", assemblies.names[i] + ",Version=" + assemblies.versions[i]});
  }
  return result;
}

// Remove Assemblies: no parameters. Uninstalls every assembly the product's
// package registers with the .NET 2.0 installutil, then, when its last run
// failed, with the .NET 1.1 one. Silent on every failure; no result.
void removeAssembliesCommand(HandlerContext& context) {
  const InstallerEnvironment* environment = context.run().find<InstallerEnvironment>();
  if (environment == nullptr) return;
  const RegisteredAssemblies assemblies = registeredAssemblies(environment->installerDatabasePath);
  if (assemblies.names.empty() || assemblies.names.size() != assemblies.versions.size()) return;
  char windows[MAX_PATH] = {};
  const UINT length = ::GetWindowsDirectoryA(windows, sizeof windows);
  if (length == 0 || length >= sizeof windows) return;
  const std::string folder = withTrailingBackslash(std::string(windows, length));
  if (uninstallAssemblies(folder + kInstallUtil20, assemblies) != 0) {
    uninstallAssemblies(folder + kInstallUtil11, assemblies);
  }
}

constexpr CommandEntry kCommands[] = {
    {"Delete Registry", deleteRegistryCommand, CommandFlag::kUses64BitView},
    {"Remove Assemblies", removeAssembliesCommand, CommandFlag::kUses64BitView},
};

}  // namespace

std::span<const CommandEntry> immediateInstallCommands() { return kCommands; }

}  // namespace brennic
