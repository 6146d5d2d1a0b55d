// The page viewer's reading of an HTML page: the common subset that setup
// pages use (text, paragraphs and line breaks, headings, bold, italic,
// underline, lists, links, the title and a meta refresh). Everything else
// is read past: unknown tags are ignored, scripts and styles left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brennic::ui {

// One word (or a run of words) to draw, with its looks.
struct PageRun {
  std::string text;  // engine text; a blank between words is its own run " "
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int heading = 0;               // 1 to 6, 0 for body text
  std::string link;              // the href of the link it belongs to, or empty
  bool breakBefore = false;      // starts a new line
  bool paragraphBefore = false;  // starts a new block with a blank line before it
  int indent = 0;                // list nesting
  friend bool operator==(const PageRun&, const PageRun&) = default;
};

struct MetaRefresh {
  int delaySeconds = 0;
  std::string url;
  friend bool operator==(const MetaRefresh&, const MetaRefresh&) = default;
};

struct HtmlPage {
  std::string title;
  std::vector<PageRun> runs;
  std::optional<MetaRefresh> refresh;
};

HtmlPage parseHtmlPage(std::string_view html);

// One past the last run of the word that starts at runs[first]. Runs with no
// blank between them ("<b>word</b>.") form one word, and a line never breaks
// inside a word; a blank run or a run that starts a line ends it.
std::size_t wordEnd(const std::vector<PageRun>& runs, std::size_t first);

}  // namespace brennic::ui
