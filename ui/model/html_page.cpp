#include "ui/model/html_page.h"

#include <algorithm>
#include <cctype>

#include "script/integer_text.h"
#include "script/text_case.h"

namespace brennic::ui {
namespace {

struct Tag {
  std::string name;  // lower case, "/name" for an end tag
  std::string attributes;
};

// The value of an attribute ("href", "content") in a tag's attribute text.
std::string attribute(std::string_view attributes, std::string_view name) {
  const std::string lower = lowerAscii(std::string(attributes));
  std::size_t at = 0;
  while ((at = lower.find(name, at)) != std::string::npos) {
    const bool starts = at == 0 || std::isspace(static_cast<unsigned char>(lower[at - 1])) != 0;
    std::size_t next = at + name.size();
    while (next < lower.size() && lower[next] == ' ') ++next;
    if (!starts || next >= lower.size() || lower[next] != '=') {
      at += name.size();
      continue;
    }
    ++next;
    while (next < lower.size() && lower[next] == ' ') ++next;
    if (next < lower.size() && (lower[next] == '"' || lower[next] == '\'')) {
      const char quote = lower[next];
      const std::size_t end = lower.find(quote, next + 1);
      return std::string(
          attributes.substr(next + 1, (end == std::string::npos ? lower.size() : end) - next - 1));
    }
    std::size_t end = next;
    while (end < lower.size() && std::isspace(static_cast<unsigned char>(lower[end])) == 0 &&
           lower[end] != '>') {
      ++end;
    }
    return std::string(attributes.substr(next, end - next));
  }
  return {};
}

// Character references to engine text: the named ones pages use and numeric
// ones up to 255 (code-page bytes); others become "?".
std::string decodeEntities(std::string_view text) {
  constexpr std::pair<std::string_view, char> kNamed[] = {
      {"amp", '&'},   {"lt", '<'},      {"gt", '>'},      {"quot", '"'},
      {"apos", '\''}, {"nbsp", '\xA0'}, {"copy", '\xA9'}, {"reg", '\xAE'},
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    if (end == std::string_view::npos || end - i > 10) {
      out += text[i];
      continue;
    }
    const std::string_view name = text.substr(i + 1, end - i - 1);
    std::optional<char> decoded;
    if (!name.empty() && name[0] == '#') {
      const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      unsigned long code = 0;
      bool valid = name.size() > (hex ? 2U : 1U);
      for (char digit : name.substr(hex ? 2 : 1)) {
        if (std::isxdigit(static_cast<unsigned char>(digit)) == 0 ||
            (!hex && std::isdigit(static_cast<unsigned char>(digit)) == 0) || code > 0xFFFF) {
          valid = false;
          break;
        }
        code = code * (hex ? 16 : 10) +
               static_cast<unsigned long>(std::isdigit(static_cast<unsigned char>(digit)) != 0
                                              ? digit - '0'
                                              : (digit | 0x20) - 'a' + 10);
      }
      if (valid) decoded = code < 256 ? static_cast<char>(code) : '?';
    } else {
      for (const auto& [entity, character] : kNamed) {
        if (equalsIgnoringAsciiCase(entity, name)) decoded = character;
      }
    }
    if (!decoded) {
      out += text[i];
      continue;
    }
    out += *decoded;
    i = end;
  }
  return out;
}

std::optional<MetaRefresh> parseRefresh(std::string_view content) {
  const std::size_t separator = content.find_first_of(";,");
  std::string delay(content.substr(0, separator));
  while (!delay.empty() && delay.back() == ' ') delay.pop_back();
  while (!delay.empty() && delay.front() == ' ') delay.erase(delay.begin());
  MetaRefresh refresh;
  const std::optional<std::int32_t> seconds = parseInteger32(delay);
  if (!seconds) return std::nullopt;
  refresh.delaySeconds = *seconds;
  if (separator != std::string_view::npos) {
    std::string rest(content.substr(separator + 1));
    const std::size_t url = lowerAscii(rest).find("url=");
    if (url != std::string::npos) rest = rest.substr(url + 4);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\'' || rest.front() == '"')) {
      rest.erase(rest.begin());
    }
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\'' || rest.back() == '"')) {
      rest.pop_back();
    }
    refresh.url = rest;
  }
  return refresh;
}

class PageReader {
 public:
  HtmlPage read(std::string_view html) {
    std::size_t i = 0;
    while (i < html.size()) {
      if (html[i] == '<') {
        if (html.substr(i, 4) == "<!--") {
          const std::size_t end = html.find("-->", i + 4);
          i = end == std::string_view::npos ? html.size() : end + 3;
          continue;
        }
        const std::size_t end = html.find('>', i);
        if (end == std::string_view::npos) break;
        tag(html.substr(i + 1, end - i - 1));
        i = end + 1;
        if (!skipUntil_.empty()) {
          const std::size_t close = lowerAscii(std::string(html.substr(i))).find("</" + skipUntil_);
          i = close == std::string::npos ? html.size() : i + close;
          skipUntil_.clear();
        }
        continue;
      }
      const std::size_t end = std::min(html.find('<', i), html.size());
      text(decodeEntities(html.substr(i, end - i)));
      i = end;
    }
    return std::move(page_);
  }

