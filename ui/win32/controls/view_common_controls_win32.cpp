// TTrackBar, TProgressBar (smooth, vertical, marquee), TUpDown (with the
// edit it is associated with) and TAnimate (a system clip or a file): the
// system's common controls.
#include <algorithm>
#include <limits>

#include "script/text_case.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

int clampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

class CommonControl final : public ViewControl,
                            public RangeControl,
                            public MarqueeControl,
                            public AnimationControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    DWORD style = commonStyle();
    switch (kind()) {
      case ControlKind::kTrackBar: {
        const bool vertical = equalsIgnoringAsciiCase(c.text("Orientation"), "trVertical");
        style |= vertical ? TBS_VERT : TBS_HORZ;
        const std::string ticks = c.text("TickMarks");
        if (equalsIgnoringAsciiCase(ticks, "tmBoth")) style |= TBS_BOTH;
        if (equalsIgnoringAsciiCase(ticks, "tmTopLeft")) style |= vertical ? TBS_LEFT : TBS_TOP;
        const std::string tickStyle = c.text("TickStyle");
        if (equalsIgnoringAsciiCase(tickStyle, "tsNone")) style |= TBS_NOTICKS;
        if (!equalsIgnoringAsciiCase(tickStyle, "tsManual")) style |= TBS_AUTOTICKS;
        if (!c.flag("SliderVisible")) style |= TBS_NOTHUMB;
        if (c.integer("SelStart") != c.integer("SelEnd")) style |= TBS_ENABLESELRANGE;
        attach(createWindow(parent, TRACKBAR_CLASSW, "", style), false);
        ::SendMessageW(window(), TBM_SETLINESIZE, 0, static_cast<LPARAM>(c.integer("LineSize")));
        ::SendMessageW(window(), TBM_SETPAGESIZE, 0, static_cast<LPARAM>(c.integer("PageSize")));
        ::SendMessageW(window(), TBM_SETTICFREQ, static_cast<WPARAM>(c.integer("Frequency")), 0);
        if ((style & TBS_ENABLESELRANGE) != 0) {
          ::SendMessageW(window(), TBM_SETSEL, FALSE,
                         MAKELPARAM(c.integer("SelStart"), c.integer("SelEnd")));
        }
        setRange(c.integer("Min"), c.integer("Max"));
        setPosition(c.integer("Position"));
        lastPosition_ = position();
        return;
      }
      case ControlKind::kProgressBar:
        if (c.flag("Smooth")) style |= PBS_SMOOTH;
        if (equalsIgnoringAsciiCase(c.text("Orientation"), "pbVertical")) style |= PBS_VERTICAL;
        attach(createWindow(parent, PROGRESS_CLASSW, "", style), false);
        setRange(c.integer("Min"), c.integer("Max"));
        setPosition(c.integer("Position"));
        return;
      case ControlKind::kUpDown:
        style |= UDS_SETBUDDYINT | UDS_NOTHOUSANDS;
        if (c.flag("ArrowKeys")) style |= UDS_ARROWKEYS;
        if (c.flag("Wrap")) style |= UDS_WRAP;
        if (c.flag("Thousands")) style &= ~UDS_NOTHOUSANDS;
        if (equalsIgnoringAsciiCase(c.text("Orientation"), "udHorizontal")) style |= UDS_HORZ;
        attach(createWindow(parent, UPDOWN_CLASSW, "", style), false);
        setRange(c.integer("Min"), c.integer("Max"));
        setPosition(c.integer("Position"));
        {
          UDACCEL step{0, static_cast<UINT>(std::max<std::int64_t>(c.integer("Increment"), 1))};
          ::SendMessageW(window(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        }
        return;
      default:  // TAnimate
        if (c.flag("Center")) style |= ACS_CENTER;
        if (c.flag("Transparent")) style |= ACS_TRANSPARENT;
        if (c.flag("Timers")) style |= ACS_TIMER;
        attach(createWindow(parent, ANIMATE_CLASSW, "", style), false);
        return;
    }
  }

  // The up-down control keeps its designed place beside its edit (it does
  // not move itself there), and shows its position in it.
  void connect() override {
    if (kind() != ControlKind::kUpDown) return;
    if (ViewControl* buddy = view_.controlNamed(component().text("Associate"))) {
      ::SendMessageW(window(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy->window()), 0);
      setPosition(component().integer("Position"));
    }
  }

  std::int64_t minimum() const override { return range().first; }
  std::int64_t maximum() const override { return range().second; }

  std::int64_t position() const override {
    switch (kind()) {
      case ControlKind::kTrackBar:
        return ::SendMessageW(window(), TBM_GETPOS, 0, 0);
      case ControlKind::kProgressBar:
        return ::SendMessageW(window(), PBM_GETPOS, 0, 0);
      case ControlKind::kUpDown:
        return ::SendMessageW(window(), UDM_GETPOS32, 0, 0);
      default:
        return 0;
    }
  }

  void setRange(std::int64_t minimum, std::int64_t maximum) override {
    QuietChange quiet(view_);
    const int low = clampToInt(minimum);
    const int high = clampToInt(maximum);
    switch (kind()) {
      case ControlKind::kTrackBar:
        ::SendMessageW(window(), TBM_SETRANGEMIN, FALSE, low);
        ::SendMessageW(window(), TBM_SETRANGEMAX, TRUE, high);
        break;
      case ControlKind::kProgressBar:
        ::SendMessageW(window(), PBM_SETRANGE32, static_cast<WPARAM>(low), high);
        break;
      case ControlKind::kUpDown:
        ::SendMessageW(window(), UDM_SETRANGE32, static_cast<WPARAM>(low), high);
        break;
      default:
        break;
    }
  }

  void setPosition(std::int64_t position) override {
    QuietChange quiet(view_);
    const int value = clampToInt(position);
    switch (kind()) {
      case ControlKind::kTrackBar:
        ::SendMessageW(window(), TBM_SETPOS, TRUE, value);
        lastPosition_ = this->position();
        break;
      case ControlKind::kProgressBar:
        ::SendMessageW(window(), PBM_SETPOS, static_cast<WPARAM>(value), 0);
        break;
      case ControlKind::kUpDown:
        ::SendMessageW(window(), UDM_SETPOS32, 0, value);
        break;
      default:
        break;
    }
  }

  bool marquee() const override {
    return kind() == ControlKind::kProgressBar &&
           (::GetWindowLongW(window(), GWL_STYLE) & PBS_MARQUEE) != 0;
  }

  void setMarquee(bool on) override {
    if (kind() != ControlKind::kProgressBar || marquee() == on) return;
    QuietChange quiet(view_);
    const LONG style = ::GetWindowLongW(window(), GWL_STYLE);
    if (on) {
      ::SetWindowLongW(window(), GWL_STYLE, style | PBS_MARQUEE);
      ::SendMessageW(window(), PBM_SETMARQUEE, TRUE, kMarqueeMilliseconds);
    } else {
      ::SendMessageW(window(), PBM_SETMARQUEE, FALSE, 0);
      ::SetWindowLongW(window(), GWL_STYLE, style & ~PBS_MARQUEE);
    }
    ::InvalidateRect(window(), nullptr, TRUE);
  }

  bool startAnimation() override {
    if (kind() != ControlKind::kAnimate) return false;
    const DialogComponent& c = component();
    const std::string file = c.text("FileName");
    BOOL opened = FALSE;
    if (!file.empty()) {
      opened = static_cast<BOOL>(
          ::SendMessageW(window(), ACM_OPENW, 0, reinterpret_cast<LPARAM>(widen(file).c_str())));
    } else if (const int clip = commonClip(c.text("CommonAVI")); clip != 0) {
      // The system's clips are resources of the shell's library.
      opened = static_cast<BOOL>(::SendMessageW(
          window(), ACM_OPENW, reinterpret_cast<WPARAM>(::GetModuleHandleW(L"shell32.dll")),
          reinterpret_cast<LPARAM>(MAKEINTRESOURCEW(clip))));
    }
    if (!opened) return false;
    const std::int64_t repetitions = c.integer("Repetitions");
    const std::int64_t from = std::max<std::int64_t>(c.integer("StartFrame"), 1) - 1;
    const std::int64_t to = c.integer("StopFrame") > 0 ? c.integer("StopFrame") - 1 : -1;
    return ::SendMessageW(window(), ACM_PLAY,
                          static_cast<WPARAM>(repetitions > 0 ? repetitions : -1),
                          MAKELPARAM(static_cast<WORD>(from), static_cast<WORD>(to))) != FALSE;
  }

  void stopAnimation() override {
    if (kind() == ControlKind::kAnimate) ::SendMessageW(window(), ACM_STOP, 0, 0);
  }

  void scrolled(WORD code) override {
    (void)code;
    if (kind() != ControlKind::kTrackBar) return;
    const std::int64_t now = position();
    if (now == lastPosition_) return;
    lastPosition_ = now;
    view_.report({name(), kind(), ControlEventKind::kChange});
  }

 private:
  static constexpr LPARAM kMarqueeMilliseconds = 100;

  // The clips of the system's shell by the toolkit's names.
  static int commonClip(std::string_view name) {
    constexpr std::pair<std::string_view, int> kClips[] = {
        {"aviFindFolder", 150},   {"aviFindFile", 151},   {"aviFindComputer", 152},
        {"aviCopyFiles", 160},    {"aviCopyFile", 161},   {"aviRecycleFile", 162},
        {"aviEmptyRecycle", 163}, {"aviDeleteFile", 164},
    };
    for (const auto& [clip, resource] : kClips) {
      if (equalsIgnoringAsciiCase(clip, name)) return resource;
    }
    return 0;
  }

  std::pair<std::int64_t, std::int64_t> range() const {
    switch (kind()) {
      case ControlKind::kTrackBar:
        return {::SendMessageW(window(), TBM_GETRANGEMIN, 0, 0),
                ::SendMessageW(window(), TBM_GETRANGEMAX, 0, 0)};
      case ControlKind::kProgressBar:
        return {::SendMessageW(window(), PBM_GETRANGE, TRUE, 0),
                ::SendMessageW(window(), PBM_GETRANGE, FALSE, 0)};
      case ControlKind::kUpDown: {
        INT low = 0;
        INT high = 0;
        ::SendMessageW(window(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                       reinterpret_cast<LPARAM>(&high));
        return {low, high};
      }
      default:
        return {0, 0};
    }
  }

  std::int64_t lastPosition_ = 0;
};

}  // namespace

std::unique_ptr<ViewControl> makeCommonControl(ViewContext& view, std::size_t index) {
  return std::make_unique<CommonControl>(view, index);
}

}  // namespace brennic::ui
