#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/database_statements.h"
#include "installer/handoff_file.h"
#include "installer/install_commands.h"
#include "installer/installer_properties.h"
#include "installer/property_names.h"
#include "installer/reserved_properties.h"
#include "installer/shortcut_name.h"
#include "installer/value_normalisation.h"

namespace brennic {
namespace {

TEST(ValueNormalisationTest, ExpandsAgainAndCollapsesDoubledBackslashes) {
  TVariableManager variables;
  variables.SetValue("TARGETDIR", "C:\\Program Files\\Norla\\");
  variables.SetValue("INNER", "$TARGETDIR$");
  variables.SetValue("SHARE", "\\\\server\\share\\");
  struct Case {
    std::string value;
    std::string normalised;
  };
  const Case cases[] = {
      {"$TARGETDIR$\\bin", "C:\\Program Files\\Norla\\bin"},
      {"$INNER$\\\\bin", "C:\\Program Files\\Norla\\\\bin"},  // three become two
      {"C:\\\\a\\\\\\b", "C:\\a\\\\b"},                       // three backslashes become two
      {"$SHARE$\\app", "\\\\server\\share\\app"},             // the leading pair stays
      {"\\\\\\\\x", "\\\\\\x"},
      {"", ""},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(normaliseInstallerValue(variables, c.value), c.normalised) << c.value;
  }
}

TEST(PropertyNamesTest, HeaderLookupTakesTheEntryBeforeTheLastMatch) {
  const IndexedTextList headers({"45F585CC", "3", "7A1096E", "12", "10", "5", "7a1096f", "12"});
  EXPECT_EQ(lookUpCommandHeader(headers, 3), "45F585CC");
  EXPECT_EQ(lookUpCommandHeader(headers, 12), "7a1096f");  // the last equal entry wins
  EXPECT_EQ(lookUpCommandHeader(headers, 5), "10");
  EXPECT_EQ(lookUpCommandHeader(headers, 4), "");
  // A decimal header equal to a line index is found as that index: the
  // entry "10" is at position 4, so line 10 takes the entry before it.
  EXPECT_EQ(lookUpCommandHeader(headers, 10), "12");
  EXPECT_EQ(lookUpCommandHeader(IndexedTextList({"3"}), 3), "");
  EXPECT_EQ(activationPropertyName("7A1096E"), "A7A1096E");
  EXPECT_EQ(valuePropertyName("45F585CC", 1), "P45F585CC_1");
}

TEST(InstallCommandsTest, SlotTableOfTheServiceCommand) {
  const InstallCommand* service = findInstallCommand("Install Service");
  ASSERT_NE(service, nullptr);
  ASSERT_EQ(service->slots.size(), 9u);
  EXPECT_EQ(service->slots[4].parameter, 10);
  EXPECT_EQ(service->slots[4].translationEntry, 5);
  EXPECT_EQ(service->slots[8].slot, 9);
  EXPECT_EQ(service->slots[8].parameter, 6);
  EXPECT_TRUE(findInstallCommand("Create ODBC DSN")->slots.empty());
  EXPECT_EQ(findInstallCommand("install files"), nullptr);
  EXPECT_EQ(installCommands().size(), 16u);
}

TEST(InstallerPropertiesTest, StoresKeepLineBreaksAsTokensAndTheParFileRoundTrips) {
  PendingPropertyList pending;
  PropertyRecord record;
  setAndRecordProperty(pending, record, "A1A2B", "TRUE");
  setAndRecordProperty(pending, record, "P1A2B_1", "line one\r\nline two");
  setAndRecordProperty(pending, record, "A1A2B", "TRUE");
  ASSERT_EQ(pending.entries().size(), 3u);
  EXPECT_EQ(pending.entries()[1].second, "line one$NEWLINE$line two");
  const std::vector<std::string> texts = {"A1A2B", "TRUE", "P1A2B_1", "line one$NEWLINE$line two",
                                          "A1A2B", "TRUE"};
  EXPECT_EQ(record.texts(), texts);
  EXPECT_EQ(record.parFileText(),
            "A1A2B\r\nTRUE\r\nP1A2B_1\r\nline one$NEWLINE$line two\r\nA1A2B\r\nTRUE\r\n");

  PropertyRecord loaded;
  loaded.loadParFileText(record.parFileText());
  EXPECT_EQ(loaded.texts(), texts);
  loaded.loadParFileText("NAME\nvalue\r\n\r\nlast");
  EXPECT_EQ(loaded.texts(), (std::vector<std::string>{"NAME", "value", "", "last"}));
  pending.clear();
  EXPECT_TRUE(pending.empty());
}

TEST(ReservedPropertiesTest, ExactListAndUpperCaseLookup) {
  const auto list = reservedInstallerProperties();
  ASSERT_EQ(list.size(), 208u);
  EXPECT_EQ(list.front(), "MSIDISABLEEEUI");
  EXPECT_EQ(list.back(), "VERSIONMSI");
  EXPECT_EQ(list[195], "SRCDIR");
  EXPECT_EQ(list[196], "");
  struct Case {
    std::string name;
    bool reserved;
  };
  const Case cases[] = {{"ALLUSERS", true},
                        {"Alpha", true},
                        {"msilogging", true},
                        {"", true},
                        {"TARGETDIR", false},
                        {"REDIRECTEDDLLSUPORT", true},
                        {"REDIRECTEDDLLSUPPORT", false},
                        {"SourceDir", true},
                        {"SUPPORTDIR", true},
                        {"A1A2B", false}};
  for (const Case& c : cases) EXPECT_EQ(isReservedInstallerProperty(c.name), c.reserved) << c.name;
}

TEST(HandOffFileTest, EntriesOfNameValueAndEndMarker) {
  HandOffContent content;
  content.sourceFolder = "C:\\setup\\data\\";
  content.mediaPackagePath = "\\setup\\";
  content.propertyRecord = {"A1A", "TRUE", "P1A_1", "C:\\\\Norla"};
  content.variables = {{"ALLUSERS", "TRUE"}, {"GREETING", "two$NEWLINE$lines"}, {"Alpha", "x"}};
  const auto normalise = [](std::string_view value) {
    std::string out(value);
    if (out == "C:\\\\Norla") out = "C:\\Norla";
    return out;
  };
  EXPECT_EQ(handOffFileText(content, normalise),
            "SourceDir\r\nC:\\setup\\data\\\r\n$ex\r\n"
            "MEDIAPACKAGEPATH\r\n\\setup\\\r\n$ex\r\n"
            "A1A\r\nTRUE\r\n$ex\r\n"
            "P1A_1\r\nC:\\Norla\r\n$ex\r\n"
            "GREETING\r\ntwo$NEWLINE$lines\r\n$ex\r\n");
  content.patch = true;
  content.propertyRecord.clear();
  content.variables.clear();
  content.sourceFolder = "D:\\old\\";
  content.patchSourceFolder = "D:\\old\\";
  EXPECT_EQ(handOffFileText(content, normalise),
            "SourceDir\r\nD:\\old\\\r\n$ex\r\nSRCDIREX\r\nD:\\old\\\r\n$ex\r\n");
}

TEST(HandOffFileTest, SecretsAndVariablesHoldingThemStayOut) {
  HandOffContent content;
  content.secretNames = {"P4D_7", "P5E_7"};
  content.propertyRecord = {"A4D", "TRUE", "P4D_7", "old pw", "p4d_7", "Pw 7", "P5E_7", ""};
  content.variables = {{"SVCPASSWORD", "Pw 7"},
                       {"OLDPASSWORD", "old pw"},
                       {"EMPTY", ""},
                       {"P4D_7", "Pw 7"},
                       {"GREETING", "Pw 7 and more"}};
  const auto unchanged = [](std::string_view value) { return std::string(value); };
  // An empty secret is no secret value: other empty entries stay.
  EXPECT_EQ(handOffFileText(content, unchanged),
            "SourceDir\r\n\r\n$ex\r\nMEDIAPACKAGEPATH\r\n\r\n$ex\r\n"
            "A4D\r\nTRUE\r\n$ex\r\n"
            "EMPTY\r\n\r\n$ex\r\n"
            "GREETING\r\nPw 7 and more\r\n$ex\r\n");
}

TEST(ShortcutNameTest, ShortAndLongForm) {
  EXPECT_EQ(shortcutFileName("My Program"), "My Pro~1|My Program");
  EXPECT_EQ(shortcutFileName("App"), "App~1|App");
  EXPECT_EQ(shortcutFileName("  ab cdefg"), "ab c~1|  ab cdefg");
  EXPECT_EQ(shortcutFileName("Tools  Box"), "Tools~1|Tools  Box");
}

TEST(DatabaseStatementsTest, PropertyWritesAreInsertThenUpdateWithSafeValues) {
  EXPECT_EQ(propertyInsertStatement("P1A_1", "it's$newline$here"),
            "INSERT INTO `Property` ( `Property` , `Value` ) VALUES ( 'P1A_1' , "
            "'it$QUOTE$s\r\nhere' )");
  EXPECT_EQ(propertyUpdateStatement("A1A", "TRUE"),
            "UPDATE `Property` SET `Value`='TRUE' WHERE `Property`='A1A'");
  EXPECT_EQ(packageValue("' OR '1'='1"), "$QUOTE$ OR $QUOTE$1$QUOTE$=$QUOTE$1");
  EXPECT_EQ(productCodeUpdateStatement("{A}"),
            "UPDATE `Property` SET `Value`='{A}' WHERE `Property`='ProductCode'");
}

TEST(DatabaseStatementsTest, PlatformAdaptationDecision) {
  struct Case {
    std::string templateText;
    std::string mode;
    std::string written;
    bool replaced;
  };
  const Case cases[] = {
      {"Intel;1033", "x64", "x64;1033", true},
      {"Intel;1033", "Win32", "Intel;1033", false},
      {"x64;1033,1045", "Win32", "Intel;1033,1045", true},
      {"Intel;1033", "ia64", "Intel64;1033", true},
      {"x64", "x64", "x64;", false},
  };
  for (const Case& c : cases) {
    const auto adapted = adaptPlatformTemplate(c.templateText, c.mode);
    ASSERT_TRUE(adapted) << c.mode;
    EXPECT_EQ(adapted->templateText, c.written) << c.templateText << " " << c.mode;
    EXPECT_EQ(adapted->platformReplaced, c.replaced) << c.templateText << " " << c.mode;
  }
  EXPECT_FALSE(adaptPlatformTemplate("Intel;1033", "Unknown"));
  EXPECT_EQ(adaptComponentAttributes(0x104, "Win32"), 0x004);  // toggled, not cleared
  EXPECT_EQ(adaptComponentAttributes(0x004, "Win32"), 0x104);
  EXPECT_EQ(adaptComponentAttributes(0x104, "x64"), 0x104);
  EXPECT_EQ(adaptComponentAttributes(0x004, "ia64"), 0x104);
}

}  // namespace
}  // namespace brennic
