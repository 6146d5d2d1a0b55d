#include "engine/command_catalogue.h"

#include <array>

namespace brennic {
namespace {

constexpr CommandSupport kOwn = CommandSupport::kInterpreter;
constexpr CommandSupport kRuns = CommandSupport::kHandler;
constexpr CommandSupport kNotYet = CommandSupport::kNone;

constexpr std::array kCommands = {
    // Interpreter
    KnownCommand{"If", kOwn},
    KnownCommand{"Else If", kOwn},
    KnownCommand{"Else", kOwn},
    KnownCommand{"End", kOwn},
    KnownCommand{"Label", kOwn},
    KnownCommand{"GoTo Label", kOwn},
    KnownCommand{"Wizard Loop", kOwn},
    KnownCommand{"Comment", kOwn},
    KnownCommand{"Ignore", kOwn},
    // Variable and text commands
    KnownCommand{"Set Variable", kRuns},
    KnownCommand{"Parse String", kRuns},
    KnownCommand{"Replace String", kRuns},
    KnownCommand{"Convert Case", kRuns},
    KnownCommand{"Convert Path", kRuns},
    KnownCommand{"Extract Path", kRuns},
    KnownCommand{"Mathematics", kRuns},
    KnownCommand{"Evaluate Expression", kRuns},
    KnownCommand{"Get Environment", kRuns},
    KnownCommand{"Get Temporary File", kRuns},
    KnownCommand{"Terminate Install", kRuns},
    KnownCommand{"Terminate with Exit Code", kRuns},
    // Dialogs, message boxes and tray
    KnownCommand{"Display Dialog", kRuns},
    KnownCommand{"Hide Dialog", kRuns},
    KnownCommand{"MessageBox", kRuns},
    KnownCommand{"MessageBalloon", kRuns},
    KnownCommand{"System Tray", kRuns},
    // Components
    KnownCommand{"Define Component", kRuns},
    KnownCommand{"Delete Component", kRuns},
    KnownCommand{"Get Component State", kRuns},
    KnownCommand{"Set Component State", kRuns},
    KnownCommand{"Get Component Space", kRuns},
    KnownCommand{"Set Component Space", kRuns},
    KnownCommand{"Set Component Choice", kRuns},
    KnownCommand{"Set Component Visibility", kRuns},
    // Installer
    KnownCommand{"Apply Changes", kRuns},
    KnownCommand{"Apply Patch", kRuns},
    KnownCommand{"Install Files", kRuns},
    KnownCommand{"Create Shortcut", kRuns},
    KnownCommand{"Advertised Shortcut", kRuns},
    KnownCommand{"Create Folder", kRuns},
    KnownCommand{"Write Registry", kRuns},
    KnownCommand{"Delete Registry", kRuns},
    KnownCommand{"Edit INI File", kRuns},
    KnownCommand{"Set Environment", kRuns},
    KnownCommand{"Create File Type", kRuns},
    KnownCommand{"Advertised File Type", kRuns},
    KnownCommand{"Install Service", kRuns},
    KnownCommand{"Control Service", kRuns},
    KnownCommand{"Install ODBC Driver", kRuns},
    KnownCommand{"Create ODBC DSN", kRuns},
    KnownCommand{"Install Assembly", kRuns},
    KnownCommand{"Remove Assemblies", kRuns},
    KnownCommand{"Copy/Move Local Files", kRuns},
    KnownCommand{"Delete Files", kRuns},
    // Media
    KnownCommand{"Extract 7Zip Archive", kRuns},
    KnownCommand{"Web Media Block", kNotYet},
    // Instances
    KnownCommand{"Transform Instance", kRuns},
    KnownCommand{"Save Feature Selections", kRuns},
    KnownCommand{"Load Feature Selections", kRuns},
    KnownCommand{"Is MSI Setup Installed", kRuns},
    // System
    KnownCommand{"Get System Settings", kNotYet},
    KnownCommand{"Get OS or SP Level", kNotYet},
    KnownCommand{"Get Folder Location", kNotYet},
    KnownCommand{"Check Disk Space", kNotYet},
    KnownCommand{"Read Registry", kRuns},
    KnownCommand{"Check Registry", kRuns},
    KnownCommand{"Get INI File Settings", kRuns},
    KnownCommand{"Read from Text File", kRuns},
    KnownCommand{"Write to Text File", kRuns},
    KnownCommand{"Does File/Folder Exist", kRuns},
    KnownCommand{"Get File Version", kRuns},
    KnownCommand{"Check File Version", kRuns},
    KnownCommand{"Find All Files", kNotYet},
    KnownCommand{"Delete Files Recursive", kNotYet},
    KnownCommand{"Run Program", kRuns},
    KnownCommand{"Run Program As", kNotYet},
    KnownCommand{"Run Light Mode Setup", kNotYet},
    KnownCommand{"Terminate Program", kNotYet},
    KnownCommand{"Check Process", kNotYet},
    KnownCommand{"Check Service", kNotYet},
    KnownCommand{"Schedule Task", kNotYet},
    KnownCommand{"Delete Scheduled Task", kNotYet},
    KnownCommand{"Create Share", kNotYet},
    KnownCommand{"Delete Share", kNotYet},
    KnownCommand{"Set Access Control", kNotYet},
    KnownCommand{"Get IIS Site List", kNotYet},
    KnownCommand{"Get IIS Site Index", kNotYet},
    KnownCommand{"Get IIS Property", kNotYet},
    KnownCommand{"Set IIS Property", kNotYet},
    KnownCommand{"Create IIS Site", kNotYet},
    KnownCommand{"Delete IIS Site", kNotYet},
    KnownCommand{"Create Virtual Folder", kNotYet},
    KnownCommand{"Delete Virtual Folder", kNotYet},
    KnownCommand{"Control IIS Site", kNotYet},
    KnownCommand{"IIS Anonymous User", kNotYet},
    KnownCommand{"Register Library", kNotYet},
    KnownCommand{"Generate Native Images", kNotYet},
    KnownCommand{"Run .NET Installer Class", kNotYet},
    KnownCommand{"Register Assembly", kNotYet},
    KnownCommand{"Reboot Computer", kNotYet},
    KnownCommand{"Reboot and Resume", kNotYet},
    KnownCommand{"Set 64 Bit Mode", kRuns},
    // Localization
    KnownCommand{"Localization Variable", kRuns},
};

}  // namespace

std::span<const KnownCommand> knownCommands() { return kCommands; }

const KnownCommand* findKnownCommand(std::string_view name) {
  for (const KnownCommand& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace brennic
