// TRzCheckBox and TRzRadioButton: the system's check boxes and radio
// buttons. The radio buttons of one parent exclude each other wherever they
// stand in the tab order, as the toolkit's do.
#include "script/text_case.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

class CheckButton final : public ViewControl, public TextControl, public CheckControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    const bool radio = kind() == ControlKind::kRzRadioButton;
    DWORD style = commonStyle();
    if (radio) {
      style |= BS_AUTORADIOBUTTON;
    } else if (c.flag("ReadOnly")) {
      style |= c.flag("AllowGrayed") ? BS_3STATE : BS_CHECKBOX;
    } else {
      style |= c.flag("AllowGrayed") ? BS_AUTO3STATE : BS_AUTOCHECKBOX;
    }
    if (equalsIgnoringAsciiCase(c.text("Alignment"), "taLeftJustify")) style |= BS_LEFTTEXT;
    if (c.flag("WordWrap")) style |= BS_MULTILINE;
    attach(createWindow(parent, L"Button", c.text("Caption"), style), false);
    CheckState state = CheckState::kUnchecked;
    const std::string stored = c.text("State");
    if (radio ? c.flag("Checked") : equalsIgnoringAsciiCase(stored, "cbChecked")) {
      state = CheckState::kChecked;
    } else if (!radio && equalsIgnoringAsciiCase(stored, "cbGrayed")) {
      state = CheckState::kGrayed;
    }
    setCheckState(state);
  }

  bool transparent() const override { return component().flag("Transparent"); }

  std::string text() const override { return windowText(window()); }
  void setText(std::string_view text) override {
    QuietChange quiet(view_);
    setWindowText(window(), text);
    repaint();
  }

  CheckState checkState() const override {
    switch (::SendMessageW(window(), BM_GETCHECK, 0, 0)) {
      case BST_CHECKED:
        return CheckState::kChecked;
      case BST_INDETERMINATE:
        return CheckState::kGrayed;
      default:
        return CheckState::kUnchecked;
    }
  }

  void setCheckState(CheckState state) override {
    QuietChange quiet(view_);
    const WPARAM check = state == CheckState::kChecked  ? BST_CHECKED
                         : state == CheckState::kGrayed ? BST_INDETERMINATE
                                                        : BST_UNCHECKED;
    ::SendMessageW(window(), BM_SETCHECK, check, 0);
    if (state == CheckState::kChecked) releaseOtherRadios();
  }

  void command(WORD code, HWND from) override {
    (void)from;
    if (code != BN_CLICKED) return;
    if (checkState() == CheckState::kChecked) releaseOtherRadios();
    view_.report({name(), kind(), ControlEventKind::kClick});
  }

 private:
  void releaseOtherRadios() {
    if (kind() != ControlKind::kRzRadioButton) return;
    const std::vector<DialogComponent>& components = view_.model().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (i == index() || components[i].kind() != ControlKind::kRzRadioButton ||
          components[i].parent() != component().parent()) {
        continue;
      }
      if (ViewControl* other = view_.controlAt(i)) {
        ::SendMessageW(other->window(), BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
  }
};

}  // namespace

std::unique_ptr<ViewControl> makeCheckButton(ViewContext& view, std::size_t index) {
  return std::make_unique<CheckButton>(view, index);
}

}  // namespace brennic::ui
