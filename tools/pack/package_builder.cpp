#include "tools/pack/package_builder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/pe_image.h"
#include "script/text_case.h"
#include "tools/pack/dialog_sources.h"
#include "tools/pack/installer_database.h"

namespace brennic::pack {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path, std::string_view what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PackageError("cannot read " + std::string(what) + " " + path.string());
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw PackageError("cannot write " + path.string());
}

void copyInto(const fs::path& source, const fs::path& target, std::string_view what) {
  std::error_code error;
  if (!fs::is_regular_file(source, error)) {
    throw PackageError(std::string(what) + " not found: " + source.string());
  }
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
  if (error) throw PackageError("cannot copy " + source.string() + ": " + error.message());
}

void removeStale(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

std::string engineWithScript(const CompiledScript& script, const fs::path& enginePath) {
  std::string engine = readFile(enginePath, "engine");
  platform::PeLayoutResult layout = platform::readPeLayout(engine);
  if (!layout.layout) throw PackageError("engine " + enginePath.string() + ": " + layout.error);
  if (layout.layout->imageEnd != engine.size()) {
    throw PackageError("engine " + enginePath.string() +
                       " has data after its image (not stripped, or already a setup)");
  }
  std::string text;
  try {
    text = script.serialize();
  } catch (const std::invalid_argument& e) {
    throw PackageError(std::string("script cannot be compiled: ") + e.what());
  }
  return engine + text;
}

void packResources(const fs::path& folder, const fs::path& archive) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    throw PackageError("resource folder not found: " + folder.string());
  }
  // 7zz adds to an existing archive: start from nothing. Run inside the folder
  // so the archive stores paths relative to it.
  const int status = runProgram(
      {"7zz", "a", "-t7z", "-bd", "-bso0", "-bsp0", fs::absolute(archive).string(), "*"}, folder);
  if (status != 0) {
    throw PackageError("7zz failed (exit code " + std::to_string(status) + ") packing " +
                       folder.string());
  }
}

// Adds the checked dialogs at the archive's root, where the engine looks for
// them in the support folder. A file of the same name at the resource
// folder's root would be replaced unnoticed: that is an error.
void addDialogs(const fs::path& folder, const std::optional<fs::path>& resourceFolder,
                const fs::path& archive) {
  const std::vector<std::string> files = collectDialogSources(folder);
  if (resourceFolder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(*resourceFolder, error)) {
      const std::string name = entry.path().filename().string();
      for (const std::string& file : files) {
        if (equalsIgnoringAsciiCase(name, file)) {
          throw PackageError("dialog file " + file + " is also in the resource folder " +
                             resourceFolder->string());
        }
      }
    }
  }
  std::vector<std::string> arguments = {
      "7zz", "a", "-t7z", "-bd", "-bso0", "-bsp0", fs::absolute(archive).string(), "--"};
  arguments.insert(arguments.end(), files.begin(), files.end());
  const int status = runProgram(arguments, folder);
  if (status != 0) {
    throw PackageError("7zz failed (exit code " + std::to_string(status) +
                       ") adding the dialogs of " + folder.string());
  }
}

void buildMsi(const fs::path& wxs, const fs::path& msi) {
  std::error_code error;
  if (!fs::is_regular_file(wxs, error)) throw PackageError("WiX source not found: " + wxs.string());
  const int status = runProgram(
      {"wixl", "-o", fs::absolute(msi).string(), fs::absolute(wxs).string()}, fs::current_path());
  if (status != 0) {
    throw PackageError("wixl failed (exit code " + std::to_string(status) + ") on " + wxs.string());
  }
}

}  // namespace

int runProgram(const std::vector<std::string>& arguments, const fs::path& workingDir) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const std::string directory = workingDir.string();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (chdir(directory.c_str()) == 0) execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void buildPackage(const CompiledScript& script, const PackageOptions& options) {
  if ((options.msi ? 1 : 0) + (options.wxs ? 1 : 0) + (options.authoredMsi ? 1 : 0) > 1) {
    throw PackageError("give one of --msi, --wxs and --authored-msi");
  }
  if (options.stem.empty() || options.stem.find_first_of("/\\") != std::string::npos) {
    throw PackageError("the stem must be a plain file name: \"" + options.stem + "\"");
  }
  std::error_code error;
  fs::create_directories(options.outputDir, error);
  if (error) {
    throw PackageError("cannot create " + options.outputDir.string() + ": " + error.message());
  }
  const fs::path dir = options.outputDir;
  const std::string& stem = options.stem;

  writeFile(dir / (stem + ".exe"), engineWithScript(script, options.engine));

  removeStale(dir / (stem + ".res"));
  if (options.resourceFolder) packResources(*options.resourceFolder, dir / (stem + ".res"));
  if (options.dialogsFolder) {
    addDialogs(*options.dialogsFolder, options.resourceFolder, dir / (stem + ".res"));
  }

  removeStale(dir / (stem + ".msi"));
  if (options.msi) copyInto(*options.msi, dir / (stem + ".msi"), "installer database");
  if (options.wxs) buildMsi(*options.wxs, dir / (stem + ".msi"));
  std::optional<InstallerDatabase> authored;
  if (options.authoredMsi) {
    try {
      authored = authorInstallerDatabase(script, {*options.authoredMsi, options.sourceFolder});
      buildInstallerDatabase(*authored, dir / (stem + ".msi"), dir / ("." + stem + ".msi-work"));
    } catch (const AuthoringError& e) {
      throw PackageError(std::string("installer database: ") + e.what());
    }
  }

  removeStale(dir / (stem + ".msp"));
  if (options.msp) copyInto(*options.msp, dir / (stem + ".msp"), "patch package");

  removeStale(dir / "vek.lib");
  if (options.archiveLibrary) copyInto(*options.archiveLibrary, dir / "vek.lib", "archive library");

  removeStale(dir / "setup.bmp");
  if (options.splash) copyInto(*options.splash, dir / "setup.bmp", "splash picture");

  if (options.dataFolder) {
    removeStale(dir / "data");
    if (!fs::is_directory(*options.dataFolder, error)) {
      throw PackageError("data folder not found: " + options.dataFolder->string());
    }
    fs::copy(*options.dataFolder, dir / "data", fs::copy_options::recursive, error);
    if (error) throw PackageError("cannot copy the data folder: " + error.message());
  }
  if (authored && authored->layout == FileLayout::kDataFolder) {
    try {
      placeDataFiles(*authored, dir / "data");
    } catch (const AuthoringError& e) {
      throw PackageError(std::string("data folder: ") + e.what());
    }
  }
}

}  // namespace brennic::pack
