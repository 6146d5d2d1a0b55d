#include "script/commands/text_functions.h"

#include <gtest/gtest.h>

#include "script/commands/integer_text.h"

namespace brennic {
namespace {

TEST(IntegerTextTest, AcceptsThePlatformSyntaxOnly) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value64;
    std::optional<std::int32_t> value32;
  };
  const Case cases[] = {
      {"42", 42, 42},
      {"  -7", -7, -7},
      {"+007", 7, 7},
      {"$ff", 255, 255},
      {"0x10", 16, 16},
      {"x1F", 31, 31},
      {"-$10", -16, -16},
      {"$FFFFFFFF", 0xFFFFFFFFLL, -1},
      {"$FFFFFFFFFFFFFFFF", -1, std::nullopt},
      {"2147483648", 2147483648LL, std::nullopt},
      {"-2147483648", -2147483648LL, INT32_MIN},
      {"9223372036854775807", INT64_MAX, std::nullopt},
      {"-9223372036854775808", INT64_MIN, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {" ", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"$", std::nullopt, std::nullopt},
      {"12 ", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseInteger64(c.text), c.value64) << c.text;
    EXPECT_EQ(parseInteger32(c.text), c.value32) << c.text;
  }
}

TEST(TextFunctionsTest, CollapsesDoubledBackslashesKeepingALeadingPair) {
  EXPECT_EQ(collapseDoubledBackslashes("C:\\\\a\\\\\\b"), "C:\\a\\\\b");
  EXPECT_EQ(collapseDoubledBackslashes("\\\\server\\\\share"), "\\\\server\\share");
  EXPECT_EQ(collapseDoubledBackslashes("\\\\\\\\x"), "\\\\\\x");
  EXPECT_EQ(collapseDoubledBackslashes("\\"), "\\");
}

TEST(TextFunctionsTest, ParseStringModes) {
  struct Case {
    const char* source;
    const char* delimiter;
    int mode;
    bool trim;
    bool ignoreCase;
    const char* left;
    const char* right;
  };
  const Case cases[] = {
      {"a.b.c", ".", 0, false, false, "a", "b.c"},
      {"a.b.c", ".", 1, false, false, "a.b", "c"},
      {"a.b.c", "-", 0, false, false, "a.b.c", ""},
      {"a.b.c", "-", 1, false, false, "", "a.b.c"},
      {"a.b.c", "", 0, false, false, "a.b.c", ""},
      {"a.b.c", "", 1, false, false, "", "a.b.c"},
      {"xxSEPyy", "sep", 0, false, false, "xxSEPyy", ""},
      {"xxSEPyy", "sep", 0, false, true, "xx", "yy"},
      {"hello", "2", 2, false, false, "he", "llo"},
      {"hello", "9", 2, false, false, "hello", ""},
      {"hello", "0", 2, false, false, "", "hello"},
      {"hello", "two", 2, false, false, "", "hello"},
      {"hello", "2", 3, false, false, "hel", "lo"},
      {"hello", "5", 3, false, false, "", ""},
      {"hello", "9", 3, false, false, "", "hello"},
      {"hello", "0", 3, false, false, "hello", ""},
      {"hello", "x", 3, false, false, "", ""},
      {"a.b", ".", 4, false, false, "", ""},
      {" a \t. b\r\n", ".", 0, true, false, "a", "b"},
  };
  for (const Case& c : cases) {
    const ParseStringResult r = parseString(c.source, c.delimiter, c.mode, c.trim, c.ignoreCase);
    EXPECT_EQ(r.left, c.left) << c.source << " / " << c.delimiter << " / mode " << c.mode;
    EXPECT_EQ(r.right, c.right) << c.source << " / " << c.delimiter << " / mode " << c.mode;
  }
}

TEST(TextFunctionsTest, ReplaceText) {
  struct Case {
    const char* source;
    const char* search;
    const char* replacement;
    bool ignoreCase;
    bool replaceAll;
    const char* expected;
  };
  const Case cases[] = {
      {"a-b-c", "-", "+", false, false, "a+b-c"},
      {"a-b-c", "-", "+", false, true, "a+b+c"},
      {"xabcx", "ABC", "_", false, true, "xabcx"},
      {"xAbCx", "abc", "_", true, false, "x_x"},
      {"aXbxc", "x", "--", true, true, "a--b--c"},
      // Inserted text is not searched again.
      {"aa", "a", "aa", false, true, "aaaa"},
      {"", "a", "b", false, true, ""},
      {"abc", "", "b", false, true, "abc"},
      {"ab", "abc", "x", false, true, "ab"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replaceText(c.source, c.search, c.replacement, c.ignoreCase, c.replaceAll),
              c.expected)
        << c.source << " / " << c.search;
  }
}

TEST(TextFunctionsTest, ExtractPathCodes) {
  struct Case {
    const char* path;
    int code;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\a\\b\\c.txt", 0, "c.txt"},
      {"C:\\a\\b\\c.txt", 1, "c"},
      {"C:\\a\\b\\c.txt", 2, "txt"},
      {"C:\\a\\b\\c.txt", 3, "C:\\a\\b\\"},
      {"C:\\a\\b\\c.txt", 4, "C:\\a\\"},
      {"C:\\a\\b\\c.txt", 5, "C:\\"},
      {"C:\\a\\\\b\\c.txt", 6, "C:\\a\\b\\c.txt"},
      {"C:\\a\\b\\c.txt", 7, "C:\\a\\b\\c.txt"},
      {"C:\\a\\b\\c.txt", -1, "C:\\a\\b\\c.txt"},
      {"C:file.txt", 0, "file.txt"},
      {"C:file.txt", 3, "C:\\"},
      {"C:\\dir.d\\file", 2, ""},
      {"C:\\dir.d\\file", 1, "file"},
      // Only the extension at the end leaves the name.
      {"C:\\x.txt.y.txt", 1, "x.txt.y"},
      {"C:\\a.b\\.profile", 1, ""},
      {"name", 3, ""},
      {"name", 4, ""},
      {"name", 5, ""},
      {"C:\\a.txt", 4, "C:\\"},
      {"\\\\server\\share\\dir\\f.txt", 5, "\\\\server\\share\\"},
      {"\\\\server", 5, "\\\\server\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(extractPath(c.path, c.code), c.expected) << c.path << " code " << c.code;
  }
}

}  // namespace
}  // namespace brennic
