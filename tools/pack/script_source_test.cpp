#include "tools/pack/script_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/pack/line_identifier.h"
#include "tools/pack/source_text.h"

namespace brennic::pack {
namespace {

using Lines = std::vector<std::string>;

// Uses every section and every annotation of the format.
const char kFullSource[] = R"(; demo
[product]
product-code = {11111111-2222-3333-4444-555555555555}
title = Norla
publisher = Oldavo
contact = Contact ^| Desk
help-link = http://help
update-link =
comments = ^spadded^s
version = 3.0.84
build-mode = 2
revision-code = {66666666-7777-8888-9999-AAAAAAAAAAAA}
language-prompt = TRUE
default-language = Polish

[plugins]
Windows Installer
(Un)Install MSI Setup

[media-keys]
offline | KEY1
web1 | KEY2

[components]
ZETH-PREDEF-COMPONENT | 18894937
DEFAULT | 0

[files]
OFFLINE | bin\app.exe | app

[compiler-variables]
TITLE | Norla
TARGETDIR | $TARGETDIR$
LOC | #TITLE#

[script]
Display Dialog | welcome | WIZARD | TRUE |  | TRUE | FALSE
@id={0A5C2E6F-1111-2222-3333-444455556666} @media=web1 Set Variable | PATH | C:\Program Files\Norla\
- Set Variable | DOLLAR | $
@header=1A2B @header=FF Install Files | OFFLINE | bin\app.exe
@block Comment
@flag=X End
^-odd^|name | ^e | a^^b
)";

TEST(ScriptSource, CompilesEverySection) {
  const CompiledScript script = compileSource(kFullSource, "/some/folder/demo.src");
  const ScriptSections& s = script.sections();
  EXPECT_EQ(s.commands, (Lines{"Display Dialog", "Set Variable", "Set Variable", "Install Files",
                               "Comment", "End", "-odd|name"}));
  EXPECT_EQ(s.identifiers[0], generatedLineIdentifier("demo.src", 0));
  EXPECT_EQ(s.identifiers[1], "{0A5C2E6F-1111-2222-3333-444455556666}");
  EXPECT_EQ(s.flags, (Lines{"", "", "C", "", "", "X", ""}));
  EXPECT_EQ(s.mediaBlocks[1], "web1");
  EXPECT_EQ(s.headers, (Lines{"1A2B", "3", "FF", "3"}));
  EXPECT_EQ(script.parameter(0, 4), "");
  EXPECT_EQ(script.parameter(0, 6), "FALSE");
  EXPECT_EQ(script.parameter(1, 2), "C:\\Program Files\\Norla\\");
  EXPECT_EQ(script.parameter(2, 2), "$");
  EXPECT_EQ(script.parameter(4, 0), s.identifiers[4]);  // block without values
  EXPECT_EQ(script.parameter(5, 0), "");                // no block
  EXPECT_EQ(script.parameter(6, 1), "");
  EXPECT_EQ(script.parameter(6, 2), "a^b");
  EXPECT_EQ(s.contact, "Contact | Desk");
  EXPECT_EQ(s.comments, " padded ");
  EXPECT_EQ(s.buildMode, 2);
  EXPECT_EQ(s.fileList, (Lines{"OFFLINE", "bin\\app.exe", "app"}));
  EXPECT_EQ(s.compilerVariables.size(), 6u);
  EXPECT_EQ(script.substituteCompilerVariables("#loc#"), "#TITLE#");

  // Generated identifiers: upper-case GUIDs in braces, fixed by file name and index.
  const std::string id = generatedLineIdentifier("demo.src", 0);
  EXPECT_EQ(id.size(), 38u);
  EXPECT_EQ(id.find_first_not_of("{}-0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(id, generatedLineIdentifier("demo.src", 1));
  EXPECT_NE(id, generatedLineIdentifier("other.src", 0));
}

TEST(ScriptSource, AcceptsByteOrderMarkAndCrLfLines) {
  const CompiledScript script =
      compileSource("\xEF\xBB\xBF[product]\r\ntitle = Norla\r\n[script]\r\nEnd\r\n", "t.src");
  EXPECT_EQ(script.sections().title, "Norla");
  EXPECT_EQ(script.sections().commands, (Lines{"End"}));
}

TEST(ScriptSource, CompileDecompileCompileGivesTheSameBytes) {
  const std::string compiled = compileSource(kFullSource, "demo.src").serialize();
  const std::string source = decompileScript(CompiledScript::parse(compiled));
  EXPECT_EQ(compileSource(source, "elsewhere.src").serialize(), compiled) << source;
}

// Compiled scripts the structured form cannot show line by line: the
// decompiler falls back to raw [parameters] / [headers] and stays exact.
TEST(ScriptSource, DecompilesIrregularScriptsExactly) {
  auto script = [](Lines ids, Lines parameters, Lines headers, Lines extra = {}) {
    ScriptSections s;
    s.commands.assign(ids.size(), "Set Variable");
    s.flags.assign(ids.size(), "");
    s.mediaBlocks.assign(ids.size(), "");
    s.identifiers = std::move(ids);
    s.parameters = std::move(parameters);
    s.headers = std::move(headers);
    s.compilerVariables = std::move(extra);
    return CompiledScript(s);
  };
  const CompiledScript cases[] = {
      script({"{A}", "{B}"}, {"{B}", "b", "{A}", "a"}, {}),              // grouped by kind
      script({"{A}"}, {"{A}", "old", "{A}", "new"}, {}),                 // duplicate block
      script({"{A}", "{A}"}, {"{A}", "x"}, {}),                          // duplicate identifier
      script({"{A}"}, {"{a}", "x"}, {}),                                 // identifier case differs
      script({"{A}"}, {"stray", "{A}", "x"}, {}),                        // entries before a block
      script({"{A}"}, {}, {"FF", "7", "1A", "0", "odd"}, {"NAME"}),      // odd pairs, bad index
      script({"{A}", "{B}"}, {"{A}", "$", ""}, {"FF", "1", "EE", "0"}),  // headers out of order
      script({"{A}"}, {"{A}", "|^ ;x", " lead", "trail ", "\t"}, {"01", "0"}),  // awkward text
  };
  for (const CompiledScript& original : cases) {
    const std::string source = decompileScript(original);
    EXPECT_EQ(compileSource(source, "x.src").serialize(), original.serialize()) << source;
  }
  ScriptSections uneven;
  uneven.commands = {"End"};
  EXPECT_THROW(decompileScript(CompiledScript(uneven)), std::invalid_argument);
}

TEST(ScriptSource, ErrorsNameFileAndLine) {
  struct Case {
    std::string source;
    std::string message;
  };
  const Case cases[] = {
      {"[product]\nfoo = 1\n", "bad.src:2: unknown field \"foo\""},
      {"\n[product]\ntitle = a\ntitle = b\n",
       "bad.src:4: field \"title\" given twice (first on line 3)"},
      {"[product]\nbuild-mode = two\n", "bad.src:2: build-mode must be a whole number"},
      {"[product]\ntitle\n", "bad.src:2: expected \"field = value\""},
      {"title = x\n", "bad.src:1: text before the first [section]"},
      {"[scripts]\n", "bad.src:1: unknown section [scripts]"},
      {"[script]\n[script]\n", "bad.src:2: section [script] appears twice"},
      {"[components]\nA | 1 | 2\n", "bad.src:2: [components] rows have 2 field(s), found 3"},
      {"[components]\nA\nB | 1\n", "bad.src:2: only the last row of [components]"},
      {"[plugins]\n$\n", "bad.src:2: \"$\" cannot be stored"},
      {"[script]\nEnd\n@bogus End\n", "bad.src:3: unknown annotation \"@bogus\""},
      {"[script]\nSet Variable | a^x\n", "bad.src:2: unknown escape \"^x\""},
      {"[script]\nSet Variable | a^\n", "bad.src:2: \"^\" at the end"},
      {"[script]\n@id={A} End\n\n@id={a} End\n",
       "bad.src:4: line identifier {a} is used twice (first on line 2)"},
      {"[script]\n- @flag=X End\n", "bad.src:2: a line has one flag"},
      {"[parameters]\n{A}\n[script]\n@id={A} Set Variable | x\n",
       "bad.src:4: parameters given both"},
      {"[script]\n@block Comment | x\n", "bad.src:2: @block is for lines without parameters"},
  };
  for (const Case& c : cases) {
    try {
      compileSource(c.source, "dir/bad.src");
      ADD_FAILURE() << "accepted:\n" << c.source;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << e.what() << "\nexpected: " << c.message;
    }
  }
}

TEST(SourceText, EncodeDecodeRoundTrip) {
  const std::string values[] = {"",   " ",   "\t x \t",    "a|b",       "^",
                                "^e", "-x",  "@x",         ";x",        "[x]",
                                "=x", "x=y", "C:\\path\\", "$NEWLINE$", "#TITLE#"};
  for (const std::string& value : values) {
    EXPECT_EQ(decodeField(encodeField(value, true)), value) << value;
    const std::string token = encodeToken(value);
    EXPECT_EQ(findUnescaped(token, " \t="), std::string::npos) << token;
    EXPECT_EQ(decodeField(token), value) << token;
  }
  EXPECT_EQ(splitUnescaped("a ^| b | c", '|').size(), 2u);
}

}  // namespace
}  // namespace brennic::pack
