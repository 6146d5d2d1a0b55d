// The pictures of glyph buttons: a stored glyph strip (up, disabled, down
// cells side by side, the bottom-left pixel's colour transparent), or the
// standard glyph of a button kind (bkOK, bkCancel ...), drawn by the view.
#pragma once

#include <optional>
#include <string_view>

#include "ui/model/dialog_form.h"
#include "ui/win32/view_picture_win32.h"

namespace brennic::ui {

struct ButtonGlyphs {
  Picture up;
  Picture disabled;
  Picture down;
  // The size the glyph is designed to show at, in design pixels.
  int width = 0;
  int height = 0;
};

// The glyphs of a TBitBtn or TSpeedButton: its Glyph.Data, else the glyph of
// its Kind; nothing for a button without one.
std::optional<ButtonGlyphs> buttonGlyphs(const DialogComponent& button);

// The caption a TBitBtn of that Kind has when none is stored.
std::optional<std::string_view> kindCaption(std::string_view kind);

}  // namespace brennic::ui
