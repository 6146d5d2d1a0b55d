#include "engine/predefined_variables.h"

#include <gtest/gtest.h>

#include "script/variable_manager.h"

namespace brennic {
namespace {

TEST(PredefinedVariables, StartupValuesReachTheStore) {
  PredefinedValues values;
  values.title = "Norla";
  values.engineFile = "C:\\Pkg\\setup.exe";
  values.engineFolder = "C:\\Pkg\\";
  values.supportFolder = "C:\\Temp\\vek1\\";
  values.installerDatabasePath = "C:\\Temp\\vek1\\setup.msi";
  values.administrator = true;
  values.commandLine =
      parseCommandLine({"/s", "/M=D:\\Media\\Setup.EXE", "/g=\\\\srv\\share\\app.msi"},
                       "\"C:\\Pkg\\setup.exe\"  /s");

  TVariableManager store;
  seedPreInitializationVariables(store, values);
  seedInitializationVariables(store, values);
  const struct {
    const char* name;
    const char* value;
  } expected[] = {
      {"STARTMENU", "Norla"},
      {"ALLUSERS", "TRUE"},
      {"TARGETDIR", ""},
      {"SILENT", "TRUE"},
      {"CMDLINE", " /s"},
      {"SFXPATH", "d:\\media\\"},
      {"SFXFILE", "setup.exe"},
      {"GPOPATH", "\\\\srv\\share\\"},
      {"EXEDIR", "C:\\Pkg\\"},
      {"ROOTDIR", "C:\\Pkg\\"},
      {"SUPPORTDIR", "C:\\Temp\\vek1\\"},
      {"MSIFILE", "C:\\Temp\\vek1\\setup.msi"},
      {"NEWLINE", "\r\n"},
      {"WIZARD", "NEXT"},
      {"LOGGED", ""},
  };
  for (const auto& e : expected) EXPECT_EQ(GetVariable(store, e.name), e.value) << e.name;
  EXPECT_TRUE(VariableExists(store, "OVERRIDECACHE"));

  // Without the options the derived folders stay empty.
  TVariableManager plain;
  seedInitializationVariables(plain, PredefinedValues{});
  EXPECT_EQ(GetVariable(plain, "SFXPATH"), "");
  EXPECT_EQ(GetVariable(plain, "GPOPATH"), "");
  EXPECT_EQ(GetVariable(plain, "SILENT"), "FALSE");
}

}  // namespace
}  // namespace brennic
