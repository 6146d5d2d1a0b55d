// brennic-pack: compiles readable script sources and lays out setup packages.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/pack/command_warnings.h"
#include "tools/pack/package_builder.h"
#include "tools/pack/script_source.h"
#include "tools/pack/translations_source.h"
#include "ui/files/dialog_definition.h"

namespace {

namespace fs = std::filesystem;
using brennic::CompiledScript;

constexpr int kUsageError = 2;

const char kUsage[] =
    "usage:\n"
    "  brennic-pack compile SOURCE OUT.script\n"
    "  brennic-pack decompile IN.script OUT.src\n"
    "  brennic-pack package SOURCE --engine brennic.exe --out DIR [--stem NAME]\n"
    "               [--res-folder FOLDER] [--msi FILE | --wxs FILE | --authored-msi LAYOUT]\n"
    "               [--msp FILE]\n"
    "               [--data FOLDER] [--bmp FILE] [--vek FILE] [--dialogs FOLDER]\n"
    "  brennic-pack translations SOURCE OUTFOLDER\n"
    "  brennic-pack dialog-to-binary IN.dfm OUT.dfm\n"
    "  brennic-pack dialog-to-text IN.dfm OUT.dfm\n";

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Warns on stderr about the lines the engine will pass over; they are no
// error: scripts may hold lines for commands to come.
CompiledScript compileFile(const fs::path& source) {
  brennic::pack::CompiledSource compiled =
      brennic::pack::compileSourceWithLines(readFile(source), source.string());
  for (const std::string& warning :
       brennic::pack::passedOverCommandWarnings(compiled, source.string())) {
    std::cerr << "brennic-pack: " << warning << "\n";
  }
  return std::move(compiled.script);
}

int package(const std::vector<std::string>& args) {
  brennic::pack::PackageOptions options;
  std::optional<fs::path> source;
  bool haveEngine = false;
  bool haveOut = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      if (source) throw UsageError("more than one source file: " + arg);
      source = arg;
      continue;
    }
    if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
    const std::string value = args[++i];
    if (arg == "--engine") {
      options.engine = value;
      haveEngine = true;
    } else if (arg == "--out") {
      options.outputDir = value;
      haveOut = true;
    } else if (arg == "--stem") {
      options.stem = value;
    } else if (arg == "--res-folder") {
      options.resourceFolder = value;
    } else if (arg == "--msi") {
      options.msi = value;
    } else if (arg == "--wxs") {
      options.wxs = value;
    } else if (arg == "--authored-msi") {
      if (value == "cabinet") {
        options.authoredMsi = brennic::pack::FileLayout::kCabinet;
      } else if (value == "data") {
        options.authoredMsi = brennic::pack::FileLayout::kDataFolder;
      } else {
        throw UsageError("--authored-msi takes cabinet or data, not " + value);
      }
    } else if (arg == "--msp") {
      options.msp = value;
    } else if (arg == "--data") {
      options.dataFolder = value;
    } else if (arg == "--bmp") {
      options.splash = value;
    } else if (arg == "--vek") {
      options.archiveLibrary = value;
    } else if (arg == "--dialogs") {
      options.dialogsFolder = value;
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
  if (!source || !haveEngine || !haveOut) {
    throw UsageError("package needs SOURCE, --engine and --out");
  }
  options.sourceFolder = fs::absolute(*source).parent_path();
  brennic::pack::buildPackage(compileFile(*source), options);
  return 0;
}

// Reads a definition in either form and writes it in the other (or the same).
void convertDialog(const fs::path& in, const fs::path& out, bool toBinary) {
  const brennic::ui::DialogObject definition = brennic::ui::readDialogDefinitionFile(in.string());
  writeFile(out, toBinary ? brennic::ui::writeDialogBinary(definition)
                          : brennic::ui::writeDialogText(definition));
}

int run(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError("no command");
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "compile" && rest.size() == 2) {
    writeFile(rest[1], compileFile(rest[0]).serialize());
    return 0;
  }
  if (command == "decompile" && rest.size() == 2) {
    std::string source;
    try {
      source = brennic::pack::decompileScript(CompiledScript::parse(readFile(rest[0])));
    } catch (const std::logic_error& e) {
      throw std::runtime_error(rest[0] + ": " + e.what());
    } catch (const brennic::ScriptFormatError& e) {
      throw std::runtime_error(rest[0] + ": " + e.what());
    }
    writeFile(rest[1], source);
    return 0;
  }
  if (command == "package") return package(rest);
  if (command == "translations" && rest.size() == 2) {
    brennic::pack::writeTranslationFiles(
        brennic::pack::parseTranslationSource(readFile(rest[0]), rest[0]), rest[1]);
    return 0;
  }
  if ((command == "dialog-to-binary" || command == "dialog-to-text") && rest.size() == 2) {
    convertDialog(rest[0], rest[1], command == "dialog-to-binary");
    return 0;
  }
  throw UsageError("unknown command or wrong number of arguments: " + command);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::cerr << "brennic-pack: " << e.what() << "\n" << kUsage;
    return kUsageError;
  } catch (const std::exception& e) {
    std::cerr << "brennic-pack: " << e.what() << "\n";
    return 1;
  }
}
