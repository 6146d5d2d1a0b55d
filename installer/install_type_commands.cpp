#include "installer/install_type_commands.h"

#include <string>
#include <vector>

#include "installer/install_commands.h"
#include "installer/installer_state.h"
#include "installer/property_activation.h"
#include "installer/property_names.h"
#include "installer/shortcut_name.h"
#include "script/handler_context.h"
#include "script/run_context.h"

namespace brennic {
namespace {

constexpr std::string_view kInstallService = "Install Service";
// Its dependencies are written "a~b"; the installer takes "$NULL$" between
// the names.
constexpr int kServiceDependenciesSlot = 5;
constexpr int kServicePasswordSlot = 7;
constexpr int kFolderSlot = 1;

// Translation entries of the texts the shortcut and file-type commands queue.
constexpr int kNameEntry = 1;
constexpr int kDescriptionEntry = 2;

std::string replaceTildes(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c == '~') {
      result += "$NULL$";
    } else {
      result += c;
    }
  }
  return result;
}

// Parameter k expanded; a translatable one is then replaced by its
// translation (when a language is selected) and expanded again.
std::string parameterText(const HandlerContext& context, int parameter, int translationEntry) {
  std::string text = context.expandedParameter(parameter);
  if (translationEntry == 0) return text;
  return context.expand(context.translate(text, translationEntry));
}

// Sets the line's activation and value properties from the slot table of
// its command; returns the header.
std::string activate(HandlerContext& context) {
  const InstallCommand* command = findInstallCommand(context.commandName());
  std::vector<SlotValue> values;
  if (command != nullptr) {
    for (const ValueSlot& slot : command->slots) {
      std::string text = parameterText(context, slot.parameter, slot.translationEntry);
      if (command->name == kInstallService && slot.slot == kServiceDependenciesSlot) {
        text = replaceTildes(text);
      }
      values.push_back({slot.slot, std::move(text)});
    }
  }
  return ActivateLine(context.script(), context.lineIndex(), context.variables(),
                      context.run().state<InstallerState>(), values);
}

// Every activation command: the slot table of install_commands.cpp says which
// parameter fills which value property. No result variable.
void activationCommand(HandlerContext& context) { activate(context); }

// Create Shortcut, Advertised Shortcut: 1 target (slot 2), 2 name (loc 1),
// 3 folder (slot 1), 4 description (loc 2), 5 arguments (slot 3), 6 working
// folder (slot 4). Queues the localised name and description for the
// shortcut rows in the line's folder.
void shortcutCommand(HandlerContext& context) {
  const std::string header = activate(context);
  const std::string name = parameterText(context, 2, kNameEntry);
  const std::string description = parameterText(context, 4, kDescriptionEntry);
  context.run().state<InstallerState>().shortcutEdits.push_back(
      {valuePropertyName(header, kFolderSlot), shortcutFileName(name), description});
}

// Advertised File Type: 1 file type name (loc 1), 3 description (loc 2).
// Activation only; queues the renaming of the ProgId row authored under the
// name as written in the script.
void advertisedFileTypeCommand(HandlerContext& context) {
  activate(context);
  const std::string authored = context.parameter(1);
  const std::string name = parameterText(context, 1, kNameEntry);
  const std::string description = parameterText(context, 3, kDescriptionEntry);
  context.run().state<InstallerState>().progIdEdits.push_back({authored, name, description});
}

constexpr CommandEntry kCommands[] = {
    {"Install Files", activationCommand},
    {"Install Assembly", activationCommand},
    {"Install ODBC Driver", activationCommand},
    {"Create ODBC DSN", activationCommand},
    {"Install Service", activationCommand},
    {"Control Service", activationCommand},
    {"Write Registry", activationCommand},
    {"Create File Type", activationCommand},
    {"Advertised File Type", advertisedFileTypeCommand},
    {"Create Shortcut", shortcutCommand},
    {"Advertised Shortcut", shortcutCommand},
    {"Create Folder", activationCommand},
    {"Copy/Move Local Files", activationCommand},
    {"Delete Files", activationCommand},
    {"Edit INI File", activationCommand},
    // The value is read with the native file system in 64-bit mode.
    {"Set Environment", activationCommand, CommandFlag::kUses64BitView},
};

}  // namespace

std::span<const CommandEntry> installTypeCommands() { return kCommands; }

std::vector<std::string> secretPropertyNames(const CompiledScript& script) {
  std::vector<std::string> names;
  for (std::size_t line = 0; line < script.lineCount(); ++line) {
    if (script.command(line) != kInstallService) continue;
    const std::string header = lookUpCommandHeader(script.headerList(), line);
    if (!header.empty()) names.push_back(valuePropertyName(header, kServicePasswordSlot));
  }
  return names;
}

}  // namespace brennic
