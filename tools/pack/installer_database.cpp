#include "tools/pack/installer_database.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tools/pack/installer_action_texts.h"
#include "tools/pack/installer_tables.h"
#include "tools/pack/package_builder.h"

namespace brennic::pack {
namespace {

namespace fs = std::filesystem;

constexpr int kFileVitalCompressed = 0x200 | 0x4000;
constexpr int kWordCountCompressed = 2;
constexpr int kWordCountUncompressed = 0;

std::string xmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

struct SequencedAction {
  std::string_view action;
  int sequence;
  std::string_view condition;
  std::string_view neededTable;  // the action is left out unless this table is authored
};

constexpr std::string_view kSourceDirAction = "BrennicSourceDir";
constexpr std::string_view kSourceDirCondition = "SRCDIR";

// The standard actions at their usual places. The source folder comes from
// SRCDIR, which the engine passes, before anything looks for a file.
const SequencedAction kExecuteSequence[] = {
    {kSourceDirAction, 50, kSourceDirCondition, ""},
    {"ValidateProductID", 700, "", ""},
    {"CostInitialize", 800, "", ""},
    {"FileCost", 900, "", ""},
    {"CostFinalize", 1000, "", ""},
    {"InstallValidate", 1400, "", ""},
    {"InstallInitialize", 1500, "", ""},
    {"ProcessComponents", 1600, "", ""},
    {"MsiUnpublishAssemblies", 1750, "", "MsiAssembly"},
    {"UnpublishFeatures", 1800, "", ""},
    {"StopServices", 1900, "VersionNT", "ServiceControl"},
    {"DeleteServices", 2000, "VersionNT", "ServiceInstall"},
    {"RemoveODBC", 2400, "", "ODBCDriver"},
    {"RemoveODBC", 2400, "", "ODBCDataSource"},
    {"RemoveRegistryValues", 2600, "", "Registry"},
    {"UnregisterExtensionInfo", 2800, "", "Extension"},
    {"UnregisterProgIdInfo", 2900, "", "ProgId"},
    {"RemoveIniValues", 3100, "", "IniFile"},
    {"RemoveShortcuts", 3200, "", "Shortcut"},
    {"RemoveEnvironmentStrings", 3300, "", "Environment"},
    {"RemoveFiles", 3500, "", ""},
    {"RemoveFolders", 3600, "", ""},
    {"CreateFolders", 3700, "", ""},
    {"MoveFiles", 3800, "", "MoveFile"},
    {"InstallFiles", 4000, "", ""},
    {"CreateShortcuts", 4500, "", "Shortcut"},
    {"RegisterExtensionInfo", 4700, "", "Extension"},
    {"RegisterProgIdInfo", 4800, "", "ProgId"},
    {"WriteRegistryValues", 5000, "", "Registry"},
    {"WriteIniValues", 5100, "", "IniFile"},
    {"WriteEnvironmentStrings", 5200, "", "Environment"},
    {"InstallODBC", 5400, "", "ODBCDriver"},
    {"InstallODBC", 5400, "", "ODBCDataSource"},
    {"InstallServices", 5800, "VersionNT", "ServiceInstall"},
    {"StartServices", 5900, "VersionNT", "ServiceControl"},
    {"RegisterUser", 6000, "", ""},
    {"RegisterProduct", 6100, "", ""},
    {"MsiPublishAssemblies", 6250, "", "MsiAssembly"},
    {"PublishFeatures", 6300, "", ""},
    {"PublishProduct", 6400, "", ""},
    {"InstallFinalize", 6600, "", ""},
};

const SequencedAction kUiSequence[] = {
    {kSourceDirAction, 50, kSourceDirCondition, ""},
    {"ValidateProductID", 700, "", ""},
    {"CostInitialize", 800, "", ""},
    {"FileCost", 900, "", ""},
    {"CostFinalize", 1000, "", ""},
    {"ExecuteAction", 1300, "", ""},
};

const SequencedAction kAdvertiseSequence[] = {
    {"CostInitialize", 800, "", ""},
    {"CostFinalize", 1000, "", ""},
    {"InstallValidate", 1400, "", ""},
    {"InstallInitialize", 1500, "", ""},
    {"CreateShortcuts", 4500, "", "Shortcut"},
    {"RegisterExtensionInfo", 4700, "", "Extension"},
    {"RegisterProgIdInfo", 4800, "", "ProgId"},
    {"MsiPublishAssemblies", 6250, "", "MsiAssembly"},
    {"PublishFeatures", 6300, "", ""},
    {"PublishProduct", 6400, "", ""},
    {"InstallFinalize", 6600, "", ""},
};

template <std::size_t N>
IdtTable sequenceTable(std::string_view name, const SequencedAction (&actions)[N],
                       const InstallerDatabase& database) {
  IdtTable table = emptyTable(name);
  std::string previous;
  for (const SequencedAction& entry : actions) {
    if (!entry.neededTable.empty() && !database.tables.count(std::string(entry.neededTable))) {
      continue;
    }
    if (entry.action == previous) continue;  // an action needed by either of two tables
    previous = std::string(entry.action);
    table.rows.push_back({previous, std::string(entry.condition), std::to_string(entry.sequence)});
  }
  return table;
}

IdtTable summaryTable(const InstallerDatabase& database) {
  IdtTable table = emptyTable("_SummaryInformation");
  const int wordCount =
      database.layout == FileLayout::kCabinet ? kWordCountCompressed : kWordCountUncompressed;
  table.rows = {
      {"1", "1252"},
      {"2", "Installation Database"},
      {"3", database.product.name},
      {"4", database.product.manufacturer},
      {"5", "Installer"},
      {"7", "Intel;1033"},
      {"9", database.product.revisionCode},
      {"14", "200"},
      {"15", std::to_string(wordCount)},
      {"18", "brennic-pack"},
      {"19", "2"},
  };
  return table;
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw AuthoringError("cannot write " + path.string());
}

void writeDirectory(std::string& xml, const InstallerDatabase& database, const fs::path& base,
                    const std::string& key, int depth) {
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  for (const AuthoredComponent& component : database.components) {
    if (component.directory != key) continue;
    xml += indent + "<Component Id=\"" + component.key + "\" Guid=\"" + component.guid + "\">\n";
    for (const AuthoredFile& file : component.files) {
      xml += indent + "  <File Id=\"" + file.key + "\" Name=\"" + xmlEscaped(file.name) +
             "\" Source=\"" + xmlEscaped(fs::relative(file.source, base).string()) + "\"/>\n";
    }
    if (component.createFolder) xml += indent + "  <CreateFolder/>\n";
    xml += indent + "</Component>\n";
  }
  for (const AuthoredDirectory& directory : database.directories) {
    if (directory.parent != key) continue;
    xml += indent + "<Directory Id=\"" + directory.key + "\" Name=\"" + xmlEscaped(directory.name) +
           "\">\n";
    writeDirectory(xml, database, base, directory.key, depth + 1);
    xml += indent + "</Directory>\n";
  }
}

}  // namespace

std::string wixSource(const InstallerDatabase& database, const fs::path& folder) {
  const ProductIdentity& product = database.product;
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">\n"
      "<Product Id=\"" +
      product.productCode + "\" Name=\"" + xmlEscaped(product.name) +
      "\" Language=\"1033\" Version=\"" + product.version + "\" Manufacturer=\"" +
      xmlEscaped(product.manufacturer) + "\" UpgradeCode=\"" + product.upgradeCode +
      "\">\n"
      "<Package InstallerVersion=\"200\" Compressed=\"yes\"/>\n"
      "<Media Id=\"1\" Cabinet=\"" +
      std::string(kCabinetName) +
      "\" EmbedCab=\"yes\"/>\n"
      "<Directory Id=\"TARGETDIR\" Name=\"SourceDir\">\n";
  writeDirectory(xml, database, folder, "TARGETDIR", 1);
  xml += "</Directory>\n<Feature Id=\"Main\" Level=\"1\">\n";
  for (const AuthoredComponent& component : database.components) {
    xml += "  <ComponentRef Id=\"" + component.key + "\"/>\n";
  }
  xml += "</Feature>\n";
  for (const auto& [feature, components] : database.lineFeatures) {
    xml += "<Feature Id=\"" + feature + "\" Level=\"1\">\n";
    for (const std::string& component : components) {
      xml += "  <ComponentRef Id=\"" + component + "\"/>\n";
    }
    xml += "</Feature>\n";
  }
  xml += "</Product>\n</Wix>\n";
  return xml;
}

std::vector<IdtTable> importedTables(const InstallerDatabase& database) {
  std::vector<IdtTable> tables;
  for (const auto& [name, table] : database.tables) tables.push_back(table);
  IdtTable customActions = emptyTable("CustomAction");
  constexpr int kSetPropertyFromFormattedText = 51;
  customActions.rows.push_back({std::string(kSourceDirAction),
                                std::to_string(kSetPropertyFromFormattedText), "SourceDir",
                                "[SRCDIR]", ""});
  tables.push_back(std::move(customActions));
  const std::vector<IdtTable> sequences = {
      sequenceTable("InstallExecuteSequence", kExecuteSequence, database),
      sequenceTable("InstallUISequence", kUiSequence, database),
      sequenceTable("AdvtExecuteSequence", kAdvertiseSequence, database)};
  tables.insert(tables.end(), sequences.begin(), sequences.end());
  tables.push_back(actionTextTable(sequences));
  tables.push_back(summaryTable(database));
  return tables;
}

std::string idtText(const IdtTable& table) {
  auto line = [&](const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].find_first_of("\t\r\n") != std::string::npos) {
        throw AuthoringError("table " + table.name + ": a value holds a tab or a line break: \"" +
                             fields[i] + "\"");
      }
      text += (i ? "\t" : "") + fields[i];
    }
    return text + "\r\n";
  };
  std::vector<std::string> keyLine = {table.name};
  keyLine.insert(keyLine.end(), table.keys.begin(), table.keys.end());
  std::string text = line(table.columns) + line(table.types) + line(keyLine);
  for (const std::vector<std::string>& row : table.rows) text += line(row);
  return text;
}

