// THTMLViewer: the engine's own page viewer. It draws the common subset of
// HTML that html_page.h reads, wraps it to the window's width, scrolls it
// vertically, and makes links hot spots: a click is offered to the runtime
// first; one it leaves is followed here when it names a local page.
#include <algorithm>

#include "platform/file_contents.h"
#include "script/path_text.h"
#include "script/text_case.h"
#include "ui/model/html_page.h"
#include "ui/win32/controls/paint_session_win32.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"
#include "ui/win32/view_window_class_win32.h"

namespace brennic::ui {
namespace {

// The size of a heading's text against body text, in percent.
int headingPercent(int heading) {
  constexpr int kPercents[] = {100, 200, 150, 117, 100, 83, 67};
  return kPercents[heading >= 0 && heading <= 6 ? heading : 0];
}

bool isLocalLink(std::string_view url) {
  return url.find(':') == std::string_view::npos || (url.size() > 1 && url[1] == ':');
}

struct PlacedRun {
  std::size_t run = 0;
  RECT rect{};  // in page coordinates (the top of the page is 0)
};

class PageViewer final : public ViewControl, public PageViewerControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    DWORD style = commonStyle() | WS_VSCROLL;
    const DWORD border =
        equalsIgnoringAsciiCase(c.text("BorderStyle"), "htNone") ? 0 : WS_EX_CLIENTEDGE;
    attach(createWindow(parent, viewWindowClass(L"THTMLViewer", CS_HREDRAW | CS_VREDRAW), "", style,
                        border),
           false);
  }

  void placed() override { layout(); }

  void applyStyle() override {
    ViewControl::applyStyle();
    layout();
  }

  bool loadPage(const std::string& file) override {
    const platform::FileContents contents = platform::readFileContents(file);
    if (contents.status != platform::FileReadStatus::kRead) return false;
    file_ = file;
    show(parseHtmlPage(contents.bytes));
    if (page_.refresh) {
      view_.sink().metaRefresh(name(), page_.refresh->delaySeconds, page_.refresh->url);
    }
    return true;
  }

  void showHtml(std::string_view html) override {
    file_.clear();
    show(parseHtmlPage(html));
  }

  std::string pageFile() const override { return file_; }
  std::string pageTitle() const override { return page_.title; }

