#include "ui/model/dialog_color.h"

#include "script/integer_text.h"
#include "script/text_case.h"

namespace brennic::ui {
namespace {

struct NamedColor {
  std::string_view name;
  DialogColor color;
};

constexpr DialogColor rgb(std::uint32_t value) { return {DialogColor::Kind::kRgb, value, 0}; }
constexpr DialogColor sys(int index) { return {DialogColor::Kind::kSystem, 0, index}; }

constexpr NamedColor kNamedColors[] = {
    {"clBlack", rgb(0x000000)},
    {"clMaroon", rgb(0x000080)},
    {"clGreen", rgb(0x008000)},
    {"clOlive", rgb(0x008080)},
    {"clNavy", rgb(0x800000)},
    {"clPurple", rgb(0x800080)},
    {"clTeal", rgb(0x808000)},
    {"clGray", rgb(0x808080)},
    {"clSilver", rgb(0xC0C0C0)},
    {"clRed", rgb(0x0000FF)},
    {"clLime", rgb(0x00FF00)},
    {"clYellow", rgb(0x00FFFF)},
    {"clBlue", rgb(0xFF0000)},
    {"clFuchsia", rgb(0xFF00FF)},
    {"clAqua", rgb(0xFFFF00)},
    {"clLtGray", rgb(0xC0C0C0)},
    {"clDkGray", rgb(0x808080)},
    {"clWhite", rgb(0xFFFFFF)},
    {"clMoneyGreen", rgb(0xC0DCC0)},
    {"clSkyBlue", rgb(0xF0CAA6)},
    {"clCream", rgb(0xF0FBFF)},
    {"clMedGray", rgb(0xA4A0A0)},
    {"clNone", {DialogColor::Kind::kNone, 0, 0}},
    {"clDefault", {DialogColor::Kind::kDefault, 0, 0}},
    {"clScrollBar", sys(0)},
    {"clBackground", sys(1)},
    {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)},
    {"clMenu", sys(4)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clMenuText", sys(7)},
    {"clWindowText", sys(8)},
    {"clCaptionText", sys(9)},
    {"clActiveBorder", sys(10)},
    {"clInactiveBorder", sys(11)},
    {"clAppWorkSpace", sys(12)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clBtnFace", sys(15)},
    {"clBtnShadow", sys(16)},
    {"clGrayText", sys(17)},
    {"clBtnText", sys(18)},
    {"clInactiveCaptionText", sys(19)},
    {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)},
    {"clHotLight", sys(26)},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clMenuHighlight", sys(29)},
    {"clMenuBar", sys(30)},
};

// The toolkit marked system colours with the high byte: 0xFF in later
// versions, 0x80 in earlier ones; both appear in stored files.
constexpr std::uint32_t kSystemMarkNew = 0xFF000000u;
constexpr std::uint32_t kSystemMarkOld = 0x80000000u;
constexpr std::uint32_t kNoneValue = 0x1FFFFFFFu;
constexpr std::uint32_t kDefaultValue = 0x20000000u;

}  // namespace

std::optional<DialogColor> parseDialogColor(std::string_view text) {
  for (const NamedColor& named : kNamedColors) {
    if (equalsIgnoringAsciiCase(named.name, text)) return named.color;
  }
  const std::optional<std::int64_t> number = parseInteger64(text);
  if (!number || *number < INT32_MIN || *number > UINT32_MAX) return std::nullopt;
  const auto value = static_cast<std::uint32_t>(*number);
  if (value == kNoneValue) return DialogColor{DialogColor::Kind::kNone, 0, 0};
  if (value == kDefaultValue) return DialogColor{DialogColor::Kind::kDefault, 0, 0};
  const std::uint32_t mark = value & 0xFF000000u;
  if (mark == kSystemMarkNew || mark == kSystemMarkOld) {
    return DialogColor::system(static_cast<int>(value & 0xFFu));
  }
  if (mark != 0) return std::nullopt;
  return DialogColor::fromRgb(value);
}

}  // namespace brennic::ui
