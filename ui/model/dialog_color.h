// The colours of dialog definitions: a colour name of the GUI toolkit
// (clRed, clBtnFace), or an integer that holds either a red-green-blue value
// (0x00BBGGRR) or, with its high byte set, the index of a system colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brennic::ui {

struct DialogColor {
  enum class Kind : std::uint8_t {
    kRgb,      // `rgb` holds the colour, red in the low byte
    kSystem,   // `systemIndex` names a system colour (COLOR_BTNFACE ...)
    kNone,     // clNone: nothing is painted
    kDefault,  // clDefault: the control's own default
  };
  Kind kind = Kind::kRgb;
  std::uint32_t rgb = 0;
  int systemIndex = 0;

  static DialogColor fromRgb(std::uint32_t value) { return {Kind::kRgb, value & 0xFFFFFFu, 0}; }
  static DialogColor system(int index) { return {Kind::kSystem, 0, index}; }
  friend bool operator==(const DialogColor&, const DialogColor&) = default;
};

// Reads a colour property's text: a name (any letter case) or a decimal
// integer as the property text gives it. Nothing for anything else.
std::optional<DialogColor> parseDialogColor(std::string_view text);

// System colour indexes the view needs by name.
inline constexpr int kSystemColorWindow = 5;
inline constexpr int kSystemColorWindowText = 8;
inline constexpr int kSystemColorBtnFace = 15;
inline constexpr int kSystemColorBtnShadow = 16;
inline constexpr int kSystemColorBtnText = 18;
inline constexpr int kSystemColorBtnHighlight = 20;

}  // namespace brennic::ui
