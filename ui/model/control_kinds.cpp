#include "ui/model/control_kinds.h"

#include <array>

#include "script/text_case.h"

namespace brennic::ui {
namespace {

using T = PropertyType;

// Every control: position, size, state, hint and help.
constexpr PublishedProperty kControlGroup[] = {
    {"Left", T::kInteger, "0"},
    {"Top", T::kInteger, "0"},
    {"Width", T::kInteger, "0"},
    {"Height", T::kInteger, "0"},
    {"Align", T::kIdentifier, "alNone"},
    {"Anchors", T::kSet, "[akLeft,akTop]"},
    {"BiDiMode", T::kIdentifier, "bdLeftToRight"},
    {"Constraints.MaxHeight", T::kInteger, "0"},
    {"Constraints.MaxWidth", T::kInteger, "0"},
    {"Constraints.MinHeight", T::kInteger, "0"},
    {"Constraints.MinWidth", T::kInteger, "0"},
    {"Cursor", T::kIdentifier, "crDefault"},
    {"DragCursor", T::kIdentifier, "crDrag"},
    {"DragKind", T::kIdentifier, "dkDrag"},
    {"DragMode", T::kIdentifier, "dmManual"},
    {"Enabled", T::kBoolean, "True"},
    {"HelpContext", T::kInteger, "0"},
    {"HelpKeyword", T::kString, ""},
    {"HelpType", T::kIdentifier, "htContext"},
    {"Hint", T::kString, ""},
    {"ParentBiDiMode", T::kBoolean, "True"},
    {"ParentShowHint", T::kBoolean, "True"},
    {"PopupMenu", T::kReference, ""},
    {"ShowHint", T::kBoolean, "False"},
    {"Tag", T::kInteger, "0"},
    {"Visible", T::kBoolean, "True"},
};

// Controls with a window of their own.
constexpr PublishedProperty kWindowGroup[] = {
    {"TabOrder", T::kInteger, "-1"},
    {"TabStop", T::kBoolean, "False"},
    {"Ctl3D", T::kBoolean, "True"},
    {"ParentCtl3D", T::kBoolean, "True"},
    {"ImeMode", T::kIdentifier, "imDontCare"},
    {"ImeName", T::kString, ""},
};

// Colour and font, taken from the parent unless set.
constexpr PublishedProperty kFontGroup[] = {
    {"Color", T::kColor, "clBtnFace"},
    {"ParentColor", T::kBoolean, "True"},
    {"Font.Charset", T::kIdentifier, "DEFAULT_CHARSET"},
    {"Font.Color", T::kColor, "clWindowText"},
    {"Font.Height", T::kInteger, "-11"},
    {"Font.Name", T::kString, "MS Sans Serif"},
    {"Font.Pitch", T::kIdentifier, "fpDefault"},
    {"Font.Style", T::kSet, "[]"},
    {"ParentFont", T::kBoolean, "True"},
};

// The base form every dialog is loaded into: a dialog-bordered form of
// 462 x 181 client pixels, centred on the screen.
constexpr PublishedProperty kForm[] = {
    {"Caption", T::kString, ""},
    {"ClientWidth", T::kInteger, "462"},
    {"ClientHeight", T::kInteger, "181"},
    {"ParentColor", T::kBoolean, "False"},
    {"ParentFont", T::kBoolean, "False"},
    {"AlphaBlend", T::kBoolean, "False"},
    {"AlphaBlendValue", T::kInteger, "255"},
    {"AutoScroll", T::kBoolean, "True"},
    {"AutoSize", T::kBoolean, "False"},
    {"BorderIcons", T::kSet, "[biSystemMenu,biMinimize,biMaximize]"},
    {"BorderStyle", T::kIdentifier, "bsDialog"},
    {"BorderWidth", T::kInteger, "0"},
    {"DefaultMonitor", T::kIdentifier, "dmActiveForm"},
    {"FormStyle", T::kIdentifier, "fsNormal"},
    {"Icon.Data", T::kGraphic, ""},
    {"KeyPreview", T::kBoolean, "False"},
    {"OldCreateOrder", T::kBoolean, "False"},
    {"PixelsPerInch", T::kInteger, "96"},
    {"Position", T::kIdentifier, "poScreenCenter"},
    {"PrintScale", T::kIdentifier, "poProportional"},
    {"Scaled", T::kBoolean, "True"},
    {"TextHeight", T::kInteger, "13"},
    {"TransparentColor", T::kBoolean, "False"},
    {"TransparentColorValue", T::kColor, "clBlack"},
    {"Visible", T::kBoolean, "False"},
    {"WindowState", T::kIdentifier, "wsNormal"},
};

constexpr PublishedProperty kLabel[] = {
    {"Caption", T::kString, ""},           {"Alignment", T::kIdentifier, "taLeftJustify"},
    {"AutoSize", T::kBoolean, "True"},     {"FocusControl", T::kReference, ""},
    {"Layout", T::kIdentifier, "tlTop"},   {"ShowAccelChar", T::kBoolean, "True"},
    {"Transparent", T::kBoolean, "False"}, {"WordWrap", T::kBoolean, "False"},
};

// TEdit and TMaskEdit.
constexpr PublishedProperty kEdit[] = {
    {"Text", T::kString, ""},
    {"MaxLength", T::kInteger, "0"},
    {"ReadOnly", T::kBoolean, "False"},
    {"PasswordChar", T::kString, ""},
    {"CharCase", T::kIdentifier, "ecNormal"},
    {"AutoSelect", T::kBoolean, "True"},
    {"AutoSize", T::kBoolean, "True"},
    {"BorderStyle", T::kIdentifier, "bsSingle"},
    {"HideSelection", T::kBoolean, "True"},
    {"OEMConvert", T::kBoolean, "False"},
    {"Color", T::kColor, "clWindow"},
    {"ParentColor", T::kBoolean, "False"},
    {"TabStop", T::kBoolean, "True"},
    {"EditMask", T::kString, ""},
};

// TMemo and TRichEdit.
constexpr PublishedProperty kMemo[] = {
    {"Lines.Strings", T::kStrings, ""},     {"ScrollBars", T::kIdentifier, "ssNone"},
    {"ReadOnly", T::kBoolean, "False"},     {"MaxLength", T::kInteger, "0"},
    {"WordWrap", T::kBoolean, "True"},      {"Alignment", T::kIdentifier, "taLeftJustify"},
    {"WantReturns", T::kBoolean, "True"},   {"WantTabs", T::kBoolean, "False"},
    {"HideSelection", T::kBoolean, "True"}, {"HideScrollBars", T::kBoolean, "True"},
    {"PlainText", T::kBoolean, "False"},    {"BorderStyle", T::kIdentifier, "bsSingle"},
    {"OEMConvert", T::kBoolean, "False"},   {"Color", T::kColor, "clWindow"},
    {"ParentColor", T::kBoolean, "False"},  {"TabStop", T::kBoolean, "True"},
};

// TButton, TBitBtn and TRzBmpButton.
constexpr PublishedProperty kButton[] = {
    {"Caption", T::kString, ""},
    {"Cancel", T::kBoolean, "False"},
    {"Default", T::kBoolean, "False"},
    {"ModalResult", T::kInteger, "0"},
    {"WordWrap", T::kBoolean, "False"},
    {"TabStop", T::kBoolean, "True"},
    {"Kind", T::kIdentifier, "bkCustom"},
    {"Glyph.Data", T::kGraphic, ""},
    {"Layout", T::kIdentifier, "blGlyphLeft"},
    {"Margin", T::kInteger, "-1"},
    {"NumGlyphs", T::kInteger, "1"},
    {"Spacing", T::kInteger, "4"},
    {"Style", T::kIdentifier, "bsAutoDetect"},
    {"Bitmaps.Up.Data", T::kGraphic, ""},
    {"Bitmaps.Down.Data", T::kGraphic, ""},
    {"Bitmaps.Disabled.Data", T::kGraphic, ""},
    {"Bitmaps.Hot.Data", T::kGraphic, ""},
};

// TRzCheckBox and TRzRadioButton.
constexpr PublishedProperty kCheckBox[] = {
    {"Caption", T::kString, ""},
    {"Checked", T::kBoolean, "False"},
    {"State", T::kIdentifier, "cbUnchecked"},
    {"AllowGrayed", T::kBoolean, "False"},
    {"Alignment", T::kIdentifier, "taRightJustify"},
    {"ReadOnly", T::kBoolean, "False"},
    {"Transparent", T::kBoolean, "False"},
    {"WordWrap", T::kBoolean, "False"},
    {"TabStop", T::kBoolean, "True"},
};

// TListBox, TCheckListBox, TFileListBox and TDirectoryListBox.
constexpr PublishedProperty kListBox[] = {
    {"Items.Strings", T::kStrings, ""},       {"ItemIndex", T::kInteger, "-1"},
    {"MultiSelect", T::kBoolean, "False"},    {"ExtendedSelect", T::kBoolean, "True"},
    {"Sorted", T::kBoolean, "False"},         {"Columns", T::kInteger, "0"},
    {"IntegralHeight", T::kBoolean, "False"}, {"ItemHeight", T::kInteger, "13"},
    {"Style", T::kIdentifier, "lbStandard"},  {"BorderStyle", T::kIdentifier, "bsSingle"},
    {"AllowGrayed", T::kBoolean, "False"},    {"Flat", T::kBoolean, "True"},
    {"Color", T::kColor, "clWindow"},         {"ParentColor", T::kBoolean, "False"},
    {"TabStop", T::kBoolean, "True"},
};

// TComboBox, TDriveComboBox and TFilterComboBox.
constexpr PublishedProperty kComboBox[] = {
    {"Items.Strings", T::kStrings, ""},      {"Text", T::kString, ""},
    {"Style", T::kIdentifier, "csDropDown"}, {"ItemIndex", T::kInteger, "-1"},
    {"DropDownCount", T::kInteger, "8"},     {"Sorted", T::kBoolean, "False"},
    {"MaxLength", T::kInteger, "0"},         {"CharCase", T::kIdentifier, "ecNormal"},
    {"ItemHeight", T::kInteger, "13"},       {"AutoComplete", T::kBoolean, "True"},
    {"AutoDropDown", T::kBoolean, "False"},  {"Color", T::kColor, "clWindow"},
    {"ParentColor", T::kBoolean, "False"},   {"TabStop", T::kBoolean, "True"},
};

constexpr PublishedProperty kCaptionOnly[] = {
    {"Caption", T::kString, ""},
};

// TPanel and TFlashFrame, which derives from it.
constexpr PublishedProperty kPanel[] = {
    {"Caption", T::kString, ""},
    {"Alignment", T::kIdentifier, "taCenter"},
    {"BevelInner", T::kIdentifier, "bvNone"},
    {"BevelOuter", T::kIdentifier, "bvRaised"},
    {"BevelWidth", T::kInteger, "1"},
    {"BorderStyle", T::kIdentifier, "bsNone"},
    {"BorderWidth", T::kInteger, "0"},
    {"FullRepaint", T::kBoolean, "True"},
    {"Locked", T::kBoolean, "False"},
    {"ParentColor", T::kBoolean, "False"},
};

constexpr PublishedProperty kFlashFrame[] = {
    {"Caption", T::kString, ""},
    {"AutoSize", T::kBoolean, "False"},
    {"AutoRegisterFlash", T::kBoolean, "True"},
    {"AutoScale", T::kBoolean, "True"},
    {"Loop", T::kBoolean, "False"},
    {"BevelInner", T::kIdentifier, "bvNone"},
    {"BevelOuter", T::kIdentifier, "bvNone"},
    {"BorderStyle", T::kIdentifier, "bsNone"},
    {"ParentColor", T::kBoolean, "False"},
};

constexpr PublishedProperty kSpeedButton[] = {
    {"Caption", T::kString, ""},
    {"AllowAllUp", T::kBoolean, "False"},
    {"Down", T::kBoolean, "False"},
    {"Flat", T::kBoolean, "False"},
    {"GroupIndex", T::kInteger, "0"},
    {"Glyph.Data", T::kGraphic, ""},
    {"Layout", T::kIdentifier, "blGlyphLeft"},
    {"Margin", T::kInteger, "-1"},
    {"NumGlyphs", T::kInteger, "1"},
    {"Spacing", T::kInteger, "4"},
    {"Transparent", T::kBoolean, "True"},
};

// TImage and TRzFormShape.
constexpr PublishedProperty kImage[] = {
    {"Picture.Data", T::kGraphic, ""},      {"AutoSize", T::kBoolean, "False"},
    {"Center", T::kBoolean, "False"},       {"IncrementalDisplay", T::kBoolean, "False"},
    {"Proportional", T::kBoolean, "False"}, {"Stretch", T::kBoolean, "False"},
    {"Transparent", T::kBoolean, "False"},
};

constexpr PublishedProperty kShape[] = {
    {"Shape", T::kIdentifier, "stRectangle"},
    {"Brush.Color", T::kColor, "clWhite"},
    {"Brush.Style", T::kIdentifier, "bsSolid"},
    {"Pen.Color", T::kColor, "clBlack"},
    {"Pen.Mode", T::kIdentifier, "pmCopy"},
    {"Pen.Style", T::kIdentifier, "psSolid"},
    {"Pen.Width", T::kInteger, "1"},
};

constexpr PublishedProperty kBevel[] = {
    {"Shape", T::kIdentifier, "bsBox"},
    {"Style", T::kIdentifier, "bsLowered"},
};

constexpr PublishedProperty kStaticText[] = {
    {"Caption", T::kString, ""},          {"Alignment", T::kIdentifier, "taLeftJustify"},
    {"AutoSize", T::kBoolean, "True"},    {"BorderStyle", T::kIdentifier, "sbsNone"},
    {"FocusControl", T::kReference, ""},  {"ShowAccelChar", T::kBoolean, "True"},
    {"Transparent", T::kBoolean, "True"},
};

constexpr PublishedProperty kGauge[] = {
    {"MinValue", T::kInteger, "0"},      {"MaxValue", T::kInteger, "100"},
    {"Progress", T::kInteger, "0"},      {"Kind", T::kIdentifier, "gkHorizontalBar"},
    {"ShowText", T::kBoolean, "True"},   {"ForeColor", T::kColor, "clBlack"},
    {"BackColor", T::kColor, "clWhite"}, {"BorderStyle", T::kIdentifier, "bsSingle"},
};

constexpr PublishedProperty kPageControl[] = {
    {"ActivePage", T::kReference, ""},
    {"HotTrack", T::kBoolean, "False"},
    {"Images", T::kReference, ""},
    {"MultiLine", T::kBoolean, "False"},
    {"RaggedRight", T::kBoolean, "False"},
    {"ScrollOpposite", T::kBoolean, "False"},
    {"Style", T::kIdentifier, "tsTabs"},
    {"TabHeight", T::kInteger, "0"},
    {"TabPosition", T::kIdentifier, "tpTop"},
    {"TabWidth", T::kInteger, "0"},
    {"TabStop", T::kBoolean, "True"},
};

constexpr PublishedProperty kTabSheet[] = {
    {"Caption", T::kString, ""},         {"Highlighted", T::kBoolean, "False"},
    {"ImageIndex", T::kInteger, "0"},    {"PageIndex", T::kInteger, "-1"},
    {"TabVisible", T::kBoolean, "True"},
};

constexpr PublishedProperty kTrackBar[] = {
    {"Min", T::kInteger, "0"},
    {"Max", T::kInteger, "10"},
    {"Position", T::kInteger, "0"},
    {"Frequency", T::kInteger, "1"},
    {"LineSize", T::kInteger, "1"},
    {"PageSize", T::kInteger, "2"},
    {"Orientation", T::kIdentifier, "trHorizontal"},
    {"SelEnd", T::kInteger, "0"},
    {"SelStart", T::kInteger, "0"},
    {"SliderVisible", T::kBoolean, "True"},
    {"ThumbLength", T::kInteger, "20"},
    {"TickMarks", T::kIdentifier, "tmBottomRight"},
    {"TickStyle", T::kIdentifier, "tsAuto"},
    {"TabStop", T::kBoolean, "True"},
};

constexpr PublishedProperty kProgressBar[] = {
    {"Min", T::kInteger, "0"},        {"Max", T::kInteger, "100"},
    {"Position", T::kInteger, "0"},   {"Step", T::kInteger, "10"},
    {"Smooth", T::kBoolean, "False"}, {"Orientation", T::kIdentifier, "pbHorizontal"},
};

constexpr PublishedProperty kUpDown[] = {
    {"Associate", T::kReference, ""},
    {"AlignButton", T::kIdentifier, "udRight"},
    {"ArrowKeys", T::kBoolean, "True"},
    {"Increment", T::kInteger, "1"},
    {"Min", T::kInteger, "0"},
    {"Max", T::kInteger, "100"},
    {"Orientation", T::kIdentifier, "udVertical"},
    {"Position", T::kInteger, "0"},
    {"Thousands", T::kBoolean, "True"},
    {"Wrap", T::kBoolean, "False"},
};

constexpr PublishedProperty kAnimate[] = {
    {"Active", T::kBoolean, "False"},     {"AutoSize", T::kBoolean, "True"},
    {"Center", T::kBoolean, "True"},      {"CommonAVI", T::kIdentifier, "aviNone"},
    {"FileName", T::kString, ""},         {"Open", T::kBoolean, "False"},
    {"Repetitions", T::kInteger, "0"},    {"StartFrame", T::kInteger, "1"},
    {"StopFrame", T::kInteger, "0"},      {"Timers", T::kBoolean, "False"},
    {"Transparent", T::kBoolean, "True"},
};

constexpr PublishedProperty kTreeView[] = {
    {"Items.Data", T::kBinary, ""},
    {"AutoExpand", T::kBoolean, "False"},
    {"BorderStyle", T::kIdentifier, "bsSingle"},
    {"ChangeDelay", T::kInteger, "0"},
    {"HideSelection", T::kBoolean, "True"},
    {"HotTrack", T::kBoolean, "False"},
    {"Images", T::kReference, ""},
    {"Indent", T::kInteger, "19"},
    {"ReadOnly", T::kBoolean, "False"},
    {"RowSelect", T::kBoolean, "False"},
    {"ShowButtons", T::kBoolean, "True"},
    {"ShowLines", T::kBoolean, "True"},
    {"ShowRoot", T::kBoolean, "True"},
    {"SortType", T::kIdentifier, "stNone"},
    {"StateImages", T::kReference, ""},
    {"ToolTips", T::kBoolean, "True"},
    {"Color", T::kColor, "clWindow"},
    {"ParentColor", T::kBoolean, "False"},
    {"TabStop", T::kBoolean, "True"},
};

// The engine's own page viewer: what a stored THTMLViewer sets.
constexpr PublishedProperty kHtmlViewer[] = {
    {"BorderStyle", T::kIdentifier, "htFocused"},
    {"DefBackground", T::kColor, "clBtnFace"},
    {"DefFontColor", T::kColor, "clBtnText"},
    {"DefFontName", T::kString, "Times New Roman"},
    {"DefFontSize", T::kInteger, "12"},
    {"MarginHeight", T::kInteger, "5"},
    {"MarginWidth", T::kInteger, "10"},
    {"ScrollBars", T::kIdentifier, "ssBoth"},
    {"TabStop", T::kBoolean, "True"},
};

constexpr PublishedProperty kFileListBox[] = {
    {"FileEdit", T::kReference, ""},       {"FileType", T::kSet, "[ftNormal]"},
    {"Mask", T::kString, "*.*"},           {"MultiSelect", T::kBoolean, "False"},
    {"ShowGlyphs", T::kBoolean, "False"},  {"IntegralHeight", T::kBoolean, "True"},
    {"ItemHeight", T::kInteger, "16"},     {"Color", T::kColor, "clWindow"},
    {"ParentColor", T::kBoolean, "False"}, {"TabStop", T::kBoolean, "True"},
};

constexpr PublishedProperty kDirectoryListBox[] = {
    {"DirLabel", T::kReference, ""},         {"FileList", T::kReference, ""},
    {"IntegralHeight", T::kBoolean, "True"}, {"ItemHeight", T::kInteger, "16"},
    {"Color", T::kColor, "clWindow"},        {"ParentColor", T::kBoolean, "False"},
    {"TabStop", T::kBoolean, "True"},
};

constexpr PublishedProperty kDriveComboBox[] = {
    {"DirList", T::kReference, ""},   {"TextCase", T::kIdentifier, "tcLowerCase"},
    {"Color", T::kColor, "clWindow"}, {"ParentColor", T::kBoolean, "False"},
    {"TabStop", T::kBoolean, "True"},
};

constexpr PublishedProperty kFilterComboBox[] = {
    {"FileList", T::kReference, ""},  {"Filter", T::kString, "All files (*.*)|*.*"},
    {"Color", T::kColor, "clWindow"}, {"ParentColor", T::kBoolean, "False"},
    {"TabStop", T::kBoolean, "True"},
};

// The shell folder controls: the engine's own, showing folders as the
// system's shell does.
constexpr PublishedProperty kShellControl[] = {
    {"Color", T::kColor, "clWindow"},
    {"ParentColor", T::kBoolean, "False"},
    {"TabStop", T::kBoolean, "True"},
};

constexpr PublishedProperty kVistaGlass[] = {
    {"Enabled", T::kBoolean, "True"},
    {"Left", T::kInteger, "0"},
    {"Top", T::kInteger, "0"},
    {"Tag", T::kInteger, "0"},
};

constexpr PublishedProperty kDesigner[] = {
    {"Left", T::kInteger, "0"},
    {"Top", T::kInteger, "0"},
    {"Tag", T::kInteger, "0"},
};

using K = ControlKind;
using X = TextProperty;

constexpr std::string_view kItems = "Items.Strings";
constexpr std::string_view kLines = "Lines.Strings";

// kind, class, visual, windowed, container, bound, text, items, own, control, window, font
constexpr std::array<ControlKindInfo, kControlClassCount + 2> kKinds = {{
    {K::kForm, "", true, true, true, true, X::kCaption, "", kForm, true, false, true},
    {K::kLabel, "TLabel", true, false, false, true, X::kCaption, "", kLabel, true, false, true},
    {K::kEdit, "TEdit", true, true, false, true, X::kText, "", kEdit, true, true, true},
    {K::kMemo, "TMemo", true, true, false, true, X::kNone, kLines, kMemo, true, true, true},
    {K::kButton, "TButton", true, true, false, true, X::kCaption, "", kButton, true, true, true},
    {K::kRzCheckBox, "TRzCheckBox", true, true, false, true, X::kCaption, "", kCheckBox, true, true,
     true},
    {K::kRzRadioButton, "TRzRadioButton", true, true, false, true, X::kCaption, "", kCheckBox, true,
     true, true},
    {K::kListBox, "TListBox", true, true, false, true, X::kNone, kItems, kListBox, true, true,
     true},
    {K::kComboBox, "TComboBox", true, true, false, true, X::kText, kItems, kComboBox, true, true,
     true},
    {K::kGroupBox, "TGroupBox", true, true, true, true, X::kCaption, "", kCaptionOnly, true, true,
     true},
    {K::kPanel, "TPanel", true, true, true, true, X::kCaption, "", kPanel, true, true, true},
    {K::kBitBtn, "TBitBtn", true, true, false, true, X::kCaption, "", kButton, true, true, true},
    {K::kSpeedButton, "TSpeedButton", true, false, false, true, X::kCaption, "", kSpeedButton, true,
     false, true},
    {K::kMaskEdit, "TMaskEdit", true, true, false, true, X::kText, "", kEdit, true, true, true},
    {K::kImage, "TImage", true, false, false, true, X::kNone, "", kImage, true, false, false},
    {K::kShape, "TShape", true, false, false, true, X::kNone, "", kShape, true, false, false},
    {K::kBevel, "TBevel", true, false, false, false, X::kNone, "", kBevel, true, false, false},
    {K::kStaticText, "TStaticText", true, true, false, true, X::kCaption, "", kStaticText, true,
     true, true},
    {K::kGauge, "TGauge", true, false, false, true, X::kNone, "", kGauge, true, false, true},
    {K::kPageControl, "TPageControl", true, true, true, false, X::kNone, "", kPageControl, true,
     true, true},
    {K::kTabSheet, "TTabSheet", true, true, true, true, X::kCaption, "", kTabSheet, true, true,
     true},
    {K::kRichEdit, "TRichEdit", true, true, false, true, X::kNone, kLines, kMemo, true, true, true},
    {K::kTrackBar, "TTrackBar", true, true, false, true, X::kNone, "", kTrackBar, true, true,
     false},
    {K::kProgressBar, "TProgressBar", true, true, false, true, X::kNone, "", kProgressBar, true,
     true, false},
    {K::kUpDown, "TUpDown", true, true, false, false, X::kNone, "", kUpDown, true, true, false},
    {K::kAnimate, "TAnimate", true, true, false, true, X::kNone, "", kAnimate, true, true, true},
    {K::kCheckListBox, "TCheckListBox", true, true, false, true, X::kNone, kItems, kListBox, true,
     true, true},
    {K::kTreeView, "TTreeView", true, true, false, true, X::kNone, "", kTreeView, true, true, true},
    {K::kHtmlViewer, "THTMLViewer", true, true, false, true, X::kNone, "", kHtmlViewer, true, true,
     false},
    {K::kFileListBox, "TFileListBox", true, true, false, true, X::kNone, "", kFileListBox, true,
     true, true},
    {K::kDirectoryListBox, "TDirectoryListBox", true, true, false, true, X::kNone, "",
     kDirectoryListBox, true, true, true},
    {K::kDriveComboBox, "TDriveComboBox", true, true, false, true, X::kNone, "", kDriveComboBox,
     true, true, true},
    {K::kFilterComboBox, "TFilterComboBox", true, true, false, false, X::kNone, "", kFilterComboBox,
     true, true, true},
    {K::kPtShellTree, "TPTShellTree", true, true, false, true, X::kNone, "", kShellControl, true,
     true, true},
    {K::kPtShellList, "TPTShellList", true, true, false, true, X::kNone, "", kShellControl, true,
     true, true},
    {K::kPtShellCombo, "TPTShellCombo", true, true, false, true, X::kNone, "", kShellControl, true,
     true, true},
    {K::kFlashFrame, "TFlashFrame", true, true, true, true, X::kNone, "", kFlashFrame, true, true,
     true},
    {K::kRzFormShape, "TRzFormShape", true, false, false, false, X::kNone, "", kImage, true, false,
     false},
    {K::kRzBmpButton, "TRzBmpButton", true, true, false, true, X::kCaption, "", kButton, true, true,
     true},
    // Turns the form's frame into glass; it has no window of its own.
    {K::kVistaGlass, "TVistaGlass", false, false, false, false, X::kNone, "", kVistaGlass, false,
     false, false},
    {K::kDesignerComponent, "", false, false, false, false, X::kNone, "", kDesigner, false, false,
     false},
}};

// The designer kit's classes; the kit's component named cmpFormDesigner is
// recognised by its name instead (dialog_form.cpp).
constexpr std::string_view kDesignerClasses[] = {"TRFDesigner", "TShellResources"};

const PublishedProperty* findIn(std::span<const PublishedProperty> properties,
                                std::string_view name) {
  for (const PublishedProperty& property : properties) {
    if (equalsIgnoringAsciiCase(property.name, name)) return &property;
  }
  return nullptr;
}

}  // namespace

const ControlKindInfo& controlKindInfo(ControlKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

std::optional<ControlKind> controlKindOfClass(std::string_view className) {
  for (const ControlKindInfo& info : controlClassKinds()) {
    if (equalsIgnoringAsciiCase(info.className, className)) return info.kind;
  }
  for (std::string_view designer : kDesignerClasses) {
    if (equalsIgnoringAsciiCase(designer, className)) return ControlKind::kDesignerComponent;
  }
  return std::nullopt;
}

std::span<const ControlKindInfo> controlClassKinds() {
  return std::span<const ControlKindInfo>(kKinds).subspan(1, kControlClassCount);
}

const PublishedProperty* findPublishedProperty(ControlKind kind, std::string_view propertyName) {
  const ControlKindInfo& info = controlKindInfo(kind);
  if (const PublishedProperty* own = findIn(info.ownProperties, propertyName)) return own;
  if (info.controlGroup) {
    if (const PublishedProperty* property = findIn(kControlGroup, propertyName)) return property;
  }
  if (info.windowGroup) {
    if (const PublishedProperty* property = findIn(kWindowGroup, propertyName)) return property;
  }
  if (info.fontGroup) {
    if (const PublishedProperty* property = findIn(kFontGroup, propertyName)) return property;
  }
  return nullptr;
}

}  // namespace brennic::ui
