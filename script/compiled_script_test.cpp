#include "script/compiled_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brennic {
namespace {

using Lines = std::vector<std::string>;

std::string joinCrLf(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A script with three lines: a dialog (with a block), "End" (no block) and a
// disabled line; every later section holds something recognisable.
const Lines kScriptLines = {
    // 1 commands
    "Display Dialog", "End", "Set Variable", "$",
    // 2 identifiers
    "{00000000-0000-0000-0000-00000000000A}", "{00000000-0000-0000-0000-00000000000B}",
    "{00000000-0000-0000-0000-00000000000C}", "$",
    // 3 parameters
    "{00000000-0000-0000-0000-00000000000A}", "welcome", "WIZARD", "TRUE", "", "TRUE", "FALSE",
    "{00000000-0000-0000-0000-00000000000c}", "NAME", "$dollar$", "x$DOLLAR$", "$Wild_Dollar$", "$",
    // 4 flags
    "", "", "C", "$",
    // product code, title
    "{11111111-2222-3333-4444-555555555555}", "Norla",
    // 5 plug-ins
    "Windows Installer", "(Un)Install MSI Setup", "$",
    // publisher, contact, help link, update link, comments, version
    "Oldavo", "Contact", "http://help", "http://update", "Comments", "3.0.84",
    // 6 media keys
    "offline", "KEY1", "$",
    // 7 media blocks
    "", "web1", "", "$",
    // build mode
    "2",
    // 8 components
    "ZETH-PREDEF-COMPONENT", "18894937", "DEFAULT", "0", "$",
    // revision code
    "{66666666-7777-8888-9999-AAAAAAAAAAAA}",
    // 9 file list
    "OFFLINE", "bin\\app.exe", "app", "$",
    // language prompt, default language
    "TRUE", "Polish",
    // 10 headers
    "1A2B", "0", "$",
    // 11 compiler variables
    "TITLE", "Norla", "BUILDMODE", "SFX", "$"};

TEST(CompiledScript, ReadsEverySectionAndFieldInOrder) {
  const CompiledScript script = CompiledScript::parse(joinCrLf(kScriptLines));
  const ScriptSections& s = script.sections();
  EXPECT_EQ(s.commands, (Lines{"Display Dialog", "End", "Set Variable"}));
  EXPECT_EQ(s.identifiers.size(), 3u);
  EXPECT_EQ(s.parameters.size(), 12u);
  EXPECT_EQ(s.flags, (Lines{"", "", "C"}));
  EXPECT_EQ(s.productCode, "{11111111-2222-3333-4444-555555555555}");
  EXPECT_EQ(s.title, "Norla");
  EXPECT_EQ(s.plugins, (Lines{"Windows Installer", "(Un)Install MSI Setup"}));
  EXPECT_EQ((Lines{s.publisher, s.contact, s.helpLink, s.updateLink, s.comments, s.version}),
            (Lines{"Oldavo", "Contact", "http://help", "http://update", "Comments", "3.0.84"}));
  EXPECT_EQ(s.mediaKeys, (Lines{"offline", "KEY1"}));
  EXPECT_EQ(s.mediaBlocks, (Lines{"", "web1", ""}));
  EXPECT_EQ(s.buildMode, 2);
  EXPECT_EQ(s.componentSizes, (Lines{"ZETH-PREDEF-COMPONENT", "18894937", "DEFAULT", "0"}));
  EXPECT_EQ(s.revisionCode, "{66666666-7777-8888-9999-AAAAAAAAAAAA}");
  EXPECT_EQ(s.fileList, (Lines{"OFFLINE", "bin\\app.exe", "app"}));
  EXPECT_EQ(s.languagePrompt, "TRUE");
  EXPECT_EQ(s.defaultLanguage, "Polish");
  EXPECT_EQ(s.headers, (Lines{"1A2B", "0"}));
  EXPECT_EQ(s.compilerVariables, (Lines{"TITLE", "Norla", "BUILDMODE", "SFX"}));

  EXPECT_EQ(script.lineCount(), 3u);
  EXPECT_EQ(script.command(0), "Display Dialog");
  EXPECT_FALSE(script.isDisabled(1));
  EXPECT_TRUE(script.isDisabled(2));
  EXPECT_EQ(script.mediaBlock(1), "web1");
  EXPECT_EQ(script.headerList().findLast("1a2b"), 0u);
}

TEST(CompiledScript, DollarMarkersBecomeDollarOnlyAsWholeEntries) {
  const CompiledScript script = CompiledScript::parse(joinCrLf(kScriptLines));
  EXPECT_EQ(script.parameter(2, 2), "$");          // "$dollar$"
  EXPECT_EQ(script.parameter(2, 3), "x$DOLLAR$");  // longer entry untouched
  EXPECT_EQ(script.parameter(2, 4), "$");          // "$Wild_Dollar$"
}

TEST(CompiledScript, ParameterLookup) {
  const CompiledScript script = CompiledScript::parse(joinCrLf(kScriptLines));
  // Block found ignoring case; k = 0 is the entry of the identifier itself.
  EXPECT_EQ(script.parameter(2, 0), "{00000000-0000-0000-0000-00000000000c}");
  EXPECT_EQ(script.parameter(0, 1), "welcome");
  EXPECT_EQ(script.parameter(0, 4), "");
  EXPECT_EQ(script.parameter(0, 6), "FALSE");
  // Beyond the command's parameters: reads into the next block.
  EXPECT_EQ(script.parameter(0, 7), "{00000000-0000-0000-0000-00000000000c}");
  EXPECT_EQ(script.parameter(0, 8), "NAME");
  // A line without a block reads everything empty, parameter 0 included.
  EXPECT_EQ(script.parameter(1, 0), "");
  EXPECT_EQ(script.parameter(1, 3), "");
  // Past the end of the list, or a negative position: an error of the line.
  EXPECT_EQ(script.parameter(2, 4), "$");
  EXPECT_THROW(script.parameter(2, 5), ScriptParameterOutOfRange);
  EXPECT_THROW(script.parameter(0, -1), ScriptParameterOutOfRange);
  EXPECT_THROW(script.parameter(3, 1), ScriptLineOutOfRange);
}

TEST(CompiledScript, DuplicateBlockLaterWinsAndListsAreSearchedInOrder) {
  ScriptSections s;
  s.commands = {"Set Variable", "Set Variable"};
  s.identifiers = {"{A}", "{B}"};
  s.flags = {"", ""};
  s.mediaBlocks = {"", ""};
  s.parameters = {"{A}", "first", "{a}", "second"};
  CompiledScript script(s);
  EXPECT_EQ(script.parameter(0, 1), "second");
  EXPECT_EQ(script.parameter(1, 1), "");
  script.appendParameterList({"{A}", "third", "{B}", "fourth"});
  EXPECT_EQ(script.parameter(0, 1), "second");  // the first list that holds it wins
  EXPECT_EQ(script.parameter(1, 1), "fourth");
}

TEST(CompiledScript, CompilerVariableSubstitution) {
  ScriptSections s;
  s.compilerVariables = {"TITLE",   "Norla", "LOC",     "#title#-$X$", "SELF",
                         "$#SELF#", "EARLY", "#TITLE#", "ODD"};
  const CompiledScript script(s);
  struct Case {
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"no markers", "no markers"},
      {"#title# and #Title#", "Norla and Norla"},
      {"#UNKNOWN#", "#UNKNOWN#"},
      // Inserted text is not scanned again in the same round, and without a "$"
      // in the result there is no further round.
      {"#EARLY#", "#TITLE#"},
      // A changed result with a "$" is substituted again.
      {"#LOC#", "Norla-$X$"},
      {"[#TITLE#]#LOC#", "[Norla]Norla-$X$"},
      // A value referring to itself with a "$" grows until the round limit.
      {"#SELF#", std::string(CompiledScript::kMaxSubstitutionRounds, '$') + "#SELF#"},
      // A trailing name without value is ignored.
      {"#ODD#", "#ODD#"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(script.substituteCompilerVariables(c.input), c.expected) << c.input;
  }
}

TEST(CompiledScript, SerializeWritesTheExactFormatAndReadsBack) {
  const std::string text = joinCrLf(kScriptLines);
  const CompiledScript script = CompiledScript::parse(text);
  const std::string written = script.serialize();
  EXPECT_NE(written.find("\r\nNAME\r\n$DOLLAR$\r\nx$DOLLAR$\r\n$DOLLAR$\r\n$\r\n"),
            std::string::npos);
  EXPECT_EQ(CompiledScript::parse(written).sections(), script.sections());

  ScriptSections broken = script.sections();
  broken.plugins.push_back("$");
  EXPECT_THROW(CompiledScript(broken).serialize(), std::invalid_argument);
  broken = script.sections();
  broken.title = "two\r\nlines";
  EXPECT_THROW(CompiledScript(broken).serialize(), std::invalid_argument);
}

TEST(CompiledScript, ToleratesLoneLineFeedsAndAMissingFinalLineEnd) {
  std::string text;
  for (const std::string& line : kScriptLines) text += line + "\n";
  text.pop_back();
  const ScriptSections expected = CompiledScript::parse(joinCrLf(kScriptLines)).sections();
  EXPECT_EQ(CompiledScript::parse(text).sections(), expected);
}

TEST(CompiledScript, EveryTruncationIsAFormatError) {
  const std::string text = joinCrLf(kScriptLines);
  // The last "$" without its line end is still a complete script.
  for (std::size_t length = 0; length + 2 < text.size(); ++length) {
    EXPECT_THROW(CompiledScript::parse(text.substr(0, length)), ScriptFormatError) << length;
  }
}

TEST(CompiledScript, MalformedBuildModeNamesTheField) {
  Lines lines = kScriptLines;
  const std::size_t buildMode = std::find(lines.begin(), lines.end(), "2") - lines.begin();
  for (const char* bad : {"", "two", " ", "99999999999999999999"}) {
    lines[buildMode] = bad;
    try {
      CompiledScript::parse(joinCrLf(lines));
      ADD_FAILURE() << "accepted build mode \"" << bad << "\"";
    } catch (const ScriptFormatError& e) {
      EXPECT_NE(std::string(e.what()).find("build mode"), std::string::npos) << e.what();
    }
  }
  lines[buildMode] = " 3 trailing text";
  EXPECT_EQ(CompiledScript::parse(joinCrLf(lines)).sections().buildMode, 3);
}

}  // namespace
}  // namespace brennic
