// Authoring of the product's installer database from a compiled script: every
// enabled install-type line becomes rows that are switched on by its
// activation property "A" + header and read their variable data from its
// value properties "P" + header + "_" + slot (docs/installer-authoring.md).
//
// The result is a neutral description; installer_database.h turns it into a
// WiX source for wixl and IDT tables and SQL statements for msibuild.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/compiled_script.h"

namespace brennic::pack {

// A script line cannot be authored (an unknown root key, a missing source
// file ...). The message names the line.
class AuthoringError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where the product's files travel.
enum class FileLayout {
  kCabinet,     // in a cabinet inside the package, each File row marked compressed
  kDataFolder,  // uncompressed in the package's data folder (data\ beside the engine)
};

struct AuthoredDirectory {
  std::string key;
  std::string parent;
  std::string name;  // target and source name (the source name is the data subfolder)
};

struct AuthoredFile {
  std::string key;
  std::string name;                // long file name
  std::filesystem::path source;    // on the packing machine
  std::filesystem::path dataPath;  // relative to data\ in the data-folder layout
};

struct AuthoredComponent {
  std::string key;
  std::string guid;
  std::string directory;
  std::string condition;
  std::vector<AuthoredFile> files;  // the first one is the key path
  bool createFolder = false;
};

// One table written with msibuild as an IDT file: the column names, their
// IDT types, the key columns and the rows (every value already a text).
struct IdtTable {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::string> types;
  std::vector<std::string> keys;
  std::vector<std::vector<std::string>> rows;
};

struct ProductIdentity {
  std::string productCode;
  std::string revisionCode;  // the package code
  std::string upgradeCode;
  std::string name;
  std::string manufacturer;
  std::string version;
};

struct InstallerDatabase {
  ProductIdentity product;
  FileLayout layout = FileLayout::kCabinet;
  std::vector<AuthoredDirectory> directories;  // parents before children
  std::deque<AuthoredComponent> components;    // every one belongs to the feature "Main"
  std::map<std::string, std::vector<std::string>> lineFeatures;  // feature -> components
  std::map<std::string, IdtTable> tables;                        // by table name
  std::vector<std::string> hiddenProperties;                     // kept out of the installer's log
};

struct AuthoringOptions {
  FileLayout layout = FileLayout::kCabinet;
  std::filesystem::path sourceFolder;  // relative source paths of the script start here
};

// Authors every enabled install-type line that has a command header. Throws
// AuthoringError for a line that cannot be authored.
InstallerDatabase authorInstallerDatabase(const CompiledScript& script,
                                          const AuthoringOptions& options);

}  // namespace brennic::pack
