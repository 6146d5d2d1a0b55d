// What the user does with a bound dialog: input written into the controls'
// variables, the navigation controls' results, folder choices, the component
// tree's menu, HTML links and the window's own behaviour.
#include <algorithm>

#include "components/component_check_list.h"
#include "components/component_lists.h"
#include "components/component_role_texts.h"
#include "localization/message_table.h"
#include "localization/wizard_caption.h"
#include "script/integer_text.h"
#include "script/path_text.h"
#include "script/run_context.h"
#include "script/text_case.h"
#include "script/variable_manager.h"
#include "ui/model/dialog_binding.h"
#include "ui/runtime/dialog_outcome.h"
#include "ui/runtime/dialog_runtime.h"
#include "ui/runtime/html_links.h"
#include "ui/runtime/loaded_dialog.h"
#include "ui/runtime/wizard_window_state.h"

namespace brennic::ui {
namespace {

// Click roles of navigation controls (their Tag).
constexpr std::int64_t kRoleNext = 1;
constexpr std::int64_t kRoleBack = 2;
constexpr std::int64_t kRoleCancel = 3;
constexpr std::int64_t kRoleBrowseTarget = 4;
constexpr std::int64_t kRoleNamedResult = 5;
constexpr std::int64_t kRoleBrowseCustom = 6;
constexpr std::int64_t kRoleTargetEdit = 2;

constexpr std::string_view kAboutCaption = "Brennic Wizard";
constexpr std::string_view kAboutText =
    "Brennic Wizard\r\n\r\nThis setup was built with the Brennic setup engine.";

// The component tree's menu, in the order of ComponentMenuChoice, with the two
// items that are never shown after the separator.
constexpr std::size_t kMenuInstall = 0;
constexpr std::size_t kMenuInstallEntireFeature = 1;
constexpr std::size_t kMenuEntireFeatureUnavailable = 3;

bool isClickKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::kLabel:
    case ControlKind::kButton:
    case ControlKind::kRzBmpButton:
    case ControlKind::kBitBtn:
    case ControlKind::kSpeedButton:
    case ControlKind::kImage:
    case ControlKind::kShape:
      return true;
    default:
      return false;
  }
}

std::string joinedWithTokens(const std::vector<std::string>& items,
                             const std::vector<std::size_t>& chosen) {
  std::string value;
  for (std::size_t index : chosen) {
    if (index < items.size()) value += LineBreaksToToken(items[index] + "\r\n");
  }
  return value;
}

}  // namespace

void DialogRuntime::writeInput(LoadedDialog& loaded, ControlIndex i, std::string_view value,
                               std::string_view handler) {
  const std::string name = BindingVariableName(loaded.component(i).hint());
  if (name.empty()) return;
  TVariableManager& store = variables();
  if (!VariableExists(store, name)) DefineVariable(store, upperAscii(name), "", handler);
  SetVariable(store, name, value, handler);
}

void DialogRuntime::onClick(LoadedDialog& loaded, ControlIndex i) {
  if (!loaded.isWired(i, kWiredClick)) return;
  DialogSurface& surface = *loaded.surface;
  const ControlKind kind = loaded.component(i).kind();
  if (isClickKind(kind)) {
    clickRole(loaded, i);
    return;
  }
  if (kind == ControlKind::kCheckListBox) {
    checkListClicked(loaded, i);
    return;
  }
  if (refreshGuard_) return;
  switch (kind) {
    case ControlKind::kRzCheckBox:
      writeInput(loaded, i, BoolText(surface.checked(i)), "CheckBox1Click");
      break;
    case ControlKind::kRzRadioButton:
      for (ControlIndex other = 0; other < loaded.form->components().size(); ++other) {
        if (loaded.component(other).kind() == ControlKind::kRzRadioButton) {
          writeInput(loaded, other, BoolText(surface.checked(other)), "RadioButton1Click");
        }
      }
      break;
    case ControlKind::kListBox:
      writeInput(loaded, i, joinedWithTokens(surface.items(i), surface.selectedItems(i)),
                 "ListBox1Click");
      break;
    case ControlKind::kComboBox:
      writeInput(loaded, i, surface.text(i), "ComboBox1Click");
      break;
    default:
      return;
  }
  ApplyRules(loaded);
}

