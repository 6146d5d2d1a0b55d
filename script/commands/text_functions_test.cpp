#include "script/commands/text_functions.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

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
      {"\\\\srv\\share", 6, "\\srv\\share"},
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
