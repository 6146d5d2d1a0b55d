// The engine is linked stripped so that its image ends at its last section;
// this checks it on a real executable of this build.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/pe_image.h"
#include "script/compiled_script.h"

namespace brennic {
namespace {

std::string readOwnExecutable() {
  char path[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  EXPECT_GT(length, 0u);
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(AppendedScriptOnWindows, OwnImageEndsAtFileEndAndFindsAnAppendedScript) {
  const std::string engine = readOwnExecutable();
  ASSERT_FALSE(engine.empty());
  platform::PeLayoutResult layout = platform::readPeLayout(engine);
  ASSERT_TRUE(layout.layout) << layout.error;
  EXPECT_EQ(layout.layout->imageEnd, engine.size());
  EXPECT_FALSE(loadAppendedScript(engine).has_value());

  ScriptSections sections;
  sections.commands = {"Set Variable"};
  sections.identifiers = {"{00000000-0000-0000-0000-000000000001}"};
  sections.parameters = {"{00000000-0000-0000-0000-000000000001}", "NAME", "$"};
  sections.flags = {""};
  sections.mediaBlocks = {""};
  sections.title = "Norla";
  sections.buildMode = 1;
  const std::string setup = engine + CompiledScript(sections).serialize();

  char tempFolder[MAX_PATH] = {};
  ASSERT_GT(::GetTempPathA(MAX_PATH, tempFolder), 0u);
  const std::string copy = std::string(tempFolder) + "brennic_appended_test.exe";
  {
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << setup;
  }
  ASSERT_TRUE(platform::readPeLayoutFromFile(copy).layout);
  EXPECT_EQ(platform::readPeLayoutFromFile(copy).layout->imageEnd, engine.size());
  ::DeleteFileA(copy.c_str());

  std::optional<CompiledScript> script = loadAppendedScript(setup);
  ASSERT_TRUE(script.has_value());
  EXPECT_EQ(script->sections(), sections);
  EXPECT_EQ(script->parameter(0, 2), "$");
}

}  // namespace
}  // namespace brennic
