#include "ui/files/dialog_text_encoding.h"

#include <gtest/gtest.h>

namespace brennic::ui {
namespace {

TEST(DialogTextEncodingTest, Utf8BecomesUtf16WithReplacementsForBadSequences) {
  const std::pair<std::string, std::u16string> cases[] = {
      {"Caf\xC3\xA9", u"Caf\u00e9"},
      {"\xE2\x82\xAC", u"\u20ac"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xC3", u"\uFFFD"},          // truncated
      {"\xC0\xAF", u"\uFFFD"},      // overlong
      {"\xED\xA0\x80", u"\uFFFD"},  // a surrogate
      {"\xFF"
       "a",
       u"\uFFFD"
       "a"},
  };
  for (const auto& [utf8, utf16] : cases) EXPECT_EQ(utf8ToUtf16(utf8), utf16) << utf8;
}

// Without a system code page the engine's text is Windows-1252.
TEST(DialogTextEncodingTest, WideTextBecomesWindows1252Here) {
  EXPECT_EQ(wideToEngineText(u"Caf\u00e9 \u20ac \u0160"), "Caf\xE9 \x80 \x8A");
  EXPECT_EQ(wideToEngineText(u"\u4e2d \U0001F600 \u0081"), "? ? ?");
}

}  // namespace
}  // namespace brennic::ui
