#include "tools/pack/installer_authoring.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "installer/install_commands.h"
#include "installer/shortcut_name.h"
#include "tools/pack/installer_tables.h"
#include "tools/pack/line_identifier.h"

namespace brennic::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRootDirectory = "TARGETDIR";
constexpr std::string_view kMainFeature = "Main";

// Attribute bits and codes of the installer's tables.
constexpr int kServiceOwnProcess = 0x10;
constexpr int kServiceShareProcess = 0x20;
constexpr int kServiceInteractive = 0x100;
constexpr int kServiceEventStart = 0x1;
constexpr int kServiceEventStop = 0x2;
constexpr int kServiceEventDelete = 0x8;
constexpr int kServiceEventUninstallShift = 4;  // the same events at uninstall
constexpr int kRemoveOnInstall = 1;
constexpr int kRemoveOnUninstall = 2;
constexpr int kMoveFileMove = 1;

std::string upperCase(std::string text) {
  for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  return text;
}

std::string trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(" \t") - begin + 1));
}

bool isTrueFlag(std::string_view text) {
  return upperCase(trimmed(text)) == "TRUE" || text == "-1";
}

std::vector<std::string> splitList(std::string_view text, char separator) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    std::string item = trimmed(text.substr(start, end - start));
    if (!item.empty()) items.push_back(std::move(item));
    start = end + 1;
  }
  return items;
}

// A file of an Install Files line, found again by advertised lines.
struct InstalledFile {
  std::string component;
  std::string relativePath;  // below the line's target folder, "\" separated
};

class Author {
 public:
  Author(const CompiledScript& script, const AuthoringOptions& options)
      : script_(script), options_(options) {
    const ScriptSections& s = script.sections();
    if (s.productCode.empty()) throw AuthoringError("the script has no product code");
    if (s.title.empty()) throw AuthoringError("the script has no title");
    db_.layout = options.layout;
    db_.product = {
        s.productCode,
        s.revisionCode.empty() ? stableGuid("revision\n" + s.productCode) : s.revisionCode,
        stableGuid("upgrade\n" + upperCase(s.productCode)),
        s.title,
        s.publisher,
        productVersion(s.version)};
  }

  InstallerDatabase run() {
    // Files first: advertised lines point at files that Install Files lines install.
    forEachLine([&](std::size_t line, const std::string& command) {
      if (command == "Install Files") installFiles(line);
    });
    forEachLine([&](std::size_t line, const std::string& command) {
      if (command != "Install Files") authorLine(line, command);
    });
    return std::move(db_);
  }

 private:
  void forEachLine(const std::function<void(std::size_t, const std::string&)>& visit) {
    for (std::size_t line = 0; line < script_.lineCount(); ++line) {
      const std::string& command = script_.command(line);
      if (script_.isDisabled(line) || findInstallCommand(command) == nullptr) continue;
      if (headerOf(line).empty()) {
        throw AuthoringError(where(line) + "has no command header");
      }
      visit(line, command);
    }
  }

  void authorLine(std::size_t line, const std::string& command) {
    if (command == "Install Assembly") return installAssembly(line);
    if (command == "Install ODBC Driver") return installOdbcDriver(line);
    if (command == "Create ODBC DSN") return createOdbcDataSource(line);
    if (command == "Install Service") return installService(line);
    if (command == "Control Service") return controlService(line);
    if (command == "Write Registry") return writeRegistry(line);
    if (command == "Create File Type") return createFileType(line);
    if (command == "Advertised File Type") return advertisedFileType(line);
    if (command == "Create Shortcut") return createShortcut(line, false);
    if (command == "Advertised Shortcut") return createShortcut(line, true);
    if (command == "Create Folder") return createFolder(line);
    if (command == "Copy/Move Local Files") return copyMoveFiles(line);
    if (command == "Delete Files") return deleteFiles(line);
    if (command == "Edit INI File") return editIniFile(line);
    if (command == "Set Environment") return setEnvironment(line);
  }

  // --- naming -------------------------------------------------------------

  std::string headerOf(std::size_t line) const {
    const auto found = script_.headerList().findLast(std::to_string(line));
    if (!found || *found == 0) return {};
    return script_.headerList()[*found - 1];
  }
  std::string where(std::size_t line) const {
    return "line " + std::to_string(line) + " (" + script_.command(line) + "): ";
  }
  std::string parameter(std::size_t line, int k) const { return script_.parameter(line, k); }
  static std::string activeCondition(const std::string& header) {
    return "A" + header + "=\"TRUE\"";
  }
  static std::string valueProperty(const std::string& header, int slot) {
    return "P" + header + "_" + std::to_string(slot);
  }
  static std::string formatted(const std::string& header, int slot) {
    return "[" + valueProperty(header, slot) + "]";
  }

