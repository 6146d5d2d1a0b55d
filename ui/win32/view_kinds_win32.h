// The makers of the controls of each kind, one per source file, joined by
// makeViewControl().
#pragma once

#include <cstddef>
#include <memory>

#include "ui/win32/view_control_win32.h"

namespace brennic::ui {

// The control of a component (nullptr for components without a window:
// the glass frame and the designer's components).
std::unique_ptr<ViewControl> makeViewControl(ViewContext& view, std::size_t index);

// TLabel, TStaticText.
std::unique_ptr<ViewControl> makeTextLabel(ViewContext& view, std::size_t index);
// TButton, TBitBtn, TSpeedButton, TRzBmpButton.
std::unique_ptr<ViewControl> makePushButton(ViewContext& view, std::size_t index);
// TRzCheckBox, TRzRadioButton.
std::unique_ptr<ViewControl> makeCheckButton(ViewContext& view, std::size_t index);
// TEdit, TMaskEdit, TMemo.
std::unique_ptr<ViewControl> makeEdit(ViewContext& view, std::size_t index);
std::unique_ptr<ViewControl> makeRichEdit(ViewContext& view, std::size_t index);
// TListBox, TCheckListBox.
std::unique_ptr<ViewControl> makeListBox(ViewContext& view, std::size_t index);
// TComboBox, TFilterComboBox.
std::unique_ptr<ViewControl> makeComboBox(ViewContext& view, std::size_t index);
// TPanel, TGroupBox, TTabSheet, TFlashFrame.
std::unique_ptr<ViewControl> makeContainer(ViewContext& view, std::size_t index);
std::unique_ptr<ViewControl> makePageControl(ViewContext& view, std::size_t index);
// TTrackBar, TProgressBar, TUpDown, TAnimate.
std::unique_ptr<ViewControl> makeCommonControl(ViewContext& view, std::size_t index);
// TImage, TShape, TBevel, TGauge, TRzFormShape.
std::unique_ptr<ViewControl> makeDrawnControl(ViewContext& view, std::size_t index);
std::unique_ptr<ViewControl> makeTreeView(ViewContext& view, std::size_t index);
// TFileListBox, TDirectoryListBox, TDriveComboBox.
std::unique_ptr<ViewControl> makeFileSystemControl(ViewContext& view, std::size_t index);
// TPTShellTree, TPTShellList, TPTShellCombo.
std::unique_ptr<ViewControl> makeShellControl(ViewContext& view, std::size_t index);
std::unique_ptr<ViewControl> makePageViewer(ViewContext& view, std::size_t index);

}  // namespace brennic::ui
