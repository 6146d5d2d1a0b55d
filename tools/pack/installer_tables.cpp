#include "tools/pack/installer_tables.h"

#include <stdexcept>
#include <string>

namespace brennic::pack {
namespace {

struct Column {
  std::string_view name;
  std::string_view type;  // IDT type: s/S text (S nullable), l/L localisable, i/I integer; width
  bool key;
};

struct TableShape {
  std::string_view name;
  std::initializer_list<Column> columns;
};

// Types as the installer's own schema gives them.
const TableShape kShapes[] = {
    {"Registry",
     {{"Registry", "s72", true},
      {"Root", "i2", false},
      {"Key", "l255", false},
      {"Name", "L255", false},
      {"Value", "L0", false},
      {"Component_", "s72", false}}},
    {"Shortcut",
     {{"Shortcut", "s72", true},
      {"Directory_", "s72", false},
      {"Name", "l128", false},
      {"Component_", "s72", false},
      {"Target", "s72", false},
      {"Arguments", "S255", false},
      {"Description", "L255", false},
      {"Hotkey", "I2", false},
      {"Icon_", "S72", false},
      {"IconIndex", "I2", false},
      {"ShowCmd", "I2", false},
      {"WkDir", "S72", false},
      {"DisplayResourceDLL", "S255", false},
      {"DisplayResourceId", "I2", false},
      {"DescriptionResourceDLL", "S255", false},
      {"DescriptionResourceId", "I2", false}}},
    {"RemoveFile",
     {{"FileKey", "s72", true},
      {"Component_", "s72", false},
      {"FileName", "L255", false},
      {"DirProperty", "s72", false},
      {"InstallMode", "i2", false}}},
    {"MoveFile",
     {{"FileKey", "s72", true},
      {"Component_", "s72", false},
      {"SourceName", "L255", false},
      {"DestName", "L255", false},
      {"SourceFolder", "S72", false},
      {"DestFolder", "s72", false},
      {"Options", "i2", false}}},
    {"IniFile",
     {{"IniFile", "s72", true},
      {"FileName", "l255", false},
      {"DirProperty", "S72", false},
      {"Section", "l96", false},
      {"Key", "l128", false},
      {"Value", "l255", false},
      {"Action", "i2", false},
      {"Component_", "s72", false}}},
    {"Environment",
     {{"Environment", "s72", true},
      {"Name", "l255", false},
      {"Value", "L255", false},
      {"Component_", "s72", false}}},
    {"ServiceInstall",
     {{"ServiceInstall", "s72", true},
      {"Name", "s255", false},
      {"DisplayName", "L255", false},
      {"ServiceType", "i4", false},
      {"StartType", "i4", false},
      {"ErrorControl", "i4", false},
      {"LoadOrderGroup", "S255", false},
      {"Dependencies", "S255", false},
      {"StartName", "S255", false},
      {"Password", "S255", false},
      {"Arguments", "S255", false},
      {"Component_", "s72", false},
      {"Description", "L255", false}}},
    {"ServiceControl",
     {{"ServiceControl", "s72", true},
      {"Name", "l255", false},
      {"Event", "i2", false},
      {"Arguments", "L255", false},
      {"Wait", "I2", false},
      {"Component_", "s72", false}}},
    {"ODBCDriver",
     {{"Driver", "s72", true},
      {"Component_", "s72", false},
      {"Description", "s255", false},
      {"File_", "s72", false},
      {"File_Setup", "S72", false}}},
    {"ODBCDataSource",
     {{"DataSource", "s72", true},
      {"Component_", "s72", false},
      {"Description", "s255", false},
      {"DriverDescription", "s255", false},
      {"Registration", "i2", false}}},
    {"ODBCSourceAttribute",
     {{"DataSource_", "s72", true}, {"Attribute", "s32", true}, {"Value", "L255", false}}},
    {"MsiAssembly",
     {{"Component_", "s72", true},
      {"Feature_", "s38", false},
      {"File_Manifest", "S72", false},
      {"File_Application", "S72", false},
      {"Attributes", "I2", false}}},
    {"MsiAssemblyName",
     {{"Component_", "s72", true}, {"Name", "s255", true}, {"Value", "s255", false}}},
    {"ProgId",
     {{"ProgId", "s255", true},
      {"ProgId_Parent", "S255", false},
      {"Class_", "S38", false},
      {"Description", "L255", false},
      {"Icon_", "S72", false},
      {"IconIndex", "I2", false}}},
    {"Extension",
     {{"Extension", "s255", true},
      {"Component_", "s72", true},
      {"ProgId_", "S255", false},
      {"MIME_", "S64", false},
      {"Feature_", "s38", false}}},
    {"Verb",
     {{"Extension_", "s255", true},
      {"Verb", "s32", true},
      {"Sequence", "I2", false},
      {"Command", "L255", false},
      {"Argument", "L255", false}}},
    {"Condition", {{"Feature_", "s38", true}, {"Level", "i2", true}, {"Condition", "S255", false}}},
    {"CustomAction",
     {{"Action", "s72", true},
      {"Type", "i2", false},
      {"Source", "S72", false},
      {"Target", "S255", false},
      {"ExtendedType", "I4", false}}},
    {"InstallExecuteSequence",
     {{"Action", "s72", true}, {"Condition", "S255", false}, {"Sequence", "I2", false}}},
    {"InstallUISequence",
     {{"Action", "s72", true}, {"Condition", "S255", false}, {"Sequence", "I2", false}}},
    {"AdvtExecuteSequence",
     {{"Action", "s72", true}, {"Condition", "S255", false}, {"Sequence", "I2", false}}},
    {"ActionText",
     {{"Action", "s72", true}, {"Description", "L0", false}, {"Template", "L0", false}}},
    {"_SummaryInformation", {{"PropertyId", "i2", true}, {"Value", "l255", false}}},
};

}  // namespace

IdtTable emptyTable(std::string_view name) {
  for (const TableShape& shape : kShapes) {
    if (shape.name != name) continue;
    IdtTable table;
    table.name = std::string(name);
    for (const Column& column : shape.columns) {
      table.columns.emplace_back(column.name);
      table.types.emplace_back(column.type);
      if (column.key) table.keys.emplace_back(column.name);
    }
    return table;
  }
  throw std::logic_error("no columns known for the table " + std::string(name));
}

IdtTable& tableFor(InstallerDatabase& database, std::string_view name) {
  auto found = database.tables.find(std::string(name));
  if (found != database.tables.end()) return found->second;
  return database.tables.emplace(std::string(name), emptyTable(name)).first->second;
}

}  // namespace brennic::pack
