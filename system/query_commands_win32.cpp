#include <windows.h>

#include <array>

#include "platform/file_system.h"
#include "platform/file_version.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "script/handler_context.h"
#include "script/path_text.h"
#include "script/run_context.h"
#include "script/variable_manager.h"
#include "system/query_commands.h"
#include "system/system_view.h"
#include "system/text_file.h"
#include "system/version_text.h"

namespace brennic {
namespace {

constexpr unsigned kIniBufferSize = 26000;
constexpr std::string_view kReadAllPrefix = "#READALL\\";

// Expanded and with doubled backslashes folded, as these commands take
// their texts.
std::string foldedParameter(const HandlerContext& context, int k) {
  return collapseDoubledBackslashes(context.expandedParameter(k));
}

std::string statusWord(platform::RegistryReadStatus status) {
  using enum platform::RegistryReadStatus;
  switch (status) {
    case kNoKey:
      return "NO$KEY";
    case kNoValue:
      return "NO$VALUE";
    case kUnknownType:
      return "UNKNOWN$TYPE";
    case kBinary:
      return "BINARY$VALUE";
    case kReadError:
      return "READ$ERROR";
    case kValue:
      break;
  }
  return {};
}

// 1 result, 2 root number (0 to 4; other numbers open no key), 3 key path,
// 4 value name (expanded). The value as text; a status word in its place
// when |statusWords|, else empty.
void readRegistry(HandlerContext& context, bool statusWords) {
  const platform::RegistryReadResult read = platform::readRegistryValue(
      platform::registryRootFromNumber(context.integerParameter(2)), foldedParameter(context, 3),
      foldedParameter(context, 4), registryViewFlag());
  const bool found = read.status == platform::RegistryReadStatus::kValue;
  context.setResult(context.parameter(1),
                    found ? read.text : (statusWords ? statusWord(read.status) : std::string()));
}

void readRegistryCommand(HandlerContext& context) { readRegistry(context, false); }
void checkRegistryCommand(HandlerContext& context) { readRegistry(context, true); }

// 1 result, 2 INI file, 3 section, 4 key (expanded). Empty when section or
// key is empty or the key is missing; the file is not checked.
void getIniFileSettingsCommand(HandlerContext& context) {
  const std::string file = foldedParameter(context, 2);
  const std::string section = foldedParameter(context, 3);
  const std::string key = foldedParameter(context, 4);
  std::string value;
  if (!section.empty() && !key.empty()) {
    value = platform::readIniString(viewPath(file), section, key, kIniBufferSize);
  }
  context.setResult(context.parameter(1), value);
}

// 1 result, 2 path (expanded), 3 TRUE tests for a file, else for a folder.
void doesFileFolderExistCommand(HandlerContext& context) {
  const std::string path = viewPath(foldedParameter(context, 2));
  const bool exists =
      IsTrue(context.parameter(3)) ? platform::fileExists(path) : platform::folderExists(path);
  context.setResult(context.parameter(1), BoolText(exists));
}

VersionNumbers fileVersionOf(const std::string& path) {
  const auto version = platform::readFileVersion(viewPath(path));
  if (!version) return {};
  return {(*version)[0], (*version)[1], (*version)[2], (*version)[3]};
}

// 1 file (expanded), 2 result (a name or "$NAME$"): "major.minor.build.revision",
// "0.0.0.0" without version information.
void getFileVersionCommand(HandlerContext& context) {
  const std::string version = formatVersion(fileVersionOf(foldedParameter(context, 1)));
  context.setResult(referencedName(context.parameter(2)), version);
}

// 1 result, 2 file, 3 TRUE compares with another file, else with a version
// text, 4 other file, 5 version text (expanded). "TRUE" when the file's version
// is greater. A version-text part before a "." that is not a number is a
// runtime error.
void checkFileVersionCommand(HandlerContext& context) {
  const VersionNumbers version = fileVersionOf(foldedParameter(context, 2));
  VersionNumbers reference{};
  if (IsTrue(context.parameter(3))) {
    reference = fileVersionOf(foldedParameter(context, 4));
  } else {
    const std::string text = foldedParameter(context, 5);
    const auto parsed = parseVersionText(text);
    if (!parsed) HandlerContext::fail("'" + text + "' is not a valid version");
    reference = *parsed;
  }
  context.setResult(context.parameter(1), BoolText(isNewerVersion(version, reference)));
}

// 1 file (expanded; "#READALL\" in front reads the rest of the file at once),
// 2 line variable, 3 end variable (optional). The line variable is left alone
// when nothing could be read.
void readFromTextFileCommand(HandlerContext& context) {
  std::string name = foldedParameter(context, 1);
  const bool wholeFile = name.starts_with(kReadAllPrefix);
  if (wholeFile) name.erase(0, kReadAllPrefix.size());
  const OpenTextFile::ReadOutcome outcome =
      context.run().state<OpenTextFile>().read(name, viewPath(name), wholeFile);
  if (outcome.text) context.setResult(context.parameter(2), *outcome.text);
  if (const std::string endName = context.parameter(3); !endName.empty()) {
    context.setResult(endName, BoolText(outcome.atEnd));
  }
}

// 1 file (expanded), 2 text (expanded, not folded), 3 TRUE puts the text
// before the first line, else after the last (expanded). A failure to write is
// ignored.
void writeToTextFileCommand(HandlerContext& context) {
  const std::string name = foldedParameter(context, 1);
  context.run().state<OpenTextFile>().closeIfOpen(name);
  const std::string path = viewPath(name);
  addLineToTextFile(path, context.expandedParameter(2), IsTrue(context.expandedParameter(3)),
                    [&path] { platform::setNormalAttributes(path); });
}

constexpr CommandFlag kViews = CommandFlag::kUses64BitView;

constexpr std::array kCommands = {
    CommandEntry{"Read Registry", readRegistryCommand, kViews},
    CommandEntry{"Check Registry", checkRegistryCommand, kViews},
    CommandEntry{"Get INI File Settings", getIniFileSettingsCommand, kViews},
    CommandEntry{"Does File/Folder Exist", doesFileFolderExistCommand, kViews},
    CommandEntry{"Get File Version", getFileVersionCommand, kViews},
    CommandEntry{"Check File Version", checkFileVersionCommand, kViews},
    CommandEntry{"Read from Text File", readFromTextFileCommand, kViews},
    CommandEntry{"Write to Text File", writeToTextFileCommand, kViews},
};

}  // namespace

std::span<const CommandEntry> systemQueryCommands() { return kCommands; }

}  // namespace brennic
