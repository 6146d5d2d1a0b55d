#include "ui/model/dialog_binding.h"

#include <algorithm>

#include "localization/wizard_caption.h"
#include "script/integer_text.h"
#include "script/path_text.h"
#include "script/text_case.h"
#include "script/variable_manager.h"
#include "ui/model/property_text.h"

namespace brennic::ui {
namespace {

constexpr std::string_view kDriveRootSuffix = ":\\";

std::string withTrailingBackslash(std::string folder) {
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

std::optional<std::string> existing(std::string folder, const PathExists& folderExists) {
  if (folder.empty() || !folderExists(folder)) return std::nullopt;
  return folder;
}

// The root folder of the drive a path starts with ("C" + ":\").
std::string driveRoot(char letter) {
  return std::string(1, letter) + std::string(kDriveRootSuffix);
}

std::optional<std::string> existingDriveLetter(std::string_view path,
                                               const PathExists& folderExists) {
  if (path.empty() || !folderExists(driveRoot(path[0]))) return std::nullopt;
  return std::string(1, path[0]);
}

// Role 1 of the directory list box and the shell tree: the deepest existing
// target folder, else its folder part, whichever exists.
std::optional<std::string> deepestOrItsFolder(std::string_view deepest,
                                              const PathExists& folderExists) {
  if (auto folder = existing(std::string(deepest), folderExists)) return folder;
  return existing(FolderPart(deepest), folderExists);
}

}  // namespace

std::string ParentFolder(std::string_view folder) {
  if (!folder.empty() && folder.back() == '\\') folder.remove_suffix(1);
  const std::size_t last = folder.find_last_of("\\:");
  return withTrailingBackslash(std::string(
      last == std::string_view::npos ? std::string_view() : folder.substr(0, last + 1)));
}

std::string FolderPart(std::string_view path) {
  const std::size_t last = path.find_last_of("\\:");
  return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

std::string DeepestExistingFolder(std::string_view targetDir, const PathExists& folderExists) {
  std::string folder = collapseDoubledBackslashes(targetDir);
  // Each parent is shorter than the folder it replaces, so this ends.
  while (!folderExists(folder)) {
    std::string parent = ParentFolder(folder);
    if (parent == folder) break;
    folder = std::move(parent);
  }
  return folder;
}

std::string TargetTail(std::string_view targetFolder, std::string_view deepestFolder) {
  const std::string prefix = withTrailingBackslash(std::string(deepestFolder));
  if (targetFolder.size() < prefix.size() ||
      !equalsIgnoringAsciiCase(targetFolder.substr(0, prefix.size()), prefix)) {
    return {};
  }
  return std::string(targetFolder.substr(prefix.size()));
}

std::string BindingVariableName(std::string_view hint) {
  std::string name = StripReference(hint);
  return name.empty() ? std::string(hint) : name;
}

std::optional<std::string> BindingValue(const TVariableManager& variables, std::string_view hint) {
  const std::string name = BindingVariableName(hint);
  if (name.empty()) return std::nullopt;
  return variables.Find(name);
}

std::optional<std::string> LiveBindingValue(const TVariableManager& variables,
                                            std::string_view hint) {
  const std::optional<std::string> value = BindingValue(variables, hint);
  if (!value) return std::nullopt;
  return collapseDoubledBackslashes(variables.Expand(*value));
}

std::optional<std::string_view> EditRoleDefault(std::int64_t role) {
  switch (role) {
    case 1:
      return "$STARTMENU$";
    case 2:
      return "$TARGETDIR$";
    case 3:
      return "$USERNAME$";
    case 4:
      return "$USERCOMPANY$";
    default:
      return std::nullopt;
  }
}

std::string BoundEditText(ControlKind kind, std::string_view designedText,
                          const std::optional<std::string>& bindingValue, std::int64_t role,
                          const TVariableManager& variables) {
  const bool collapse = kind == ControlKind::kEdit;
  std::string text(designedText);
  if (bindingValue) text = collapse ? collapseDoubledBackslashes(*bindingValue) : *bindingValue;
  if (text.empty()) {
    if (const auto roleDefault = EditRoleDefault(role)) {
      text = variables.Expand(*roleDefault);
      if (collapse) text = collapseDoubledBackslashes(text);
    }
  }
  return text;
}

std::string BoundMemoText(std::string_view templateText,
                          const std::optional<std::string>& bindingValue,
                          const TVariableManager& variables) {
  if (bindingValue) return TokenToLineBreaks(collapseDoubledBackslashes(*bindingValue));
  return TokenToLineBreaks(variables.Expand(templateText));
}

bool BoundChecked(std::string_view value) { return IsTrue(value); }

std::vector<std::string> WithoutEmptyItems(std::vector<std::string> items) {
  std::erase_if(items, [](const std::string& item) { return item.empty(); });
  return items;
}

std::optional<std::size_t> MatchingItem(const std::vector<std::string>& items,
                                        std::string_view value) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (equalsIgnoringAsciiCase(items[i], value)) return i;
  }
  return std::nullopt;
}

std::vector<bool> CheckedItems(const std::vector<std::string>& items, std::string_view value) {
  std::vector<bool> checked(items.size(), false);
  for (const std::string& line : splitLines(value)) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == line) checked[i] = true;
    }
  }
  return checked;
}