std::vector<std::string> finishingStatements(const InstallerDatabase& database) {
  std::vector<std::string> statements;
  for (const AuthoredComponent& component : database.components) {
    statements.push_back("UPDATE `Component` SET `Condition`='" + component.condition +
                         "' WHERE `Component`='" + component.key + "'");
  }
  if (database.layout == FileLayout::kCabinet) {
    // Each file says it is compressed: the engine clears the package-wide bit.
    statements.push_back("UPDATE `File` SET `Attributes`=" + std::to_string(kFileVitalCompressed));
  } else {
    statements.push_back("DELETE FROM `_Streams` WHERE `Name`='" + std::string(kCabinetName) + "'");
    statements.push_back("UPDATE `Media` SET `Cabinet`='' WHERE `DiskId`=1");
  }
  if (!database.hiddenProperties.empty()) {
    std::string names;
    for (const std::string& name : database.hiddenProperties) {
      names += (names.empty() ? "" : ";") + name;
    }
    statements.push_back(
        "INSERT INTO `Property` (`Property`, `Value`) VALUES ('MsiHiddenProperties', '" + names +
        "')");
  }
  return statements;
}

void buildInstallerDatabase(const InstallerDatabase& database, const fs::path& msi,
                            const fs::path& workFolderAsGiven) {
  const fs::path workFolder = fs::absolute(workFolderAsGiven);
  std::error_code error;
  fs::remove_all(workFolder, error);
  fs::create_directories(workFolder, error);
  if (error) throw AuthoringError("cannot create " + workFolder.string() + ": " + error.message());
  const fs::path wxs = workFolder / "product.wxs";
  writeFile(wxs, wixSource(database, workFolder));
  const fs::path target = fs::absolute(msi);
  fs::remove(target, error);
  if (runProgram({"wixl", "-o", target.string(), wxs.string()}, workFolder) != 0) {
    throw AuthoringError("wixl failed on " + wxs.string());
  }
  std::vector<std::string> import = {"msibuild", target.string()};
  for (const IdtTable& table : importedTables(database)) {
    const fs::path idt = workFolder / (table.name + ".idt");
    writeFile(idt, idtText(table));
    import.insert(import.end(), {"-i", idt.string()});
  }
  if (runProgram(import, workFolder) != 0) throw AuthoringError("msibuild failed importing tables");
  // One msibuild per batch, not per statement: each run opens and commits
  // the whole database, and a package has a statement per component.
  constexpr std::size_t kStatementsPerRun = 200;
  const std::vector<std::string> statements = finishingStatements(database);
  for (std::size_t first = 0; first < statements.size(); first += kStatementsPerRun) {
    const std::size_t end = std::min(statements.size(), first + kStatementsPerRun);
    std::vector<std::string> run = {"msibuild", target.string()};
    for (std::size_t i = first; i < end; ++i) run.insert(run.end(), {"-q", statements[i]});
    if (runProgram(run, workFolder) != 0) {
      throw AuthoringError("msibuild failed on one of: " + statements[first] + " ... " +
                           statements[end - 1]);
    }
  }
  fs::remove_all(workFolder, error);
}

void placeDataFiles(const InstallerDatabase& database, const fs::path& dataFolder) {
  if (database.layout != FileLayout::kDataFolder) return;
  std::error_code error;
  for (const AuthoredComponent& component : database.components) {
    for (const AuthoredFile& file : component.files) {
      const fs::path target = dataFolder / file.dataPath;
      fs::create_directories(target.parent_path(), error);
      fs::copy_file(file.source, target, fs::copy_options::overwrite_existing, error);
      if (error) {
        throw AuthoringError("cannot copy " + file.source.string() + ": " + error.message());
      }
    }
  }
  fs::create_directories(dataFolder, error);
  writeFile(dataFolder / database.product.productCode, "");
}

}  // namespace brennic::pack
