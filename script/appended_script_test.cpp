// The script appended to an engine image.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/pe_image_test_support.h"
#include "script/compiled_script.h"

namespace brennic {
namespace {

using platform::test::makeImage;

TEST(AppendedScript, MalformedImagesAreFormatErrors) {
  for (const std::string& bytes : platform::test::malformedImages()) {
    EXPECT_THROW(loadAppendedScript(bytes), ScriptFormatError);
  }
}

TEST(AppendedScript, LoadAppendedScriptSeparatesEngineAndScript) {
  const std::string engine = makeImage(240, {{0x400, 0x200}}, 0x600);
  EXPECT_FALSE(loadAppendedScript(engine).has_value());
  ScriptSections sections;
  sections.commands = {"End"};
  sections.identifiers = {"{1}"};
  sections.flags = {""};
  sections.mediaBlocks = {""};
  sections.buildMode = 3;
  std::optional<CompiledScript> script =
      loadAppendedScript(engine + CompiledScript(sections).serialize());
  ASSERT_TRUE(script);
  EXPECT_EQ(script->sections(), sections);
  EXPECT_THROW(loadAppendedScript(engine + "Set Variable\r\n"), ScriptFormatError);
}

}  // namespace
}  // namespace brennic
