// The control kinds a dialog definition may use: the 39 control classes, the
// form itself and the form designer kit's own components. Each kind names
// its published properties with the types and defaults the toolkit gives
// them, in the units the stored files use (pixels at the form's
// PixelsPerInch, font heights as negative pixel heights). A stored file
// omits a property at its default, so the defaults answer for it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace brennic::ui {

enum class ControlKind : std::uint8_t {
  kForm,  // the root of every definition, whatever its class name
  kLabel,
  kEdit,
  kMemo,
  kButton,
  kRzCheckBox,
  kRzRadioButton,
  kListBox,
  kComboBox,
  kGroupBox,
  kPanel,
  kBitBtn,
  kSpeedButton,
  kMaskEdit,
  kImage,
  kShape,
  kBevel,
  kStaticText,
  kGauge,
  kPageControl,
  kTabSheet,
  kRichEdit,
  kTrackBar,
  kProgressBar,
  kUpDown,
  kAnimate,
  kCheckListBox,
  kTreeView,
  kHtmlViewer,
  kFileListBox,
  kDirectoryListBox,
  kDriveComboBox,
  kFilterComboBox,
  kPtShellTree,
  kPtShellList,
  kPtShellCombo,
  kFlashFrame,
  kRzFormShape,
  kRzBmpButton,
  kVistaGlass,
  // The form designer kit's loader, its shell resources and the component
  // named "cmpFormDesigner": tolerated in a definition, never shown or bound.
  kDesignerComponent,
};

inline constexpr std::size_t kControlClassCount = 39;

enum class PropertyType : std::uint8_t {
  kInteger,
  kBoolean,
  kString,      // one text (Caption, Text, Hint, Font.Name, PasswordChar ...)
  kIdentifier,  // an enumeration member (alClient, taCenter, bsDialog ...)
  kColor,       // a colour name (clBtnFace) or an integer
  kSet,         // "[akLeft,akTop]"
  kStrings,     // a string list (Items.Strings, Lines.Strings)
  kReference,   // another component's name, or nothing
  kFloat,
  kGraphic,  // a picture blob (see dialog_graphics.h); not writable as text
  kBinary,   // other binary data (a tree view's nodes); not writable as text
};

struct PublishedProperty {
  std::string_view name;
  PropertyType type;
  std::string_view defaultText;  // as the property reads when not stored
};

// Which property carries a control's text for the text refresh.
enum class TextProperty : std::uint8_t { kNone, kCaption, kText };

struct ControlKindInfo {
  ControlKind kind;
  std::string_view className;  // empty for the form and the designer components
  bool visual;                 // takes a place on the form (false: a component without a window)
  bool windowed;               // has a window of its own: a tab order, the focus, children
  bool container;              // may hold child controls
  bool bound;                  // bound by the refresh; false: shown as designed, never bound
  TextProperty textProperty;
  std::string_view itemsProperty;  // the string list of list kinds, else empty
  // The kind's own properties, searched before the shared groups below.
  std::span<const PublishedProperty> ownProperties;
  bool controlGroup;  // position, size, Enabled, Visible, Hint, Tag ...
  bool windowGroup;   // TabOrder, TabStop ...
  bool fontGroup;     // Color, Font.*, ParentFont ...
};

// The name of the designer component that is never bound, whatever its class.
inline constexpr std::string_view kFormDesignerComponentName = "cmpFormDesigner";

const ControlKindInfo& controlKindInfo(ControlKind kind);

// The kind of a component class among the 39 control classes and the
// designer kit's classes (compared case-insensitively); nothing for any
// other class.
std::optional<ControlKind> controlKindOfClass(std::string_view className);

// The 39 control classes' kinds, in the order listed above.
std::span<const ControlKindInfo> controlClassKinds();

// A published property of the kind (case-insensitive), or nullptr.
const PublishedProperty* findPublishedProperty(ControlKind kind, std::string_view propertyName);

}  // namespace brennic::ui
