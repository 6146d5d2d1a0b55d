#include "engine/predefined_variables.h"

#include "script/path_text.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr std::string_view kTrue = "TRUE";
constexpr std::string_view kFalse = "FALSE";

}  // namespace

void seedPreInitializationVariables(TVariableManager& store, const PredefinedValues& values) {
  const auto set = [&](std::string_view name, std::string_view value) {
    SetVariable(store, name, value, kContextPreInitialization);
  };
  set("ZETH_thProgress", "0");
  set("ZETH_thMax", "100");
  set("ZETH_thMin", "0");
  set("ZETH_thProgressText", "");
  set("ZETH_thFinished", kFalse);
  set("ZETH_thCancelled", kFalse);
  set("TARGETDIR", "");
  set("STARTMENU", values.title);
  set("ALLUSERS", values.administrator ? kTrue : kFalse);
}

void seedInitializationVariables(TVariableManager& store, const PredefinedValues& values) {
  const auto set = [&](std::string_view name, std::string_view value) {
    SetVariable(store, name, value, kContextInitialization);
  };
  const CommandLine& line = values.commandLine;
  set("ZETH_COMPRESS_INSTALLER_CACHE", kTrue);
  set("ZETH_DISABLE_ROLLBACK", kFalse);
  set("ZETH_DISABLE_VISTA_RESTART_MANAGER", kFalse);
  set("IISHOST", "localhost");
  if (!VariableExists(store, "OVERRIDECACHE")) set("OVERRIDECACHE", "");
  set("ZETHLOGO", "");
  set("SELECTED", "0");
  set("WINDOWHANDLE", "0");
  set("EXEFILE", values.engineFile);
  set("EXEDIR", values.engineFolder);
  set("PROGRESSTEXT", "");
  set("PROGRESSMODE", "");
  set("ABORT", kFalse);
  set("PROGRESS", "0");
  set("LASTERROR", "");
  set("LICENSE", kFalse);
  set("USERNAME", values.registeredOwner);
  set("USERCOMPANY", values.registeredOrganization);
  set("COPYWEBLOCK", "");
  set("REBOOTCOMPUTER", kFalse);
  set("RUNAPP", kTrue);
  set("WIZARD", "NEXT");
  set("VERSION", values.version);
  set("SILENT", line.silent ? kTrue : kFalse);
  set("LOGGED", line.logPath);
  set("CMDLINE", line.commandText);
  set("REBOOTNOW", "OK");
  set("SFXPATH", folderPart(line.selfExtractorPath));
  set("SFXFILE", filePart(line.selfExtractorPath));
  set("GPOPATH", folderPart(line.deploymentPath));
  set("COMPLETE", kTrue);
  set("NEWLINE", "\r\n");
  set("MINIMUM", kFalse);
  set("PERSONALIZED", kFalse);
  set("MODIFY", kTrue);
  set("REPAIR", kFalse);
  set("REMOVE", kFalse);
  set("ROOTDIR", values.engineFolder);
  set("TITLE", values.title);
  set("COMPANY", values.publisher);
  set("ADVERTISE", kFalse);
  set("DATE", values.dateText);
  set("TIME", values.timeText);
  set("TEMPDIR", values.temporaryFolder);
  set("SUPPORTDIR", values.supportFolder);
  set("MSIFILE", values.installerDatabasePath);
}

}  // namespace brennic