void DialogRuntime::onChange(LoadedDialog& loaded, ControlIndex i) {
  if (!loaded.isWired(i, kWiredChange) || refreshGuard_) return;
  DialogSurface& surface = *loaded.surface;
  switch (loaded.component(i).kind()) {
    case ControlKind::kEdit:
      editChanged(loaded, i);
      return;
    case ControlKind::kMaskEdit:
      writeInput(loaded, i, surface.text(i), "MaskEdit1Change");
      ApplyRoleTexts(loaded);
      ApplyLiveBindings(loaded);
      break;
    case ControlKind::kMemo:
      writeInput(loaded, i, LineBreaksToToken(surface.text(i)), "Memo1Change");
      ApplyRoleTexts(loaded);
      break;
    case ControlKind::kRichEdit:
      writeInput(loaded, i, LineBreaksToToken(surface.text(i)), "RichEdit1Change");
      ApplyRoleTexts(loaded);
      break;
    case ControlKind::kComboBox:
      writeInput(loaded, i, surface.text(i), "ComboBox1Change");
      break;
    case ControlKind::kTrackBar:
      writeInput(loaded, i, std::to_string(surface.progress(i).position), "TrackBar1Change");
      break;
    case ControlKind::kTreeView:
      treeChanged(loaded, i);
      return;
    default:
      folderControlChanged(loaded, i);
      return;
  }
  ApplyRules(loaded);
}

void DialogRuntime::editChanged(LoadedDialog& loaded, ControlIndex i) {
  DialogSurface& surface = *loaded.surface;
  const DialogComponent& control = loaded.component(i);
  const std::string text = surface.text(i);
  writeInput(loaded, i, text, "Edit1Change");
  ApplyRoleTexts(loaded);
  ApplyLiveBindings(loaded);
  const std::optional<std::string> maxLength = surface.readProperty(control.name(), "MaxLength");
  const std::int64_t limit = maxLength ? parseInteger64(*maxLength).value_or(0) : 0;
  if (limit != 0 && static_cast<std::int64_t>(text.size()) == limit) focusNextInTabOrder(loaded, i);
  ApplyRules(loaded);
}

void DialogRuntime::folderControlChanged(LoadedDialog& loaded, ControlIndex i) {
  DialogSurface& surface = *loaded.surface;
  const DialogComponent& control = loaded.component(i);
  std::string value;
  std::string chosenFolder;
  std::string_view handler;
  switch (control.kind()) {
    case ControlKind::kFileListBox:
      value = surface.selectedPath(i);
      chosenFolder = FolderPart(value);
      handler = "FileListBox1Change";
      break;
    case ControlKind::kDirectoryListBox:
      value = chosenFolder = surface.folder(i);
      handler = "DirectoryListBox1Change";
      break;
    case ControlKind::kDriveComboBox:
      value = chosenFolder = surface.folder(i).substr(0, 1) + ":\\";
      handler = "DriveComboBox1Change";
      break;
    case ControlKind::kPtShellTree:
      value = chosenFolder = surface.folder(i);
      handler = "PTShellTree1Change";
      break;
    case ControlKind::kPtShellCombo:
      value = chosenFolder = surface.folder(i);
      handler = "PTShellCombo1Change";
      break;
    case ControlKind::kPtShellList:
      // Only a change with an item selected names a folder.
      value = chosenFolder = surface.selectedPath(i);
      if (value.empty()) return;
      handler = "PTShellList1Change";
      break;
    default:
      return;
  }
  writeInput(loaded, i, value, handler);
  ApplyLiveBindings(loaded);
  if (control.tag() == kRoleMain) SetTargetFolder(loaded, chosenFolder);
  ApplyRules(loaded);
}

void DialogRuntime::treeChanged(LoadedDialog& loaded, ControlIndex i) {
  if (refreshGuard_) return;
  DialogSurface& surface = *loaded.surface;
  const std::optional<std::size_t> selected = surface.selectedTreeNode(i);
  if (selected) {
    const std::vector<SurfaceTreeNode> nodes = surface.treeNodes(i);
    writeInput(loaded, i, nodes.at(*selected).text, "TreeView1Change");
    if (const auto tree = loaded.componentTrees.find(i); tree != loaded.componentTrees.end()) {
      loaded.selectedComponent = tree->second.tree.path(tree->second.displayOrder.at(*selected));
      ApplyRoleTexts(loaded);
    }
  }
  ApplyRules(loaded);
}