 private:
  void tag(std::string_view inside) {
    std::size_t nameEnd = 0;
    while (nameEnd < inside.size() &&
           std::isspace(static_cast<unsigned char>(inside[nameEnd])) == 0 &&
           inside[nameEnd] != '/') {
      ++nameEnd;
    }
    if (nameEnd == 0 && !inside.empty() && inside[0] == '/') {
      nameEnd = 1;
      while (nameEnd < inside.size() &&
             std::isspace(static_cast<unsigned char>(inside[nameEnd])) == 0) {
        ++nameEnd;
      }
    }
    const std::string name = lowerAscii(std::string(inside.substr(0, nameEnd)));
    const std::string_view attributes = inside.substr(nameEnd);
    if (name == "title") {
      inTitle_ = true;
    } else if (name == "/title") {
      inTitle_ = false;
    } else if (name == "script" || name == "style") {
      skipUntil_ = name;
    } else if (name == "b" || name == "strong") {
      ++bold_;
    } else if (name == "/b" || name == "/strong") {
      bold_ = std::max(bold_ - 1, 0);
    } else if (name == "i" || name == "em") {
      ++italic_;
    } else if (name == "/i" || name == "/em") {
      italic_ = std::max(italic_ - 1, 0);
    } else if (name == "u") {
      ++underline_;
    } else if (name == "/u") {
      underline_ = std::max(underline_ - 1, 0);
    } else if (name == "a") {
      link_ = attribute(attributes, "href");
    } else if (name == "/a") {
      link_.clear();
    } else if (name == "br") {
      lineBreak_ = true;
    } else if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
      heading_ = name[1] - '0';
      paragraph_ = true;
    } else if (name.size() == 3 && name[0] == '/' && name[1] == 'h' && name[2] >= '1' &&
               name[2] <= '6') {
      heading_ = 0;
      paragraph_ = true;
    } else if (name == "ul" || name == "ol") {
      ++indent_;
      paragraph_ = true;
    } else if (name == "/ul" || name == "/ol") {
      indent_ = std::max(indent_ - 1, 0);
      paragraph_ = true;
    } else if (name == "li") {
      lineBreak_ = true;
      pendingBullet_ = true;
    } else if (name == "p" || name == "/p" || name == "div" || name == "/div" || name == "table" ||
               name == "/table" || name == "hr") {
      paragraph_ = true;
    } else if (name == "tr") {
      lineBreak_ = true;
    } else if (name == "td" || name == "th") {
      space_ = true;
    } else if (name == "meta" &&
               equalsIgnoringAsciiCase(attribute(attributes, "http-equiv"), "refresh")) {
      page_.refresh = parseRefresh(attribute(attributes, "content"));
    }
  }

  void text(const std::string& content) {
    if (inTitle_) {
      page_.title += content;
      return;
    }
    std::size_t i = 0;
    while (i < content.size()) {
      if (std::isspace(static_cast<unsigned char>(content[i])) != 0) {
        space_ = true;
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < content.size() && std::isspace(static_cast<unsigned char>(content[end])) == 0) {
        ++end;
      }
      word(content.substr(i, end - i));
      i = end;
    }
  }

  void word(std::string text) {
    if (pendingBullet_) {
      text = "\x95 " + text;
      pendingBullet_ = false;
    }
    const bool startsLine = paragraph_ || lineBreak_ || page_.runs.empty();
    if (space_ && !startsLine) {
      add(" ", false, false);
      // A blank looks like the text before it, and belongs to a link only
      // between two of its words.
      PageRun& blank = page_.runs.back();
      const PageRun& before = page_.runs[page_.runs.size() - 2];
      blank.bold = before.bold;
      blank.italic = before.italic;
      blank.heading = before.heading;
      if (before.link != link_) {
        blank.link.clear();
        blank.underline = before.underline && before.link.empty();
      }
    }
    add(std::move(text), lineBreak_ && !paragraph_, paragraph_ && !page_.runs.empty());
    space_ = lineBreak_ = paragraph_ = false;
  }

  void add(std::string text, bool lineBreak, bool paragraph) {
    PageRun run;
    run.text = std::move(text);
    run.bold = bold_ > 0 || heading_ > 0;
    run.italic = italic_ > 0;
    run.underline = underline_ > 0 || !link_.empty();
    run.heading = heading_;
    run.link = link_;
    run.breakBefore = lineBreak;
    run.paragraphBefore = paragraph;
    run.indent = indent_;
    page_.runs.push_back(std::move(run));
  }

  HtmlPage page_;
  std::string link_;
  std::string skipUntil_;
  int bold_ = 0;
  int italic_ = 0;
  int underline_ = 0;
  int heading_ = 0;
  int indent_ = 0;
  bool inTitle_ = false;
  bool space_ = false;
  bool lineBreak_ = false;
  bool paragraph_ = false;
  bool pendingBullet_ = false;
};

}  // namespace

HtmlPage parseHtmlPage(std::string_view html) { return PageReader().read(html); }

std::size_t wordEnd(const std::vector<PageRun>& runs, std::size_t first) {
  const auto isBlank = [&](std::size_t i) { return runs[i].text == " "; };
  if (first >= runs.size()) return runs.size();
  if (isBlank(first)) return first + 1;
  std::size_t end = first + 1;
  while (end < runs.size() && !isBlank(end) && !runs[end].breakBefore &&
         !runs[end].paragraphBefore) {
    ++end;
  }
  return end;
}

}  // namespace brennic::ui
