// Fonts and colours of the dialog view. A component's Font.* properties
// become a font at the screen's dots per inch (the stored height is in
// pixels at the form's PixelsPerInch, so the point size is kept); faces that
// exist only as bitmap fonts are replaced by their TrueType counterparts so
// that text stays sharp at every scale. Colours resolve the toolkit's colour
// names and system colours. Fonts and brushes are made once per view and
// kept until it is destroyed.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/model/dialog_color.h"
#include "ui/model/dialog_form.h"

namespace brennic::ui {

struct FontRequest {
  std::wstring face;
  int height = 0;  // as LOGFONT's lfHeight: negative for the character height
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  BYTE charset = DEFAULT_CHARSET;
  BYTE pitch = DEFAULT_PITCH;
  friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// The font a component's Font.* describe, at `dpi` for a form designed at
// `designDpi`.
FontRequest fontSpecOf(const DialogComponent& component, int dpi, int designDpi);

// The colour, or `fallback` for clDefault and clNone.
COLORREF colorValue(const DialogColor& color, COLORREF fallback);
// A colour property of a component; `fallback` when it is missing or unreadable.
COLORREF colorProperty(const DialogComponent& component, std::string_view property,
                       COLORREF fallback);
// True when the property names clNone (nothing is painted).
bool isNoColor(const DialogComponent& component, std::string_view property);

class ViewStyles {
 public:
  ViewStyles() = default;
  ViewStyles(const ViewStyles&) = delete;
  ViewStyles& operator=(const ViewStyles&) = delete;
  ~ViewStyles();

  HFONT font(const FontRequest& request);
  HBRUSH brush(COLORREF color);

 private:
  std::wstring realFace(const std::wstring& face);

  std::vector<std::pair<FontRequest, HFONT>> fonts_;
  std::vector<std::pair<COLORREF, HBRUSH>> brushes_;
  std::vector<std::pair<std::wstring, std::wstring>> faces_;
};

}  // namespace brennic::ui