void DialogRuntime::checkListClicked(LoadedDialog& loaded, ControlIndex i) {
  if (refreshGuard_) return;
  DialogSurface& surface = *loaded.surface;
  const std::vector<std::size_t> selected = surface.selectedItems(i);
  if (!selected.empty() && loaded.component(i).tag() == kRoleComponentView) {
    const std::vector<std::string> items = surface.items(i);
    if (selected.front() < items.size()) {
      loaded.selectedComponent = items[selected.front()];
      ApplyRoleTexts(loaded);
    }
  }
  ApplyRules(loaded);
}

void DialogRuntime::onClickCheck(LoadedDialog& loaded, ControlIndex i) {
  if (loaded.isWired(i, kWiredClickCheck)) checkListClickCheck(loaded, i);
}

// Runs during the refresh's post-pass too: it has no guard.
void DialogRuntime::checkListClickCheck(LoadedDialog& loaded, ControlIndex i) {
  DialogSurface& surface = *loaded.surface;
  const std::vector<std::string> texts = surface.items(i);
  const std::vector<bool> checks = surface.itemChecks(i);
  if (loaded.component(i).tag() == kRoleComponentView) {
    std::vector<ComponentCheckItem> items;
    for (std::size_t k = 0; k < texts.size(); ++k) {
      items.push_back({texts[k], k < checks.size() && checks[k]});
    }
    applyComponentChecks(components(), items);
    std::vector<bool> shown;
    for (const ComponentCheckItem& item : items) shown.push_back(item.checked);
    if (shown != checks) surface.setItemChecks(i, shown);
    ApplyRoleTexts(loaded);
  } else {
    std::vector<std::size_t> checked;
    for (std::size_t k = 0; k < checks.size(); ++k) {
      if (checks[k]) checked.push_back(k);
    }
    writeInput(loaded, i, joinedWithTokens(texts, checked), "CheckListBox1ClickCheck");
  }
  ApplyRules(loaded);
}

void DialogRuntime::onKeyUp(LoadedDialog& loaded, ControlIndex i, int virtualKey) {
  if (!loaded.isWired(i, kWiredKeyUp)) return;
  switch (loaded.component(i).kind()) {
    case ControlKind::kMaskEdit:
      // The caret passed the mask's last position: the input is complete.
      if (loaded.surface->selectionLength(i) == 0) focusNextInTabOrder(loaded, i);
      break;
    case ControlKind::kTreeView:
      if (virtualKey != kContextMenuKey) return;
      showComponentMenu(loaded, i, std::nullopt);
      break;
    default:
      return;
  }
  ApplyRules(loaded);
}

void DialogRuntime::onTreeIconMouseUp(LoadedDialog& loaded, ControlIndex i, ScreenPoint position) {
  if (!loaded.isWired(i, kWiredMouseUp)) return;
  showComponentMenu(loaded, i, position);
  ApplyRules(loaded);
}

void DialogRuntime::showComponentMenu(LoadedDialog& loaded, ControlIndex i,
                                      std::optional<ScreenPoint> at) {
  const auto found = loaded.componentTrees.find(i);
  if (found == loaded.componentTrees.end()) return;
  ComponentTreeBinding& binding = found->second;
  DialogSurface& surface = *loaded.surface;
  const std::optional<std::size_t> selected = surface.selectedTreeNode(i);
  if (!selected || *selected >= binding.displayOrder.size()) return;
  const std::size_t node = binding.displayOrder[*selected];
  if (binding.tree.menuAvailable(components(), node)) {
    const PopupMenuItem items[] = {
        {messageText(kMsgInstallOnLocalDrive), false, true},
        {messageText(kMsgInstallEntireFeature), false, true},
        {"", true, true},
        {messageText(kMsgEntireFeatureUnavailable), false, true},
        {"Do Not Install Component &Only", false, false},
        {"Do &Not Install Component or Sub Components", false, false},
    };
    const std::optional<std::size_t> choice =
        surface.popupMenu(at ? *at : surface.treeNodeCorner(i, *selected), items);
    std::optional<ComponentMenuChoice> action;
    if (choice == kMenuInstall) action = ComponentMenuChoice::kInstall;
    if (choice == kMenuInstallEntireFeature) action = ComponentMenuChoice::kInstallEntireFeature;
    if (choice == kMenuEntireFeatureUnavailable) {
      action = ComponentMenuChoice::kEntireFeatureUnavailable;
    }
    if (action) {
      binding.tree.apply(components(), node, *action);
      for (std::size_t view = 0; view < binding.displayOrder.size(); ++view) {
        surface.setTreeNodeImage(i, view, binding.tree.node(binding.displayOrder[view]).image);
      }
    }
  }
  ApplyRoleTexts(loaded);
}