  // The folder whose target path is the value property itself: a directory
  // named like a property takes that property's value when costing resolves
  // it, so the engine's Property table rows move it at run time.
  std::string folderFromProperty(const std::string& header, int slot) {
    const std::string key = valueProperty(header, slot);
    if (directoryKeys_.insert(key).second) {
      db_.directories.push_back({key, std::string(kRootDirectory), key});
    }
    return key;
  }

  AuthoredComponent& addComponent(const std::string& key, const std::string& directory,
                                  const std::string& header) {
    db_.components.push_back(
        {key,
         stableGuid("component\n" + upperCase(db_.product.productCode) + "\n" + key),
         directory,
         activeCondition(header),
         {},
         false});
    return db_.components.back();
  }

  AuthoredComponent& lineComponent(std::size_t line, const std::string& directory) {
    const std::string header = headerOf(line);
    return addComponent("C" + header, directory, header);
  }

  IdtTable& table(std::string_view name) { return tableFor(db_, name); }

  fs::path sourcePath(std::size_t line, const std::string& written) const {
    std::string path = written;
    std::replace(path.begin(), path.end(), '\\', '/');
    fs::path resolved =
        fs::path(path).is_absolute() ? fs::path(path) : options_.sourceFolder / path;
    std::error_code error;
    if (!fs::exists(resolved, error)) {
      throw AuthoringError(where(line) + "source not found: " + resolved.string());
    }
    return resolved;
  }

  AuthoredFile addFile(const std::string& header, const fs::path& source,
                       const fs::path& dataFolder) {
    const std::string key = "F" + header + "_" + std::to_string(++fileCount_[header]);
    const std::string name = source.filename().string();
    return {key, name, fs::absolute(source), dataFolder / name};
  }

  // One component per file, so each file has its own key path and advertised
  // lines can point at it.
  void addFileComponent(std::size_t line, const std::string& header, const std::string& directory,
                        const fs::path& source, const fs::path& dataFolder,
                        const std::string& relativePath) {
    const std::string key = "C" + header + "_" + std::to_string(++componentCount_[header]);
    AuthoredComponent& component = addComponent(key, directory, header);
    component.files.push_back(addFile(header, source, dataFolder));
    const std::string folded = upperCase(directory + "\\" + component.files.back().name);
    if (!fileTargets_.insert(folded).second) {
      throw AuthoringError(where(line) + "two files named " + component.files.back().name +
                           " in one folder");
    }
    installedFiles_[upperCase(header + ":" + relativePath)] = {key, relativePath};
  }

