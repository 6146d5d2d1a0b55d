// The decisions of the binding pass that need no window: what a control is
// to show, given its designed text, its binding variable and its role
// number. The view applies them to live controls; the folder and file
// checks are injected so the decisions stay testable.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/control_kinds.h"

namespace brennic {
class TVariableManager;
}

namespace brennic::ui {

// Answers whether a folder (or file) of that path exists.
using PathExists = std::function<bool(const std::string& path)>;

// Role numbers (a control's Tag) that several kinds share.
inline constexpr std::int64_t kRoleMain = 1;  // the kind's first role
inline constexpr std::int64_t kRoleLiveBinding = 100;

// --- Folders ---------------------------------------------------------------

// The folder above `folder` with a trailing backslash ("C:\A\B\" and
// "C:\A\B" give "C:\A\"; "C:\" gives itself).
std::string ParentFolder(std::string_view folder);
// The folder part of a path: up to and including its last "\" or ":".
std::string FolderPart(std::string_view path);

// TARGETDIR with doubled backslashes collapsed, replaced by its parent while
// it does not exist, until the parent is the folder itself (which is then
// returned whether or not it exists).
std::string DeepestExistingFolder(std::string_view targetDir, const PathExists& folderExists);

// The part of the target folder below its deepest existing folder: the
// target without that folder (with a trailing backslash) at its start, or
// empty when it does not start with it (compared without letter case).
std::string TargetTail(std::string_view targetFolder, std::string_view deepestFolder);

// --- Binding variables -------------------------------------------------------

// The variable a hint names: the hint itself, or the name between its dollar
// signs when it is one reference ("$TARGETDIR$").
std::string BindingVariableName(std::string_view hint);
// The value of the binding variable; nothing for an empty hint or a variable
// that does not exist (an undefined one leaves the control as designed).
std::optional<std::string> BindingValue(const TVariableManager& variables, std::string_view hint);
// As read by live bindings: the value expanded, backslashes collapsed.
std::optional<std::string> LiveBindingValue(const TVariableManager& variables,
                                            std::string_view hint);

// --- Texts -------------------------------------------------------------------

// The default an empty edit of role 1 to 4 shows: "$STARTMENU$",
// "$TARGETDIR$", "$USERNAME$", "$USERCOMPANY$".
std::optional<std::string_view> EditRoleDefault(std::int64_t role);

// The text of a TEdit or TMaskEdit after binding. `designedText` is its
// template (or translation), not expanded; a binding value replaces it (a
// TEdit collapses its doubled backslashes); when the text is then empty, a
// role default is expanded (a TEdit collapsing backslashes again).
std::string BoundEditText(ControlKind kind, std::string_view designedText,
                          const std::optional<std::string>& bindingValue, std::int64_t role,
                          const TVariableManager& variables);

// The text of a TMemo or TRichEdit: the binding value with backslashes
// collapsed, or without a binding the expanded template; "$NEWLINE$" becomes
// a line break in both.
std::string BoundMemoText(std::string_view templateText,
                          const std::optional<std::string>& bindingValue,
                          const TVariableManager& variables);

// A check box or radio button bound to a value: checked when it is true
// ("TRUE" in any letter case, or "-1").
bool BoundChecked(std::string_view value);

std::vector<std::string> WithoutEmptyItems(std::vector<std::string> items);

// The item of a list or drop-down list equal to the value without regard to
// letter case; nothing when none is.
std::optional<std::size_t> MatchingItem(const std::vector<std::string>& items,
                                        std::string_view value);
// The items of a check list box that a value checks: each line of the value
// equal to an item (exactly) checks that item.
std::vector<bool> CheckedItems(const std::vector<std::string>& items, std::string_view value);

// A progress bar's position from PROGRESS: nothing for an empty value;
// below 0 gives 0, above 100 gives 100, a value that is not a number 100.
std::optional<std::int64_t> ProgressPosition(std::string_view progress);

// A track bar's position from its binding value; nothing when the value is
// not a 32-bit integer (the dialog command then fails with a runtime error).
std::optional<std::int32_t> TrackBarPosition(std::string_view value);

// The form's caption after the suffix step: with the logo flag, every
// WizardCaptionSuffix() is removed; without it, the suffix is appended when
// the caption does not contain it already.
std::string CaptionWithSuffix(std::string_view caption, bool logoFlag);

// --- Folder controls -----------------------------------------------------------

// What a folder control (TFileListBox, TDirectoryListBox, TDriveComboBox,
// TPTShellTree, TPTShellList, TPTShellCombo) is set to by the refresh: its
// binding value, then its role 1, each only when the folder exists. The
// text is a folder with the control's own meaning, except for
// TDriveComboBox, which gets a drive letter. Nothing: leave it as it is.
std::optional<std::string> FolderControlTarget(ControlKind kind, std::int64_t role,
                                               const std::optional<std::string>& bindingValue,
                                               std::string_view deepestFolder,
                                               const PathExists& folderExists);

// What a live binding (role 100) gives a folder control, from its live
// binding value: a file list box takes a file that exists (isFile), else a
// folder that exists; the folder kinds a folder that exists; the drive box
// a letter whose root folder exists. Nothing when none applies.
struct LiveFolderTarget {
  std::string path;
  bool isFile = false;
  friend bool operator==(const LiveFolderTarget&, const LiveFolderTarget&) = default;
};
std::optional<LiveFolderTarget> LiveFolderControlTarget(ControlKind kind, std::string_view value,
                                                        const PathExists& fileExists,
                                                        const PathExists& folderExists);

}  // namespace brennic::ui
