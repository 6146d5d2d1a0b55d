#include "ui/win32/view_style_win32.h"

#include <algorithm>
#include <optional>

#include "script/integer_text.h"
#include "script/text_case.h"
#include "ui/model/dialog_layout.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

struct NamedCharset {
  std::string_view name;
  BYTE value;
};

constexpr NamedCharset kCharsets[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"SYMBOL_CHARSET", SYMBOL_CHARSET},
    {"MAC_CHARSET", MAC_CHARSET},
    {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    {"HANGEUL_CHARSET", HANGEUL_CHARSET},
    {"JOHAB_CHARSET", JOHAB_CHARSET},
    {"GB2312_CHARSET", GB2312_CHARSET},
    {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
    {"GREEK_CHARSET", GREEK_CHARSET},
    {"TURKISH_CHARSET", TURKISH_CHARSET},
    {"VIETNAMESE_CHARSET", VIETNAMESE_CHARSET},
    {"HEBREW_CHARSET", HEBREW_CHARSET},
    {"ARABIC_CHARSET", ARABIC_CHARSET},
    {"BALTIC_CHARSET", BALTIC_CHARSET},
    {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
    {"THAI_CHARSET", THAI_CHARSET},
    {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
    {"OEM_CHARSET", OEM_CHARSET},
};

BYTE charsetOf(std::string_view text) {
  for (const NamedCharset& charset : kCharsets) {
    if (equalsIgnoringAsciiCase(charset.name, text)) return charset.value;
  }
  const std::optional<std::int32_t> number = parseInteger32(text);
  return number && *number >= 0 && *number <= 255 ? static_cast<BYTE>(*number) : DEFAULT_CHARSET;
}

bool hasMember(std::string_view set, std::string_view member) {
  const std::string upperSet = upperAscii(std::string(set));
  const std::string upperMember = upperAscii(std::string(member));
  std::size_t at = upperSet.find(upperMember);
  while (at != std::string::npos) {
    const std::size_t end = at + upperMember.size();
    const bool startsMember =
        at == 0 || upperSet[at - 1] == '[' || upperSet[at - 1] == ',' || upperSet[at - 1] == ' ';
    const bool endsMember = end == upperSet.size() || upperSet[end] == ']' ||
                            upperSet[end] == ',' || upperSet[end] == ' ';
    if (startsMember && endsMember) return true;
    at = upperSet.find(upperMember, at + 1);
  }
  return false;
}

// Faces that are bitmap fonts on many systems, and the TrueType faces drawn
// in their place when they are.
struct FaceSubstitute {
  std::wstring_view bitmapFace;
  std::wstring_view trueTypeFaces[2];
};

constexpr FaceSubstitute kSubstitutes[] = {
    {L"MS Sans Serif", {L"Microsoft Sans Serif", L"Tahoma"}},
    {L"MS Serif", {L"Times New Roman", L""}},
    {L"Courier", {L"Courier New", L""}},
    {L"System", {L"Microsoft Sans Serif", L"Tahoma"}},
    {L"Small Fonts", {L"Tahoma", L""}},
};

struct FaceQuery {
  bool found = false;
  bool trueType = false;
};

int CALLBACK noteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM data) {
  auto* query = reinterpret_cast<FaceQuery*>(data);
  query->found = true;
  if ((type & TRUETYPE_FONTTYPE) != 0) query->trueType = true;
  return 1;
}

FaceQuery queryFace(std::wstring_view face) {
  FaceQuery query;
  if (face.empty() || face.size() >= LF_FACESIZE) return query;
  LOGFONTW pattern{};
  pattern.lfCharSet = DEFAULT_CHARSET;
  face.copy(pattern.lfFaceName, face.size());
  HDC screen = ::GetDC(nullptr);
  ::EnumFontFamiliesExW(screen, &pattern, noteFace, reinterpret_cast<LPARAM>(&query), 0);
  ::ReleaseDC(nullptr, screen);
  return query;
}

}  // namespace

FontRequest fontSpecOf(const DialogComponent& component, int dpi, int designDpi) {
  FontRequest request;
  request.face = widen(component.text("Font.Name"));
  request.height = scaleLength(static_cast<int>(component.integer("Font.Height")), dpi, designDpi);
  const std::string style = component.text("Font.Style");
  request.bold = hasMember(style, "fsBold");
  request.italic = hasMember(style, "fsItalic");
  request.underline = hasMember(style, "fsUnderline");
  request.strikeOut = hasMember(style, "fsStrikeOut");
  request.charset = charsetOf(component.text("Font.Charset"));
  const std::string pitch = component.text("Font.Pitch");
  request.pitch = equalsIgnoringAsciiCase(pitch, "fpFixed")      ? FIXED_PITCH
                  : equalsIgnoringAsciiCase(pitch, "fpVariable") ? VARIABLE_PITCH
                                                                 : DEFAULT_PITCH;
  return request;
}

COLORREF colorValue(const DialogColor& color, COLORREF fallback) {
  switch (color.kind) {
    case DialogColor::Kind::kRgb:
      return static_cast<COLORREF>(color.rgb);
    case DialogColor::Kind::kSystem:
      return ::GetSysColor(color.systemIndex);
    default:
      return fallback;
  }
}

COLORREF colorProperty(const DialogComponent& component, std::string_view property,
                       COLORREF fallback) {
  const std::optional<std::string> text = component.readText(property);
  if (!text) return fallback;
  const std::optional<DialogColor> color = parseDialogColor(*text);
  return color ? colorValue(*color, fallback) : fallback;
}

bool isNoColor(const DialogComponent& component, std::string_view property) {
  const std::optional<std::string> text = component.readText(property);
  const std::optional<DialogColor> color = text ? parseDialogColor(*text) : std::nullopt;
  return color && color->kind == DialogColor::Kind::kNone;
}

ViewStyles::~ViewStyles() {
  for (auto& [request, font] : fonts_) ::DeleteObject(font);
  for (auto& [color, brush] : brushes_) ::DeleteObject(brush);
}

std::wstring ViewStyles::realFace(const std::wstring& face) {
  for (const auto& [asked, real] : faces_) {
    if (asked == face) return real;
  }
  std::wstring real = face;
  for (const FaceSubstitute& substitute : kSubstitutes) {
    if (::_wcsicmp(substitute.bitmapFace.data(), face.c_str()) != 0) continue;
    if (queryFace(face).trueType) break;
    for (std::wstring_view candidate : substitute.trueTypeFaces) {
      if (!candidate.empty() && queryFace(candidate).trueType) {
        real = candidate;
        break;
      }
    }
    break;
  }
  faces_.emplace_back(face, real);
  return real;
}

HFONT ViewStyles::font(const FontRequest& request) {
  for (const auto& [known, font] : fonts_) {
    if (known == request) return font;
  }
  LOGFONTW logFont{};
  logFont.lfHeight = request.height;
  logFont.lfWeight = request.bold ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = request.italic;
  logFont.lfUnderline = request.underline;
  logFont.lfStrikeOut = request.strikeOut;
  logFont.lfCharSet = request.charset;
  logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logFont.lfQuality = DEFAULT_QUALITY;
  logFont.lfPitchAndFamily = request.pitch;
  const std::wstring face = realFace(request.face);
  face.copy(logFont.lfFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
  HFONT font = ::CreateFontIndirectW(&logFont);
  fonts_.emplace_back(request, font);
  return font;
}

HBRUSH ViewStyles::brush(COLORREF color) {
  for (const auto& [known, brush] : brushes_) {
    if (known == color) return brush;
  }
  HBRUSH brush = ::CreateSolidBrush(color);
  brushes_.emplace_back(color, brush);
  return brush;
}

}  // namespace brennic::ui