void DialogRuntime::focusNextInTabOrder(LoadedDialog& loaded, ControlIndex i) {
  const std::vector<std::size_t> order = loaded.form->tabOrder(loaded.component(i).parent());
  const auto at = std::find(order.begin(), order.end(), i);
  if (at == order.end() || std::next(at) == order.end()) return;
  (void)loaded.surface->setFocus(*std::next(at));  // a control that cannot take it is passed
}

void DialogRuntime::clickRole(LoadedDialog& loaded, ControlIndex i) {
  loaded.modalResult = DialogResult::kWaiting;
  if (refreshGuard_) return;
  const DialogComponent& control = loaded.component(i);
  switch (control.tag()) {
    case kRoleNext:
      loaded.modalResult = DialogResult::kNext;
      break;
    case kRoleBack:
      loaded.modalResult = DialogResult::kBack;
      break;
    case kRoleCancel:
      confirmCancel(loaded, i);
      break;
    case kRoleBrowseTarget:
      if (auto folder = platform_.browseForFolder(loaded.surface->window())) {
        SetTargetFolder(loaded, *folder);
      }
      break;
    case kRoleNamedResult:
      loaded.modalResult = DialogResult::kNamedButton;
      loaded.resultName = control.name();
      break;
    case kRoleBrowseCustom:
      if (auto folder = platform_.browseForFolder(loaded.surface->window());
          folder && !folder->empty()) {
        SetCustomDirectoryEditText(loaded, *folder, control.name());
      }
      break;
    default:
      break;
  }
  ApplyRules(loaded);
}

void DialogRuntime::confirmCancel(LoadedDialog& loaded, ControlIndex i) {
  if (!platform_.askYesNo(loaded.surface->window(), messageText(kMsgConfirmCancel),
                          WizardCaption())) {
    return;
  }
  progressState().cancelFlag = true;
  loaded.surface->setEnabled(i, false);
  // The installer's dialog stays: the run learns of the cancel at the next tick.
  if (!loaded.installerRun) loaded.modalResult = DialogResult::kCancel;
}

void DialogRuntime::SetTargetFolder(LoadedDialog& loaded, std::string_view chosen) {
  const std::string folder = ChosenTargetFolder(shownTarget_, shownTargetTail_, chosen);
  for (ControlIndex i = 0; i < loaded.form->components().size(); ++i) {
    const DialogComponent& control = loaded.component(i);
    if (control.kind() != ControlKind::kEdit || control.tag() != kRoleTargetEdit) continue;
    setTextQuietly(loaded, i, folder);
    editChanged(loaded, i);
  }
  ApplyRoleTexts(loaded);
  ApplyRules(loaded);
}

void DialogRuntime::SetCustomDirectoryEditText(LoadedDialog& loaded, std::string_view folder,
                                               std::string_view controlName) {
  TVariableManager& store = variables();
  const std::string name = upperAscii(controlName);
  constexpr std::string_view kContext = "SetCustomDirectoryEditText";
  if (!VariableExists(store, name)) DefineVariable(store, name, "", kContext);
  SetVariable(store, name, withTrailingBackslash(folder), kContext);
  ApplyRoleTexts(loaded);
  ApplyLiveBindings(loaded);
  ApplyRules(loaded);
}