  void addTree(std::size_t line, const std::string& header, const std::string& directory,
               const fs::path& folder, const fs::path& dataFolder, const std::string& relative) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    std::sort(entries.begin(), entries.end());
    for (const fs::directory_entry& entry : entries) {
      const std::string name = entry.path().filename().string();
      const std::string path = relative.empty() ? name : relative + "\\" + name;
      if (entry.is_directory()) {
        const std::string key = "D" + header + "_" + std::to_string(++directoryCount_[header]);
        db_.directories.push_back({key, directory, name});
        addTree(line, header, key, entry.path(), dataFolder / name, path);
      } else {
        addFileComponent(line, header, directory, entry.path(), dataFolder, path);
      }
    }
  }

  // --- commands -------------------------------------------------------------

  // 1 media, 2 source files and folders (";" between them; a folder brings
  // its whole tree), 3 target folder (P_1).
  void installFiles(std::size_t line) {
    const std::string header = headerOf(line);
    const std::string folder = folderFromProperty(header, 1);
    const std::vector<std::string> sources = splitList(parameter(line, 2), ';');
    if (sources.empty()) throw AuthoringError(where(line) + "parameter 2 names no source file");
    for (const std::string& written : sources) {
      const fs::path source = sourcePath(line, written);
      if (fs::is_directory(source)) {
        addTree(line, header, folder, source, folder, "");
      } else {
        addFileComponent(line, header, folder, source, folder, source.filename().string());
      }
    }
  }

  // A component in the line's target folder holding one file; its key.
  AuthoredFile& singleFile(std::size_t line, const std::string& header, int folderSlot,
                           int sourceParameter, AuthoredComponent*& component) {
    const std::string folder = folderFromProperty(header, folderSlot);
    component = &lineComponent(line, folder);
    component->files.push_back(
        addFile(header, sourcePath(line, parameter(line, sourceParameter)), folder));
    return component->files.back();
  }

  // 1 media, 2 assembly file, 3 target folder (P_1), 4 assembly name
  // (default: the file name without extension), 5 version, 6 culture
  // (default "neutral"), 7 public key token. A private assembly: it goes
  // into the folder and is registered in the package's assembly tables.
  void installAssembly(std::size_t line) {
    const std::string header = headerOf(line);
    AuthoredComponent* component = nullptr;
    const AuthoredFile& file = singleFile(line, header, 1, 2, component);
    table("MsiAssembly")
        .rows.push_back({component->key, std::string(kMainFeature), file.key, file.key, "0"});
    IdtTable& names = table("MsiAssemblyName");
    std::string name = trimmed(parameter(line, 4));
    if (name.empty()) name = fs::path(file.name).stem().string();
    names.rows.push_back({component->key, "Name", name});
    if (std::string version = trimmed(parameter(line, 5)); !version.empty()) {
      names.rows.push_back({component->key, "Version", version});
    }
    std::string culture = trimmed(parameter(line, 6));
    names.rows.push_back({component->key, "Culture", culture.empty() ? "neutral" : culture});
    if (std::string token = trimmed(parameter(line, 7)); !token.empty()) {
      names.rows.push_back({component->key, "PublicKeyToken", token});
    }
  }

  // 1 media, 2 driver file, 3 driver description, 4 target folder (P_1),
  // 5 setup file (default: the driver file).
  void installOdbcDriver(std::size_t line) {
    const std::string header = headerOf(line);
    AuthoredComponent* component = nullptr;
    const std::string driverKey = singleFile(line, header, 1, 2, component).key;
    std::string setupKey = driverKey;
    if (!trimmed(parameter(line, 5)).empty()) {
      component->files.push_back(
          addFile(header, sourcePath(line, parameter(line, 5)), component->directory));
      setupKey = component->files.back().key;
    }
    const std::string description = trimmed(parameter(line, 3));
    if (description.empty()) throw AuthoringError(where(line) + "parameter 3 names no driver");
    table("ODBCDriver")
        .rows.push_back({"O" + header, component->key, description, driverKey, setupKey});
  }

  // 1 data source name, 2 driver description, 3 "user" or "machine"
  // (default), 4 attributes "name=value;name=value".
  void createOdbcDataSource(std::size_t line) {
    const std::string header = headerOf(line);
    const AuthoredComponent& component = lineComponent(line, std::string(kRootDirectory));
    const std::string name = trimmed(parameter(line, 1));
    const std::string driver = trimmed(parameter(line, 2));
    if (name.empty() || driver.empty()) {
      throw AuthoringError(where(line) + "a data source needs a name and a driver");
    }
    const std::string scope = upperCase(trimmed(parameter(line, 3)));
    if (!scope.empty() && scope != "USER" && scope != "MACHINE") {
      throw AuthoringError(where(line) + "parameter 3 is \"user\" or \"machine\"");
    }
    const std::string key = "S" + header;
    table("ODBCDataSource")
        .rows.push_back({key, component.key, name, driver, scope == "USER" ? "1" : "0"});
    for (const std::string& attribute : splitList(parameter(line, 4), ';')) {
      const std::size_t equals = attribute.find('=');
      if (equals == std::string::npos) {
        throw AuthoringError(where(line) + "attribute without \"=\": " + attribute);
      }
      table("ODBCSourceAttribute")
          .rows.push_back(
              {key, trimmed(attribute.substr(0, equals)), trimmed(attribute.substr(equals + 1))});
    }
  }

  int keyword(std::size_t line, int k,
              std::initializer_list<std::pair<std::string_view, int>> words, int fallback) const {
    const std::string written = upperCase(trimmed(parameter(line, k)));
    if (written.empty()) return fallback;
    for (const auto& [word, value] : words) {
      if (upperCase(std::string(word)) == written) return value;
    }
    std::string known;
    for (const auto& word : words) known += (known.empty() ? "" : ", ") + std::string(word.first);
    throw AuthoringError(where(line) + "parameter " + std::to_string(k) + " is one of " + known +
                         ", not \"" + trimmed(parameter(line, k)) + "\"");
  }

  // 1 media, 2 target folder (P_1), 3 service program, 4 name (P_2),
  // 5 display name (P_3), 6 description (P_9), 7 type "own" (default),
  // "shared", "own-interactive" or "shared-interactive", 8 start "demand"
  // (default), "auto" or "disabled", 9 load order group (P_4),
  // 10 dependencies (P_5), 11 error control "normal" (default), "ignore" or
  // "critical", 12 start at install TRUE/FALSE, 13 account (P_6),
  // 14 password (P_7, hidden from the installer's log), 15 arguments (P_8).
  void installService(std::size_t line) {
    const std::string header = headerOf(line);
    AuthoredComponent* component = nullptr;
    singleFile(line, header, 1, 3, component);
    const int type = keyword(line, 7,
                             {{"own", kServiceOwnProcess},
                              {"shared", kServiceShareProcess},
                              {"own-interactive", kServiceOwnProcess | kServiceInteractive},
                              {"shared-interactive", kServiceShareProcess | kServiceInteractive}},
                             kServiceOwnProcess);
    const int start = keyword(line, 8, {{"auto", 2}, {"demand", 3}, {"disabled", 4}}, 3);
    const int errorControl = keyword(line, 11, {{"ignore", 0}, {"normal", 1}, {"critical", 3}}, 1);
    table("ServiceInstall")
        .rows.push_back({"V" + header, formatted(header, 2), formatted(header, 3),
                         std::to_string(type), std::to_string(start), std::to_string(errorControl),
                         formatted(header, 4), formatted(header, 5), formatted(header, 6),
                         formatted(header, 7), formatted(header, 8), component->key,
                         formatted(header, 9)});
    int events = (kServiceEventStop | kServiceEventDelete) << kServiceEventUninstallShift;
    if (isTrueFlag(parameter(line, 12))) events |= kServiceEventStart;
    table("ServiceControl")
        .rows.push_back(
            {"W" + header, formatted(header, 2), std::to_string(events), "", "1", component->key});
    db_.hiddenProperties.push_back(valueProperty(header, 7));
  }

  int serviceEvents(std::size_t line, int k) const {
    int events = 0;
    for (const std::string& word : splitList(parameter(line, k), ',')) {
      const std::string folded = upperCase(word);
      if (folded == "START") {
        events |= kServiceEventStart;
      } else if (folded == "STOP") {
        events |= kServiceEventStop;
      } else if (folded == "DELETE") {
        events |= kServiceEventDelete;
      } else {
        throw AuthoringError(where(line) + "service events are start, stop and delete, not \"" +
                             word + "\"");
      }
    }
    return events;
  }

  // 1 service name (P_1), 2 arguments (P_2), 3 events at install and
  // 4 events at uninstall ("start", "stop", "delete", joined by ","),
  // 5 wait for the service TRUE/FALSE.
  void controlService(std::size_t line) {
    const std::string header = headerOf(line);
    const AuthoredComponent& component = lineComponent(line, std::string(kRootDirectory));
    const int events =
        serviceEvents(line, 3) | (serviceEvents(line, 4) << kServiceEventUninstallShift);
    if (events == 0) throw AuthoringError(where(line) + "no service event in parameters 3 and 4");
    table("ServiceControl")
        .rows.push_back({"W" + header, formatted(header, 1), std::to_string(events),
                         formatted(header, 2), isTrueFlag(parameter(line, 5)) ? "1" : "0",
                         component.key});
  }

  int registryRoot(std::size_t line) const {
    const std::string root = trimmed(parameter(line, 1));
    if (root == "0" || root == "1" || root == "2" || root == "3") return root[0] - '0';
    throw AuthoringError(where(line) +
                         "parameter 1 is a root key 0 (HKEY_CLASSES_ROOT), 1 "
                         "(HKEY_CURRENT_USER), 2 (HKEY_LOCAL_MACHINE) or 3 (HKEY_USERS), not \"" +
                         root + "\"");
  }

  // 1 root key 0-3, 2 value type "string" (default), "expand", "integer",
  // "binary", "multi" or "key" (the key alone), 3 key (P_1),
  // 4 value name (P_2), 5 data (P_3).
  void writeRegistry(std::size_t line) {
    const std::string header = headerOf(line);
    const AuthoredComponent& component = lineComponent(line, std::string(kRootDirectory));
    const int root = registryRoot(line);
    const std::string data = formatted(header, 3);
    const int type = keyword(
        line, 2,
        {{"string", 0}, {"expand", 1}, {"integer", 2}, {"binary", 3}, {"multi", 4}, {"key", 5}}, 0);
    static const std::string kPrefixes[] = {"", "#%", "#", "#x", "[~]"};
    const bool keyOnly = type == 5;
    table("Registry")
        .rows.push_back({"R" + header, std::to_string(root), formatted(header, 1),
                         keyOnly ? "+" : formatted(header, 2),
                         keyOnly ? "" : kPrefixes[type] + data + (type == 4 ? "[~]" : ""),
                         component.key});
  }

  // 1 file type name (P_1), 2 extension without its dot (P_2),
  // 3 description (P_3), 4 program that opens it (P_4), 5 icon (P_5).
  // Written as plain class registration below HKEY_CLASSES_ROOT.
  void createFileType(std::size_t line) {
    const std::string header = headerOf(line);
    const AuthoredComponent& component = lineComponent(line, std::string(kRootDirectory));
    const std::string progId = formatted(header, 1);
    IdtTable& registry = table("Registry");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {progId, formatted(header, 3)},
        {"." + formatted(header, 2), progId},
        {progId + "\\shell\\open\\command", "\"" + formatted(header, 4) + "\" \"%1\""},
        {progId + "\\DefaultIcon", formatted(header, 5)},
    };
    int n = 0;
    for (const auto& [key, value] : rows) {
      registry.rows.push_back(
          {"R" + header + "_" + std::to_string(++n), "0", key, "", value, component.key});
    }
  }

  const InstalledFile& installedFile(std::size_t line, int k) const {
    const std::string reference = trimmed(parameter(line, k));
    const auto found = installedFiles_.find(upperCase(reference));
    if (found == installedFiles_.end()) {
      throw AuthoringError(where(line) + "parameter " + std::to_string(k) +
                           " names no file of an Install Files line (write HEADER:path): \"" +
                           reference + "\"");
    }
    return found->second;
  }

  // Advertised entries are published with a feature of their own that the
  // line's activation property switches off.
  std::string lineFeature(const std::string& header, const std::string& component) {
    const std::string feature = "L" + header;
    db_.lineFeatures[feature].push_back(component);
    table("Condition").rows.push_back({feature, "0", "NOT " + activeCondition(header)});
    return feature;
  }

  // 1 file type name, 2 extension without its dot, 3 description,
  // 4 the program: HEADER:path of a file an Install Files line installs.
  void advertisedFileType(std::size_t line) {
    const std::string header = headerOf(line);
    const InstalledFile& program = installedFile(line, 4);
    const std::string progId = trimmed(parameter(line, 1));
    const std::string extension = trimmed(parameter(line, 2));
    if (progId.empty() || extension.empty()) {
      throw AuthoringError(where(line) + "a file type needs a name and an extension");
    }
    const std::string feature = lineFeature(header, program.component);
    table("ProgId").rows.push_back({progId, "", "", parameter(line, 3), "", ""});
    table("Extension").rows.push_back({extension, program.component, progId, "", feature});
    table("Verb").rows.push_back({extension, "open", "1", "&Open", "\"%1\""});
  }

  // 1 target (P_2), 2 name, 3 folder (P_1), 4 description, 5 arguments
  // (P_3), 6 working folder (P_4); advertised: 7 the program, HEADER:path of
  // a file an Install Files line installs. The folder is removed at
  // uninstall when it is empty.
  void createShortcut(std::size_t line, bool advertised) {
    const std::string header = headerOf(line);
    const std::string folder = folderFromProperty(header, 1);
    const std::string workingFolder = folderFromProperty(header, 4);
    const std::string name = trimmed(parameter(line, 2));
    if (name.empty()) throw AuthoringError(where(line) + "parameter 2 names no shortcut");
    const AuthoredComponent& own = lineComponent(line, folder);
    std::string component = own.key;
    std::string target = formatted(header, 2);
    if (advertised) {
      component = installedFile(line, 7).component;
      target = lineFeature(header, component);
    }
    table("Shortcut")
        .rows.push_back({"S" + header, folder, shortcutFileName(name), component, target,
                         formatted(header, 3), parameter(line, 4), "", "", "", "", workingFolder,
                         "", "", "", ""});
    table("RemoveFile")
        .rows.push_back({"X" + header, own.key, "", folder, std::to_string(kRemoveOnUninstall)});
  }

  // 1 folder (P_1).
  void createFolder(std::size_t line) {
    lineComponent(line, folderFromProperty(headerOf(line), 1)).createFolder = true;
  }

  // 1 source folder (P_1), 2 file names (wildcards; default "*"),
  // 3 destination folder (P_2), 4 move instead of copy TRUE/FALSE.
  void copyMoveFiles(std::size_t line) {
    const std::string header = headerOf(line);
    const AuthoredComponent& component = lineComponent(line, std::string(kRootDirectory));
    std::string pattern = trimmed(parameter(line, 2));
    if (pattern.empty()) pattern = "*";
    table("MoveFile")
        .rows.push_back({"M" + header, component.key, pattern, "", valueProperty(header, 1),
                         valueProperty(header, 2),
                         isTrueFlag(parameter(line, 4)) ? std::to_string(kMoveFileMove) : "0"});
  }

  // 1 folder (P_1), 2 file names (wildcards; default "*"), 3 at install
  // TRUE/FALSE, 4 at uninstall TRUE/FALSE.
  void deleteFiles(std::size_t line) {
    const std::string header = headerOf(line);
    const AuthoredComponent& component = lineComponent(line, std::string(kRootDirectory));
    std::string pattern = trimmed(parameter(line, 2));
    if (pattern.empty()) pattern = "*";
    int mode = 0;
    if (isTrueFlag(parameter(line, 3))) mode |= kRemoveOnInstall;
    if (isTrueFlag(parameter(line, 4))) mode |= kRemoveOnUninstall;
    if (mode == 0) throw AuthoringError(where(line) + "parameters 3 and 4 are both false");
    table("RemoveFile")
        .rows.push_back(
            {"X" + header, component.key, pattern, valueProperty(header, 1), std::to_string(mode)});
  }

  // 1 folder (P_1), 2 file name, 3 action "add" (default: write the
  // value), "create" (only where the key is missing) or "tag" (add to a
  // comma list), 4 section (P_2), 5 key (P_3), 6 value (P_4).
  void editIniFile(std::size_t line) {
    const std::string header = headerOf(line);
    const AuthoredComponent& component = lineComponent(line, std::string(kRootDirectory));
    const std::string file = trimmed(parameter(line, 2));
    if (file.empty()) throw AuthoringError(where(line) + "parameter 2 names no INI file");
    const int action = keyword(line, 3, {{"add", 0}, {"create", 1}, {"tag", 3}}, 0);
    table("IniFile").rows.push_back({"I" + header, file, valueProperty(header, 1),
                                     formatted(header, 2), formatted(header, 3),
                                     formatted(header, 4), std::to_string(action), component.key});
  }

  // 1 variable name, 2 value (P_1), 3 "set" (default), "append" or
  // "prepend" (";" between), 4 system variable TRUE/FALSE. The variable is
  // removed at uninstall.
  void setEnvironment(std::size_t line) {
    const std::string header = headerOf(line);
    const AuthoredComponent& component = lineComponent(line, std::string(kRootDirectory));
    const std::string name = trimmed(parameter(line, 1));
    if (name.empty()) throw AuthoringError(where(line) + "parameter 1 names no variable");
    const int mode = keyword(line, 3, {{"set", 0}, {"append", 1}, {"prepend", 2}}, 0);
    const std::string value = formatted(header, 1);
    static const std::string kForms[] = {"", "[~];", ""};
    std::string written = kForms[mode] + value + (mode == 2 ? ";[~]" : "");
    const std::string flags = std::string("=-") + (isTrueFlag(parameter(line, 4)) ? "*" : "");
    table("Environment").rows.push_back({"E" + header, flags + name, written, component.key});
  }

  static std::string productVersion(const std::string& version) {
    const bool numeric = !version.empty() &&
                         version.find_first_not_of("0123456789.") == std::string::npos &&
                         version.front() != '.' && version.back() != '.';
    return numeric ? version : "1.0.0";
  }

  const CompiledScript& script_;
  const AuthoringOptions& options_;
  InstallerDatabase db_;
  std::set<std::string> directoryKeys_;
  std::set<std::string> fileTargets_;
  std::map<std::string, int> fileCount_;
  std::map<std::string, int> componentCount_;
  std::map<std::string, int> directoryCount_;
  std::map<std::string, InstalledFile> installedFiles_;
};

}  // namespace

InstallerDatabase authorInstallerDatabase(const CompiledScript& script,
                                          const AuthoringOptions& options) {
  Author author(script, options);
  return author.run();
}

}  // namespace brennic::pack