std::optional<std::int64_t> ProgressPosition(std::string_view progress) {
  constexpr std::int64_t kFull = 100;
  if (progress.empty()) return std::nullopt;
  const std::optional<std::int64_t> number = parseInteger64(progress);
  if (!number) return kFull;
  return std::clamp<std::int64_t>(*number, 0, kFull);
}

std::optional<std::int32_t> TrackBarPosition(std::string_view value) {
  return parseInteger32(value);
}

std::string CaptionWithSuffix(std::string_view caption, bool logoFlag) {
  const std::string suffix = WizardCaptionSuffix();
  std::string result(caption);
  if (logoFlag) {
    for (std::size_t at = result.find(suffix); at != std::string::npos;
         at = result.find(suffix, at)) {
      result.erase(at, suffix.size());
    }
  } else if (result.find(suffix) == std::string::npos) {
    result += suffix;
  }
  return result;
}

std::optional<std::string> FolderControlTarget(ControlKind kind, std::int64_t role,
                                               const std::optional<std::string>& bindingValue,
                                               std::string_view deepestFolder,
                                               const PathExists& folderExists) {
  std::optional<std::string> fromBinding;
  std::optional<std::string> fromRole;
  const bool roleMain = role == kRoleMain;
  switch (kind) {
    case ControlKind::kFileListBox:
    case ControlKind::kPtShellList:
      if (bindingValue) fromBinding = existing(FolderPart(*bindingValue), folderExists);
      if (roleMain) fromRole = existing(std::string(deepestFolder), folderExists);
      break;
    case ControlKind::kDirectoryListBox:
    case ControlKind::kPtShellTree:
      if (bindingValue) fromBinding = existing(*bindingValue, folderExists);
      if (roleMain) fromRole = deepestOrItsFolder(deepestFolder, folderExists);
      break;
    case ControlKind::kDriveComboBox:
      if (bindingValue) fromBinding = existingDriveLetter(*bindingValue, folderExists);
      if (roleMain && folderExists(std::string(deepestFolder))) {
        fromRole = existingDriveLetter(deepestFolder, folderExists);
      }
      break;
    case ControlKind::kPtShellCombo:
      if (bindingValue) fromBinding = existing(*bindingValue, folderExists);
      // The drive of the deepest existing folder, as its root folder.
      if (roleMain && !deepestFolder.empty()) {
        fromRole = existing(driveRoot(deepestFolder[0]), folderExists);
      }
      break;
    default:
      break;
  }
  return fromRole ? fromRole : fromBinding;
}

std::optional<LiveFolderTarget> LiveFolderControlTarget(ControlKind kind, std::string_view value,
                                                        const PathExists& fileExists,
                                                        const PathExists& folderExists) {
  const std::string path(value);
  switch (kind) {
    case ControlKind::kFileListBox:
      if (!path.empty() && fileExists(path)) return LiveFolderTarget{path, true};
      [[fallthrough]];
    case ControlKind::kDirectoryListBox:
    case ControlKind::kPtShellTree:
    case ControlKind::kPtShellList:
    case ControlKind::kPtShellCombo:
      if (auto folder = existing(path, folderExists)) return LiveFolderTarget{*folder, false};
      return std::nullopt;
    case ControlKind::kDriveComboBox:
      if (auto letter = existingDriveLetter(path, folderExists)) {
        return LiveFolderTarget{*letter, false};
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace brennic::ui
