// Lays out a setup package: the engine with the compiled script appended and
// the companion files named after the stem.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/compiled_script.h"
#include "tools/pack/installer_authoring.h"

namespace brennic::pack {

class PackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PackageOptions {
  std::filesystem::path engine;     // stripped engine executable
  std::filesystem::path outputDir;  // created when missing
  std::string stem = "setup";
  std::optional<std::filesystem::path> resourceFolder;  // packed into stem.res with 7zz
  // Dialog definitions and their rule files, checked and added to stem.res
  // beside the resource folder's files (dialog_sources.h).
  std::optional<std::filesystem::path> dialogsFolder;
  std::optional<std::filesystem::path> msi;             // copied to stem.msi
  std::optional<std::filesystem::path> wxs;             // built into stem.msi with wixl
  std::optional<FileLayout> authoredMsi;     // stem.msi authored from the script's install lines
  std::filesystem::path sourceFolder;        // where the script's relative source paths start
  std::optional<std::filesystem::path> msp;  // copied to stem.msp
  std::optional<std::filesystem::path> dataFolder;      // copied to data\ .
  std::optional<std::filesystem::path> splash;          // copied to setup.bmp
  std::optional<std::filesystem::path> archiveLibrary;  // copied to vek.lib
};

// Writes every requested piece into the output folder. Single-file pieces
// not asked for are left out, and removed when an earlier run left them; a
// data folder is replaced only when one is given. Throws PackageError naming
// the piece that failed.
void buildPackage(const CompiledScript& script, const PackageOptions& options);

// Runs a program with arguments (no shell) in `workingDir`; its exit code,
// or -1 when it could not be started.
int runProgram(const std::vector<std::string>& arguments, const std::filesystem::path& workingDir);

}  // namespace brennic::pack
