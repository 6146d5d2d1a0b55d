// What the edit kinds share: read-only state, the length limit, the
// selection, the vertical scroll state and the watch on scrolling (the
// runtime watches a read-only memo or rich edit to learn when its reader has
// scrolled to the end), and the dialog keys a multi-line text keeps or
// leaves to the dialog (Tab, Enter, Escape).
#pragma once

#include "ui/win32/view_control_win32.h"

namespace brennic::ui {

class EditBase : public ViewControl,
                 public TextControl,
                 public EditableControl,
                 public ScrollingTextControl {
 public:
  using ViewControl::ViewControl;

  bool readOnly() const override;
  void setReadOnly(bool readOnly) override;
  std::int64_t maxLength() const override { return maxLength_; }
  void setMaxLength(std::int64_t length) override;
  int selectionLength() const override;

  bool hasVerticalScrollBar() const override;
  VerticalScroll verticalScroll() const override;
  void watchScrolling(bool watch) override { watching_ = watch; }

  void command(WORD code, HWND from) override;
  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // Window styles from BorderStyle, Ctl3D, ReadOnly, HideSelection and, for
  // multi-line texts, ScrollBars, WordWrap, WantReturns and Alignment.
  DWORD editStyle(bool multiLine) const;
  DWORD editExtendedStyle() const;
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool multiLine) { multiLine_ = multiLine; }

 private:
  std::int64_t maxLength_ = 0;
  bool watching_ = false;
  bool multiLine_ = false;
};

}  // namespace brennic::ui