// Sets a text without the change event the control reports for it: the
// caller runs the handler itself.
void DialogRuntime::setTextQuietly(LoadedDialog& loaded, ControlIndex i, std::string_view text) {
  RefreshGuard guard(refreshGuard_);
  loaded.surface->setText(i, text);
}

void DialogRuntime::onScrolled(LoadedDialog& loaded, ControlIndex i) {
  if (markReadWhenAtEnd(loaded, i)) ApplyRules(loaded);
}

bool DialogRuntime::onHotSpot(LoadedDialog& loaded, ControlIndex i, std::string_view url) {
  if (!loaded.isWired(i, kWiredPage)) return false;
  HotSpotAction action = ClassifyHotSpot(url);
  switch (action.kind) {
    case HotSpotKind::kShell:
      platform_.openWithShell(std::string(url.substr(0, kHotSpotLinkLimit)));
      return true;
    case HotSpotKind::kSound:
    case HotSpotKind::kProgram: {
      const std::string file = loaded.surface->resolveHtmlLink(i, action.file);
      switch (FileLinkKind(file)) {
        case HotSpotKind::kSound:
          platform_.playSound(file);
          return true;
        case HotSpotKind::kProgram:
          platform_.startProgram(file, action.parameters);
          return true;
        default:
          return false;
      }
    }
    case HotSpotKind::kViewer:
      break;
  }
  return false;
}

void DialogRuntime::onMetaRefresh(LoadedDialog& loaded, ControlIndex i, int delaySeconds,
                                  std::string_view url) {
  if (!loaded.isWired(i, kWiredPage)) return;
  const std::optional<std::string> file = pageInSupportFolder(DecodeMetaRefreshUrl(url));
  if (!file || !platform_.fileExists(*file)) return;
  loaded.refreshFromPage = loaded.surface->htmlFile(i);
  loaded.refreshToFile = *file;
  loaded.refreshViewer = i;
  loaded.surface->startTimer(DialogTimer::kPageRefresh,
                             static_cast<unsigned>(std::max(delaySeconds, 0)) * 1000u);
}

// A page a meta refresh names is followed only when the setup brought it
// along: a name in the support folder, or a full path that lies there.
std::optional<std::string> DialogRuntime::pageInSupportFolder(const std::string& name) const {
  if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
  const bool full = name.starts_with("\\") || (name.size() > 1 && name[1] == ':');
  if (!full) return name.front() == '\\' ? std::nullopt : std::optional(supportFile(name));
  if (name.size() > dialogFolder_.size() &&
      equalsIgnoringAsciiCase(std::string_view(name).substr(0, dialogFolder_.size()),
                              dialogFolder_)) {
    return name;
  }
  return std::nullopt;
}

void DialogRuntime::onPageRefreshTimer(LoadedDialog& loaded) {
  DialogSurface& surface = *loaded.surface;
  surface.stopTimer(DialogTimer::kPageRefresh);
  const ControlIndex viewer = loaded.refreshViewer;
  if (loaded.refreshToFile.empty() || surface.htmlFile(viewer) != loaded.refreshFromPage) return;
  if (surface.loadHtmlFile(viewer, loaded.refreshToFile)) {
    surface.setCaption(surface.htmlTitle(viewer));
  }
  loaded.refreshToFile.clear();
}

bool DialogRuntime::onCloseQuery(LoadedDialog& loaded) {
  if (loaded.closeAllowed) return true;
  // The only way out of a dialog is one of its navigation controls; a close
  // attempt brings the wizard back into view instead.
  if (windowState().trayIconShowing) {
    RestoreFromTray();
  } else {
    bringBackCurrentWindow();
  }
  return false;
}

void DialogRuntime::onSystemCommand(LoadedDialog& loaded, int command) {
  if (command == kAboutCommand) {
    platform_.showInformation(loaded.surface->window(), kAboutText, kAboutCaption);
  }
}

void DialogRuntime::onMinimized(LoadedDialog&) {
  WizardWindowState& window = windowState();
  if (!window.trayIconShowing) return;
  if (currentWindow_ != nullptr) currentWindow_->surface->hide();
  window.trayMinimized = true;
}

}  // namespace brennic::ui
