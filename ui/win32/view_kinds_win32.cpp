#include "ui/win32/view_kinds_win32.h"

namespace brennic::ui {

std::unique_ptr<ViewControl> makeViewControl(ViewContext& view, std::size_t index) {
  switch (view.model().components()[index].kind()) {
    case ControlKind::kLabel:
    case ControlKind::kStaticText:
      return makeTextLabel(view, index);
    case ControlKind::kButton:
    case ControlKind::kBitBtn:
    case ControlKind::kSpeedButton:
    case ControlKind::kRzBmpButton:
      return makePushButton(view, index);
    case ControlKind::kRzCheckBox:
    case ControlKind::kRzRadioButton:
      return makeCheckButton(view, index);
    case ControlKind::kEdit:
    case ControlKind::kMaskEdit:
    case ControlKind::kMemo:
      return makeEdit(view, index);
    case ControlKind::kRichEdit:
      return makeRichEdit(view, index);
    case ControlKind::kListBox:
    case ControlKind::kCheckListBox:
      return makeListBox(view, index);
    case ControlKind::kComboBox:
    case ControlKind::kFilterComboBox:
      return makeComboBox(view, index);
    case ControlKind::kPanel:
    case ControlKind::kGroupBox:
    case ControlKind::kTabSheet:
    case ControlKind::kFlashFrame:
      return makeContainer(view, index);
    case ControlKind::kPageControl:
      return makePageControl(view, index);
    case ControlKind::kTrackBar:
    case ControlKind::kProgressBar:
    case ControlKind::kUpDown:
    case ControlKind::kAnimate:
      return makeCommonControl(view, index);
    case ControlKind::kImage:
    case ControlKind::kShape:
    case ControlKind::kBevel:
    case ControlKind::kGauge:
    case ControlKind::kRzFormShape:
      return makeDrawnControl(view, index);
    case ControlKind::kTreeView:
      return makeTreeView(view, index);
    case ControlKind::kFileListBox:
    case ControlKind::kDirectoryListBox:
    case ControlKind::kDriveComboBox:
      return makeFileSystemControl(view, index);
    case ControlKind::kPtShellTree:
    case ControlKind::kPtShellList:
    case ControlKind::kPtShellCombo:
      return makeShellControl(view, index);
    case ControlKind::kHtmlViewer:
      return makePageViewer(view, index);
    case ControlKind::kForm:
    case ControlKind::kVistaGlass:
    case ControlKind::kDesignerComponent:
      break;
  }
  return nullptr;
}

}  // namespace brennic::ui
