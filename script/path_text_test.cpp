#include "script/path_text.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(PathText, CollapsesDoubledBackslashesKeepingALeadingPair) {
  EXPECT_EQ(collapseDoubledBackslashes("C:\\\\a\\\\\\b"), "C:\\a\\\\b");
  EXPECT_EQ(collapseDoubledBackslashes("\\\\server\\\\share"), "\\\\server\\share");
  EXPECT_EQ(collapseDoubledBackslashes("\\\\\\\\x"), "\\\\\\x");
  EXPECT_EQ(collapseDoubledBackslashes("\\"), "\\");
}

TEST(PathText, CollapsesEveryPairWhenAsked) {
  EXPECT_EQ(collapseDoubledBackslashes("\\\\srv\\\\share", LeadingPair::kCollapse), "\\srv\\share");
  EXPECT_EQ(collapseDoubledBackslashes("\\\\\\x", LeadingPair::kCollapse), "\\\\x");
  EXPECT_EQ(collapseDoubledBackslashes("", LeadingPair::kCollapse), "");
}

TEST(PathText, TrailingBackslashAndParts) {
  EXPECT_EQ(withTrailingBackslash("C:\\a"), "C:\\a\\");
  EXPECT_EQ(withTrailingBackslash("C:\\a\\"), "C:\\a\\");
  EXPECT_EQ(withTrailingBackslash(""), "");
  EXPECT_EQ(withoutTrailingBackslash("C:\\a\\"), "C:\\a");
  EXPECT_EQ(withoutTrailingBackslash("C:\\a"), "C:\\a");
  EXPECT_EQ(withoutTrailingBackslash("\\"), "");

  const struct {
    const char* path;
    const char* folder;
    const char* file;
    const char* root;
  } cases[] = {
      {"C:\\a\\b.txt", "C:\\a\\", "b.txt", "C:"},
      {"C:b.txt", "C:", "b.txt", "C:"},
      {"b.txt", "", "b.txt", ""},
      {"\\a\\", "\\a\\", "", ""},
      {"\\\\srv\\share\\d\\f", "\\\\srv\\share\\d\\", "f", "\\\\srv\\share"},
      {"\\\\srv\\share", "\\\\srv\\", "share", "\\\\srv\\share"},
      {"\\\\srv", "\\\\", "srv", "\\\\srv"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(folderPart(c.path), c.folder) << c.path;
    EXPECT_EQ(filePart(c.path), c.file) << c.path;
    EXPECT_EQ(rootPart(c.path), c.root) << c.path;
  }
}

}  // namespace
}  // namespace brennic
