#include "tools/pack/dialog_sources.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "script/text_case.h"
#include "tools/pack/package_builder.h"
#include "ui/model/dialog_files.h"

namespace brennic::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefinitionExtension = ui::kDialogDefinitionExtension;
constexpr std::string_view kRuleExtension = ui::kDialogRuleFileExtension;

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() > suffix.size() &&
         equalsIgnoringAsciiCase(text.substr(text.size() - suffix.size()), suffix);
}

// Names the engine can find in the support folder on Windows; "--" is given
// to the archiver before them, so a leading "-" or "@" is harmless.
bool storableOnWindows(std::string_view name) {
  return name.find_first_of("<>:\"/\\|?*") == std::string_view::npos &&
         std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 32; }) &&
         name.back() != '.' && name.back() != ' ';
}

}  // namespace

std::vector<std::string> collectDialogSources(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    throw PackageError("dialog folder not found: " + folder.string());
  }
  std::set<std::string> definitions;
  std::set<std::string> rules;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error)) {
      throw PackageError("dialog folder " + folder.string() + ": " + name +
                         " is not a file (only definitions and rule files belong there)");
    }
    if (!storableOnWindows(name)) {
      throw PackageError("dialog folder " + folder.string() + ": \"" + name +
                         "\" is not a file name Windows can store");
    }
    if (endsWithIgnoringCase(name, kDefinitionExtension)) {
      definitions.insert(name);
    } else if (endsWithIgnoringCase(
                   name, std::string(kDefinitionExtension) + std::string(kRuleExtension))) {
      rules.insert(name);
    } else {
      throw PackageError("dialog folder " + folder.string() + ": " + name +
                         " is neither a definition (.dfm) nor a rule file (.dfm.vekf)");
    }
  }
  if (error) throw PackageError("cannot list " + folder.string() + ": " + error.message());

  std::vector<std::string> files;
  for (const std::string& definition : definitions) {
    const std::string rule = definition + std::string(kRuleExtension);
    if (!rules.erase(rule)) {
      throw PackageError("dialog " + definition + " has no rule file " + rule +
                         " (it may be empty but must exist)");
    }
    // The same reading as start-up's preloading: what is packed, loads.
    try {
      (void)ui::readDialogFiles((folder / definition).string());
    } catch (const ui::DialogFormatError& e) {
      throw PackageError(std::string("dialog ") + e.what());
    }
    files.push_back(definition);
    files.push_back(rule);
  }
  if (!rules.empty()) {
    throw PackageError("rule file " + *rules.begin() + " has no definition " +
                       rules.begin()->substr(0, rules.begin()->size() - kRuleExtension.size()));
  }
  return files;
}

}  // namespace brennic::pack
