#include "ui/model/html_page.h"

#include <gtest/gtest.h>

namespace brennic::ui {
namespace {

// The words of a page with their marks: "*" bold, "/" italic, "_" underline,
// "[link]" a link, "^" a new line, "¶" a new block, "#n" a heading.
std::string describe(const HtmlPage& page) {
  // Appended piece by piece: GCC 12 at -O3 misreads chains of string operator+.
  std::string out;
  for (const PageRun& run : page.runs) {
    if (run.paragraphBefore) out.append("\xB6");
    if (run.breakBefore) out.append("^");
    if (run.heading > 0) out.append("#").append(std::to_string(run.heading));
    if (run.bold) out.append("*");
    if (run.italic) out.append("/");
    if (run.underline) out.append("_");
    if (!run.link.empty()) out.append("[").append(run.link).append("]");
    out.append(run.text).append("|");
  }
  return out;
}

TEST(HtmlPageTest, ReadsTheCommonSubset) {
  struct Case {
    const char* html;
    const char* runs;
  };
  const Case cases[] = {
      {"plain  words\n here", "plain| |words| |here|"},
      {"<b>bold</b> <i>it</i><u>u</u>", "*bold|* |/it|_u|"},
      {"<h1>Title</h1><p>Body</p>",
       "#1*Title|\xB6"
       "Body|"},
      {"one<br>two", "one|^two|"},
      {"see <a href=\"a.htm\">the page</a> now", "see| |_[a.htm]the|_[a.htm] |_[a.htm]page| |now|"},
      {"<ul><li>x</li><li>y</li></ul>", "\x95 x|^\x95 y|"},
      {"a &amp; b &lt;&#65;&gt; &#x42; &unknown;", "a| |&| |b| |<A>| |B| |&unknown;|"},
      {"<script>var a = '<b>';</script><style>b{}</style>shown<!-- <b>not</b> -->", "shown|"},
      {"<A HREF=up.htm>Up</A>", "_[up.htm]Up|"},
      {"", ""},
      {"<b>unterminated", "*unterminated|"},
      {"text <b", "text|"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(parseHtmlPage(c.html)), c.runs) << c.html;
  }
}

TEST(HtmlPageTest, ReadsTitleAndMetaRefresh) {
  const HtmlPage page = parseHtmlPage(
      "<html><head><title>Read me</title>"
      "<meta http-equiv=\"Refresh\" content=\"5; URL=next.htm\"></head><body>x</body></html>");
  EXPECT_EQ(page.title, "Read me");
  ASSERT_TRUE(page.refresh.has_value());
  EXPECT_EQ(*page.refresh, (MetaRefresh{5, "next.htm"}));
  EXPECT_FALSE(parseHtmlPage("<meta http-equiv=refresh content=soon>").refresh.has_value());
  EXPECT_EQ(parseHtmlPage("<meta http-equiv='refresh' content='0'>").refresh, (MetaRefresh{0, ""}));
}

// A line may break only where the page has a blank: "<b>word</b>." is one
// word of two runs.
TEST(HtmlPageTest, WordsSpanRunsWithoutBlanks) {
  struct Case {
    const char* html;
    std::size_t first;
    std::size_t end;
  };
  const Case cases[] = {
      {"a <b>bold</b>. next", 2, 4},   // bold, "." | blank | next
      {"a <b>bold</b>. next", 1, 2},   // a blank is a word of its own
      {"a <b>bold</b>. next", 5, 6},   // the last word
      {"<i>x</i><b>y</b>z w", 0, 3},   // three runs, one word
      {"one<br>two", 0, 1},            // a line break ends the word
      {"<p>one</p><p>two</p>", 0, 1},  // so does a new block
      {"word", 1, 1},                  // past the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wordEnd(parseHtmlPage(c.html).runs, c.first), c.end) << c.html << " " << c.first;
  }
}

}  // namespace
}  // namespace brennic::ui
