#include "ui/runtime/dialog_outcome.h"

#include "script/path_text.h"
#include "script/text_case.h"

namespace brennic::ui {

std::string DialogResultText(DialogResult result, std::string_view resultName) {
  switch (result) {
    case DialogResult::kNext:
      return "NEXT";
    case DialogResult::kBack:
      return "BACK";
    case DialogResult::kCancel:
      return "CANCEL";
    case DialogResult::kNotModal:
      return "NOTMODAL";
    case DialogResult::kNamedButton:
      return upperAscii(resultName);
    case DialogResult::kWaiting:
    case DialogResult::kInstallerFinished:
      break;
  }
  return {};
}

std::string ChosenTargetFolder(std::string_view target, std::string_view tail,
                               std::string_view chosen) {
  if (chosen.empty()) return {};
  const std::string_view start = target.empty() ? chosen : target;
  if (start.size() >= chosen.size() &&
      equalsIgnoringAsciiCase(start.substr(0, chosen.size()), chosen)) {
    return std::string(start);
  }
  return withTrailingBackslash(chosen) + std::string(tail);
}

}  // namespace brennic::ui