  std::string resolveLink(std::string_view url) const override {
    std::string target(url.substr(0, url.find('#')));
    if (!isLocalLink(target) || target.empty()) return std::string(url);
    for (char& c : target) {
      if (c == '/') c = '\\';
    }
    const bool absolute = target.size() > 1 && (target[1] == ':' || target[0] == '\\');
    return absolute || file_.empty() ? target : withTrailingBackslash(folderPart(file_)) + target;
  }

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_PAINT: {
        const PaintSession session(window);
        draw(session.dc());
        return 0;
      }
      case WM_ERASEBKGND:
        return 1;
      case WM_SETFONT:
        return 0;
      case WM_VSCROLL:
        scroll(LOWORD(wParam));
        return 0;
      case WM_MOUSEWHEEL:
        scrollTo(top_ - GET_WHEEL_DELTA_WPARAM(wParam) * lineHeight() * 3 / WHEEL_DELTA);
        return 0;
      case WM_KEYDOWN:
        if (wParam == VK_DOWN || wParam == VK_UP || wParam == VK_NEXT || wParam == VK_PRIOR ||
            wParam == VK_HOME || wParam == VK_END) {
          keyScroll(static_cast<UINT>(wParam));
          return 0;
        }
        return std::nullopt;
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
      case WM_LBUTTONDOWN:
        ::SetFocus(window);
        return 0;
      case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && linkAtCursor() != nullptr) {
          ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
          return TRUE;
        }
        return std::nullopt;
      case WM_LBUTTONUP: {
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (const std::string* link = linkAt(point)) click(*link);
        return 0;
      }
      default:
        return std::nullopt;
    }
  }

 private:
  void show(HtmlPage page) {
    page_ = std::move(page);
    top_ = 0;
    layout();
    ::InvalidateRect(window(), nullptr, TRUE);
  }

  HFONT fontFor(const PageRun& run) const {
    const DialogComponent& c = component();
    FontRequest request;
    request.face = widen(c.text("DefFontName"));
    const auto points = static_cast<int>(c.integer("DefFontSize"));
    request.height = -::MulDiv(points * headingPercent(run.heading) / 100, view_.dpi(), 72);
    request.bold = run.bold;
    request.italic = run.italic;
    request.underline = run.underline;
    return view_.styles().font(request);
  }

  int lineHeight() const {
    PageRun body;
    HDC dc = ::GetDC(window());
    HGDIOBJ old = ::SelectObject(dc, fontFor(body));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(window(), dc);
    return std::max(static_cast<int>(metrics.tmHeight), 1);
  }

  // Places the runs in lines no wider than the window (a word wider than a
  // line gets a line of its own, and a word of several runs is never split);
  // blanks at the start of a line are dropped.
  void layout() {
    placed_.clear();
    if (window() == nullptr) return;
    RECT client;
    ::GetClientRect(window(), &client);
    const int marginX = scaled(static_cast<int>(component().integer("MarginWidth")));
    const int marginY = scaled(static_cast<int>(component().integer("MarginHeight")));
    const int right = std::max(static_cast<int>(client.right) - marginX, marginX + 1);
    HDC dc = ::GetDC(window());
    int x = marginX;
    int y = marginY;
    int lineStart = 0;
    int ascent = 0;
    int descent = 0;
    const auto endLine = [&] {
      for (std::size_t i = static_cast<std::size_t>(lineStart); i < placed_.size(); ++i) {
        // Runs of several sizes share the line's baseline.
        const int baseline = y + ascent;
        const int runAscent = -placed_[i].rect.top;
        const int runDescent = placed_[i].rect.bottom;
        placed_[i].rect.top = baseline - runAscent;
        placed_[i].rect.bottom = baseline + runDescent;
      }
      y += ascent + descent;
      ascent = descent = 0;
      lineStart = static_cast<int>(placed_.size());
    };
    const auto measure = [&](const PageRun& run, TEXTMETRICW& metrics) {
      HGDIOBJ old = ::SelectObject(dc, fontFor(run));
      ::GetTextMetricsW(dc, &metrics);
      const std::wstring text = widen(run.text);
      SIZE size{};
      ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      ::SelectObject(dc, old);
      return size;
    };
    // Where the current word ends: a line breaks only before a word.
    std::size_t wordEnds = 0;
    for (std::size_t i = 0; i < page_.runs.size(); ++i) {
      const PageRun& run = page_.runs[i];
      TEXTMETRICW metrics{};
      const SIZE size = measure(run, metrics);
      const int indent = marginX + run.indent * scaled(20);
      const bool blank = run.text == " ";
      const bool startsWord = i >= wordEnds;
      if (startsWord) wordEnds = wordEnd(page_.runs, i);
      int wordWidth = size.cx;
      for (std::size_t next = i + 1; startsWord && next < wordEnds; ++next) {
        TEXTMETRICW unused{};
        wordWidth += measure(page_.runs[next], unused).cx;
      }
      if (run.paragraphBefore || run.breakBefore) {
        if (ascent == 0) ascent = metrics.tmAscent;
        if (descent == 0) descent = metrics.tmDescent;
        endLine();
        if (run.paragraphBefore) y += metrics.tmHeight / 2;
        x = indent;
      } else if (startsWord && x + wordWidth > right && x > indent && !blank) {
        endLine();
        x = indent;
      }
      if (blank && x == indent) continue;
      x = std::max(x, indent);
      ascent = std::max(ascent, static_cast<int>(metrics.tmAscent));
      descent = std::max(descent, static_cast<int>(metrics.tmDescent));
      PlacedRun placed;
      placed.run = i;
      placed.rect = {x, -metrics.tmAscent, x + size.cx, metrics.tmDescent};
      placed_.push_back(placed);
      x += size.cx;
    }
    endLine();
    ::ReleaseDC(window(), dc);
    height_ = y + marginY;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(height_ - 1, 0);
    info.nPage = static_cast<UINT>(client.bottom);
    top_ = std::clamp(top_, 0, std::max(height_ - static_cast<int>(client.bottom), 0));
    info.nPos = top_;
    ::SetScrollInfo(window(), SB_VERT, &info, TRUE);
    // The scroll bar came or went: the lines have another width now.
    RECT now;
    ::GetClientRect(window(), &now);
    if (now.right != client.right && !relayingOut_) {
      relayingOut_ = true;
      layout();
      relayingOut_ = false;
    }
  }

  void draw(HDC target) {
    RECT client;
    ::GetClientRect(window(), &client);
    // Drawn off screen first: no flicker while scrolling.
    HDC dc = ::CreateCompatibleDC(target);
    HBITMAP bitmap = ::CreateCompatibleBitmap(target, client.right, client.bottom);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    const COLORREF background =
        colorProperty(component(), "DefBackground", ::GetSysColor(COLOR_BTNFACE));
    ::FillRect(dc, &client, view_.styles().brush(background));
    ::SetBkMode(dc, TRANSPARENT);
    const COLORREF text = colorProperty(component(), "DefFontColor", ::GetSysColor(COLOR_BTNTEXT));
    for (const PlacedRun& placed : placed_) {
      const PageRun& run = page_.runs[placed.run];
      const int y = placed.rect.top - top_;
      if (y > client.bottom || placed.rect.bottom - top_ < 0) continue;
      HGDIOBJ old = ::SelectObject(dc, fontFor(run));
      ::SetTextColor(dc, run.link.empty() ? text : RGB(0, 0, 255));
      const std::wstring wide = widen(run.text);
      ::TextOutW(dc, placed.rect.left, y, wide.c_str(), static_cast<int>(wide.size()));
      ::SelectObject(dc, old);
    }
    ::BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
  }

  const std::string* linkAt(POINT point) const {
    for (const PlacedRun& placed : placed_) {
      const PageRun& run = page_.runs[placed.run];
      RECT rect = placed.rect;
      ::OffsetRect(&rect, 0, -top_);
      if (!run.link.empty() && ::PtInRect(&rect, point)) return &run.link;
    }
    return nullptr;
  }

  const std::string* linkAtCursor() const {
    POINT point;
    ::GetCursorPos(&point);
    ::ScreenToClient(window(), &point);
    return linkAt(point);
  }

  // The runtime decides first; what it leaves, the viewer follows: another
  // local page, or the top of this one for a place in it.
  void click(std::string link) {
    if (view_.sink().hotSpotClick(name(), link)) return;
    if (!link.empty() && link.front() == '#') {
      scrollTo(0);
      return;
    }
    if (isLocalLink(link)) loadPage(resolveLink(link));
  }

  void scroll(WORD code) {
    RECT client;
    ::GetClientRect(window(), &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(window(), SB_VERT, &info);
    const int line = lineHeight();
    switch (code) {
      case SB_LINEUP:
        scrollTo(top_ - line);
        break;
      case SB_LINEDOWN:
        scrollTo(top_ + line);
        break;
      case SB_PAGEUP:
        scrollTo(top_ - client.bottom);
        break;
      case SB_PAGEDOWN:
        scrollTo(top_ + client.bottom);
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        scrollTo(info.nTrackPos);
        break;
      case SB_TOP:
        scrollTo(0);
        break;
      case SB_BOTTOM:
        scrollTo(height_);
        break;
      default:
        break;
    }
  }

  void keyScroll(UINT key) {
    constexpr std::pair<UINT, WORD> kKeys[] = {{VK_UP, SB_LINEUP},    {VK_DOWN, SB_LINEDOWN},
                                               {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN},
                                               {VK_HOME, SB_TOP},     {VK_END, SB_BOTTOM}};
    for (const auto& [vk, code] : kKeys) {
      if (vk == key) scroll(code);
    }
  }

  void scrollTo(int top) {
    RECT client;
    ::GetClientRect(window(), &client);
    const int limited = std::clamp(top, 0, std::max(height_ - static_cast<int>(client.bottom), 0));
    if (limited == top_) return;
    top_ = limited;
    ::SetScrollPos(window(), SB_VERT, top_, TRUE);
    ::InvalidateRect(window(), nullptr, FALSE);
  }

  HtmlPage page_;
  std::string file_;
  std::vector<PlacedRun> placed_;
  int top_ = 0;
  int height_ = 0;
  bool relayingOut_ = false;
};

}  // namespace

std::unique_ptr<ViewControl> makePageViewer(ViewContext& view, std::size_t index) {
  return std::make_unique<PageViewer>(view, index);
}

}  // namespace brennic::ui
