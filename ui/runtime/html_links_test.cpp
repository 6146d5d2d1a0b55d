#include "ui/runtime/html_links.h"

#include <gtest/gtest.h>

namespace brennic::ui {
namespace {

TEST(HtmlLinksTest, HotSpots) {
  struct Case {
    std::string url;
    HotSpotKind kind;
    std::string file, parameters;
  };
  const Case cases[] = {
      {"setup.exe /quiet /x", HotSpotKind::kProgram, "setup.exe", "/quiet /x"},
      {"tools\\run.EXE?mode=1", HotSpotKind::kProgram, "tools\\run.EXE", "mode=1"},
      {"chime.wav", HotSpotKind::kSound, "chime.wav", ""},
      {"C:\\Sounds\\Ding.Wav", HotSpotKind::kSound, "C:\\Sounds\\Ding.Wav", ""},
      {"file:///C:/x/app.exe -v", HotSpotKind::kProgram, "file:///C:/x/app.exe", "-v"},
      {"page2.htm", HotSpotKind::kViewer, "page2.htm", ""},
      {"mailto:help@example.com", HotSpotKind::kShell, "", ""},
      {"http://example.com/a.exe", HotSpotKind::kShell, "", ""},
      {"HTTP://EXAMPLE.COM", HotSpotKind::kShell, "", ""},
      // A secure web link is the viewer's.
      {"https://example.com", HotSpotKind::kViewer, "", ""},
      {"ftp://example.com/x", HotSpotKind::kViewer, "", ""},
  };
  for (const Case& c : cases) {
    const HotSpotAction action = ClassifyHotSpot(c.url);
    EXPECT_EQ(action.kind, c.kind) << c.url;
    EXPECT_EQ(action.file, c.file) << c.url;
    EXPECT_EQ(action.parameters, c.parameters) << c.url;
  }
  // Only the first 255 characters count.
  EXPECT_EQ(ClassifyHotSpot(std::string(255, 'a') + ".exe").kind, HotSpotKind::kViewer);
}

TEST(HtmlLinksTest, MetaRefreshUrls) {
  const std::pair<std::string, std::string> cases[] = {
      {"page2.htm", "page2.htm"},
      {"my%20page.htm", "my page.htm"},
      {"%41b.htm", "%41b.htm"},            // not from the first character
      {"a%41%zz%42.htm", "aA%zz%42.htm"},  // stops at the first invalid pair
      {"file:///C|/setup/page2.htm", "C:\\setup\\page2.htm"},
      {"FILE://pages/next.htm", "pages\\next.htm"},
      {"sub/next.htm", "sub\\next.htm"},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(DecodeMetaRefreshUrl(url), name) << url;
}

}  // namespace
}  // namespace brennic::ui
