#pragma once
// The installer hand-off file: the text file in the user's temporary folder,
// named after the product code, through which the installer side receives
// the source folders, the run's property record and the script's variables.
// Entries of three CR LF lines: name, value, "$ex" (a value may span lines).
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brennic {

struct HandOffContent {
  bool patch = false;
  std::string sourceFolder;                 // for a patch: the patch source folder
  std::string mediaPackagePath;             // not a patch
  std::string patchSourceFolder;            // a patch
  std::vector<std::string> propertyRecord;  // name, value, name, value ...
  std::vector<std::pair<std::string, std::string>> variables;
  // Properties the installer hides (a service password). The file lies in
  // the user's temporary folder for the whole run: neither these properties
  // nor a variable holding one of their values go into it. The installer side
  // reads them as properties of its session instead.
  std::vector<std::string> secretNames;
};

// The file's text. Property and variable values pass through `normalise`
// (value normalisation); variables whose names are reserved installer
// properties, secret properties and every entry holding a secret's value
// are left out.
std::string handOffFileText(const HandOffContent& content,
                            const std::function<std::string(std::string_view)>& normalise);

}  // namespace brennic
