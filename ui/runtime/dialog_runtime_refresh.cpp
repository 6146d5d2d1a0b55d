// Binding a dialog's controls to the variables before it is shown, undoing it
// afterwards, and the passes that events repeat: rules, role texts and live
// bindings.
#include "components/component_check_list.h"
#include "components/component_lists.h"
#include "components/component_role_texts.h"
#include "localization/message_table.h"
#include "localization/wizard_caption.h"
#include "platform/file_contents.h"
#include "script/integer_text.h"
#include "script/run_context.h"
#include "script/variable_manager.h"
#include "ui/model/dialog_binding.h"
#include "ui/model/property_text.h"
#include "ui/model/support_content.h"
#include "ui/runtime/dialog_runtime.h"
#include "ui/runtime/loaded_dialog.h"

namespace brennic::ui {
namespace {

constexpr std::string_view kUnlimitedLength = "2147483647";
constexpr std::string_view kDropDownListStyle = "csDropDownList";

bool isFolderControl(ControlKind kind) {
  switch (kind) {
    case ControlKind::kFileListBox:
    case ControlKind::kDirectoryListBox:
    case ControlKind::kDriveComboBox:
    case ControlKind::kPtShellTree:
    case ControlKind::kPtShellList:
    case ControlKind::kPtShellCombo:
      return true;
    default:
      return false;
  }
}

// A drive combo box is told its drive by a letter; the surface takes a root.
std::string surfaceFolder(ControlKind kind, const std::string& target) {
  return kind == ControlKind::kDriveComboBox ? target + ":\\" : target;
}

bool isRoleText(std::int64_t role) {
  return role >= kRoleComponentDescription && role <= kRoleSpaceLeft;
}

}  // namespace

void DialogRuntime::RefreshDialog(std::string_view key) {
  if (silent()) return;
  LoadedDialog& loaded = dialog(key);
  const PathExists folderExists = [this](const std::string& path) {
    return platform_.folderExists(path);
  };
  const std::string deepest =
      DeepestExistingFolder(GetVariable(variables(), "TARGETDIR"), folderExists);
  {
    RefreshGuard guard(refreshGuard_);
    for (ControlIndex i = 0; i < loaded.form->components().size(); ++i) {
      if (loaded.component(i).bound()) bindControl(loaded, i, deepest);
    }
    refreshCaption(loaded);
    ApplyRoleTexts(loaded);
    ApplyRules(loaded);
  }
  runPostPass(loaded);
}

void DialogRuntime::bindControl(LoadedDialog& loaded, ControlIndex i,
                                const std::string& deepestFolder) {
  const DialogComponent& control = loaded.component(i);
  DialogSurface& surface = *loaded.surface;
  TVariableManager& store = variables();
  const std::optional<std::string> binding = BindingValue(store, control.hint());
  const std::int64_t role = control.tag();
  switch (control.kind()) {
    case ControlKind::kLabel:
    case ControlKind::kButton:
    case ControlKind::kRzBmpButton:
    case ControlKind::kSpeedButton:
    case ControlKind::kBitBtn:
      loaded.wire(i, kWiredClick);
      bindText(loaded, i);
      break;
    case ControlKind::kPanel:
    case ControlKind::kGroupBox:
    case ControlKind::kTabSheet:
      bindText(loaded, i);
      break;
    case ControlKind::kStaticText:
      bindText(loaded, i);
      if (role == kRoleMain) surface.setText(i, GetVariable(store, "PROGRESSTEXT"));
      break;
    case ControlKind::kImage:
    case ControlKind::kShape:
      loaded.wire(i, kWiredClick);
      break;
    case ControlKind::kRzCheckBox:
    case ControlKind::kRzRadioButton:
      loaded.wire(i, kWiredClick);
      bindText(loaded, i);
      if (binding) surface.setChecked(i, BoundChecked(*binding));
      break;
    case ControlKind::kEdit:
    case ControlKind::kMaskEdit: {
      loaded.wire(
          i, control.kind() == ControlKind::kMaskEdit ? kWiredChange | kWiredKeyUp : kWiredChange);
      const std::string designed =
          DesignedText(templates_, language_, loaded.owner(), control.name(), surface.text(i));
      surface.setText(i, BoundEditText(control.kind(), designed, binding, role, store));
      break;
    }
    case ControlKind::kMemo:
    case ControlKind::kRichEdit:
      bindMemo(loaded, i);
      break;
    case ControlKind::kListBox:
      loaded.wire(i, kWiredClick);
      bindList(loaded, i);
      if (binding) {
        if (auto item = MatchingItem(surface.items(i), *binding)) surface.selectItem(i, item);
      }
      break;
    case ControlKind::kCheckListBox:
      loaded.wire(i, kWiredClick | (role == kRoleMain || binding ? kWiredClickCheck : 0));
      bindList(loaded, i);
      if (binding) surface.setItemChecks(i, CheckedItems(surface.items(i), *binding));
      if (role == kRoleComponentView) bindComponentList(loaded, i);
      break;
    case ControlKind::kComboBox:
      loaded.wire(i, kWiredChange | (binding ? kWiredClick : 0));
      bindList(loaded, i);
      if (binding) {
        if (control.text("Style") != kDropDownListStyle) {
          surface.setText(i, *binding);
        } else if (auto item = MatchingItem(surface.items(i), *binding)) {
          surface.selectItem(i, item);
        }
      }
      break;
    case ControlKind::kTrackBar:
      loaded.wire(i, kWiredChange);
      if (binding) {
        ProgressValues values = surface.progress(i);
        values.position = requireInteger32(*binding);
        surface.setProgress(i, values);
      }
      break;
    case ControlKind::kProgressBar:
    case ControlKind::kGauge:
      // A gauge follows PROGRESS only when the variable exists; an empty
      // value leaves either as it is.
      if (role == kRoleMain &&
          (control.kind() == ControlKind::kProgressBar || VariableExists(store, "PROGRESS"))) {
        if (auto position = ProgressPosition(GetVariable(store, "PROGRESS"))) {
          ProgressValues values = surface.progress(i);
          values.position = *position;
          surface.setProgress(i, values);
        }
      }
      break;
    case ControlKind::kTreeView:
      bindTree(loaded, i);
      break;
    case ControlKind::kHtmlViewer:
      loaded.wire(i, kWiredPage);
      bindSupportContent(loaded, i);
      break;
    case ControlKind::kFlashFrame:
      bindSupportContent(loaded, i);
      break;
    case ControlKind::kAnimate:
      (void)surface.startAnimation(i);  // an animation that cannot play is no error
      break;
    default:
      if (isFolderControl(control.kind())) {
        loaded.wire(i, kWiredChange);
        const PathExists folderExists = [this](const std::string& path) {
          return platform_.folderExists(path);
        };
        if (auto target =
                FolderControlTarget(control.kind(), role, binding, deepestFolder, folderExists)) {
          surface.setFolder(i, surfaceFolder(control.kind(), *target));
        }
        if (control.kind() == ControlKind::kPtShellTree ||
            control.kind() == ControlKind::kPtShellList) {
          surface.keepSelectionVisible(i);
        }
      }
      break;
  }
}

void DialogRuntime::bindText(LoadedDialog& loaded, ControlIndex i) {
  const std::string& name = loaded.component(i).name();
  DialogSurface& surface = *loaded.surface;
  surface.setText(
      i, RefreshText(templates_, language_, variables(), loaded.owner(), name, surface.text(i)));
}

void DialogRuntime::bindList(LoadedDialog& loaded, ControlIndex i) {
  const std::string& name = loaded.component(i).name();
  DialogSurface& surface = *loaded.surface;
  surface.setItems(
      i, RefreshItems(templates_, language_, variables(), loaded.owner(), name, surface.items(i)));
}

void DialogRuntime::bindMemo(LoadedDialog& loaded, ControlIndex i) {
  const DialogComponent& control = loaded.component(i);
  DialogSurface& surface = *loaded.surface;
  const std::optional<std::string> binding = BindingValue(variables(), control.hint());
  if (binding) loaded.wire(i, kWiredChange);
  // Memos show their template only, never a translation made later.
  templates_.RememberText(loaded.owner(), control.name(), surface.text(i), language_);
  surface.setText(i, BoundMemoText(templates_.RecallText(loaded.owner(), control.name()), binding,
                                   variables()));
  if (!binding) surface.setReadOnly(i, true);
  if (control.kind() == ControlKind::kRichEdit) surface.showBothScrollBars(i);
  bindSupportContent(loaded, i);
  watchReadOnlyText(loaded, i);
}

void DialogRuntime::bindSupportContent(LoadedDialog& loaded, ControlIndex i) {
  const DialogComponent& control = loaded.component(i);
  const std::optional<SupportDocument> document = SupportDocumentOf(control.kind(), control.tag());
  if (!document) return;
  const PathExists fileExists = [this](const std::string& path) {
    return platform_.fileExists(path);
  };
  const SupportContent content =
      LocateSupportContent(*document, dialogFolder_, language_.current(), fileExists);
  DialogSurface& surface = *loaded.surface;
  switch (control.kind()) {
    case ControlKind::kMemo: {
      if (content.file) {
        const platform::FileContents file = platform::readFileContents(*content.file);
        if (file.status == platform::FileReadStatus::kRead) {
          surface.setText(i, joinLines(splitLines(file.bytes)));
          return;
        }
      }
      surface.setText(i, content.placeholder);
      return;
    }
    case ControlKind::kRichEdit:
      if (!content.file || !surface.loadRichTextFile(i, *content.file)) {
        surface.setText(i, content.placeholder);
      }
      return;
    case ControlKind::kHtmlViewer:
      if (!content.file || !surface.loadHtmlFile(i, *content.file)) {
        surface.loadHtmlText(i, content.placeholder);
      }
      return;
    case ControlKind::kFlashFrame: {
      if (!content.file) {
        surface.setText(i, content.placeholder);
        return;
      }
      FlashSettings settings;
      settings.autoSize = control.flag("AutoSize");
      settings.autoRegister = control.flag("AutoRegisterFlash");
      settings.autoScale = control.flag("AutoScale");
      settings.loop = control.flag("Loop");
      settings.supportFolder = dialogFolder_;
      if (!platform_.playFlashMovie(surface.controlWindow(i), *content.file, settings)) {
        surface.setText(i, messageText(kMsgFlashMovieFailed));
      }
      return;
    }
    default:
      return;
  }
}

void DialogRuntime::watchReadOnlyText(LoadedDialog& loaded, ControlIndex i) {
  const DialogComponent& control = loaded.component(i);
  DialogSurface& surface = *loaded.surface;
  std::optional<ControlIndex>& watched =
      control.kind() == ControlKind::kMemo ? loaded.watchedMemo : loaded.watchedRichEdit;
  if (watched || surface.readProperty(control.name(), "ReadOnly") != "True") return;
  watched = i;
  if (!surface.hasVerticalScrollBar(i)) {
    (void)surface.writeProperty(control.name(), "MaxLength", kUnlimitedLength);
    return;
  }
  surface.watchVerticalScroll(i, true);
  // A text that fits needs no scrolling to be read to its end.
  markReadWhenAtEnd(loaded, i);
}

bool DialogRuntime::markReadWhenAtEnd(LoadedDialog& loaded, ControlIndex i) {
  DialogSurface& surface = *loaded.surface;
  const std::string& name = loaded.component(i).name();
  if (surface.readProperty(name, "MaxLength") == kUnlimitedLength) return false;
  const ScrollInfo scroll = surface.verticalScrollInfo(i);
  const int left = scroll.maximum - scroll.position;
  if (left >= 0 && scroll.page < left) return false;
  (void)surface.writeProperty(name, "MaxLength", kUnlimitedLength);
  return true;
}

void DialogRuntime::bindTree(LoadedDialog& loaded, ControlIndex i) {
  DialogSurface& surface = *loaded.surface;
  loaded.wire(i, kWiredChange);
  if (loaded.component(i).tag() == kRoleComponentView) {
    loaded.wire(i, kWiredMouseUp | kWiredKeyUp);
    bindComponentTree(loaded, i);
  } else {
    const std::vector<SurfaceTreeNode> nodes = surface.treeNodes(i);
    for (std::size_t node = 0; node < nodes.size(); ++node) {
      std::string expanded = variables().Expand(nodes[node].text);
      if (expanded != nodes[node].text) surface.setTreeNodeText(i, node, expanded);
    }
  }
  surface.setReadOnly(i, true);
  surface.keepSelectionVisible(i);
}

void DialogRuntime::bindComponentTree(LoadedDialog& loaded, ControlIndex i) {
  ComponentTreeBinding binding;
  binding.tree = ComponentTree::build(components());
  binding.displayOrder = binding.tree.displayOrder();
  std::vector<std::size_t> viewNodeOf(binding.tree.nodes().size());
  for (std::size_t view = 0; view < binding.displayOrder.size(); ++view) {
    viewNodeOf[binding.displayOrder[view]] = view;
  }
  std::vector<SurfaceTreeNode> nodes;
  nodes.reserve(binding.displayOrder.size());
  for (std::size_t treeNode : binding.displayOrder) {
    const ComponentTreeNode& node = binding.tree.node(treeNode);
    SurfaceTreeNode shown{node.text, node.image, std::nullopt};
    if (node.parent) shown.parent = viewNodeOf[*node.parent];
    nodes.push_back(std::move(shown));
  }
  DialogSurface& surface = *loaded.surface;
  surface.setTreeNodes(i, nodes, TreeImages::kComponentStates);
  surface.expandAllTreeNodes(i);
  if (!nodes.empty()) surface.selectTreeNode(i, 0);
  loaded.componentTrees[i] = std::move(binding);
}

void DialogRuntime::bindComponentList(LoadedDialog& loaded, ControlIndex i) {
  const std::vector<ComponentCheckItem> items = componentCheckItems(components());
  std::vector<std::string> texts;
  std::vector<bool> checks;
  for (const ComponentCheckItem& item : items) {
    texts.push_back(item.text);
    checks.push_back(item.checked);
  }
  loaded.surface->setItems(i, texts);
  loaded.surface->setItemChecks(i, checks);
}

void DialogRuntime::refreshCaption(LoadedDialog& loaded) {
  DialogSurface& surface = *loaded.surface;
  const std::string caption = RefreshText(templates_, language_, variables(), loaded.owner(),
                                          loaded.owner(), surface.caption());
  surface.setCaption(CaptionWithSuffix(caption, LogoFlag()));
}

void DialogRuntime::runPostPass(LoadedDialog& loaded) {
  for (ControlIndex i = 0; i < loaded.form->components().size(); ++i) {
    const DialogComponent& control = loaded.component(i);
    if (control.kind() == ControlKind::kTreeView) {
      treeChanged(loaded, i);
    } else if (control.kind() == ControlKind::kCheckListBox) {
      checkListClicked(loaded, i);
      if (loaded.isWired(i, kWiredClickCheck)) checkListClickCheck(loaded, i);
    }
  }
}

void DialogRuntime::UnbindDialog(std::string_view key) {
  if (silent()) return;
  LoadedDialog& loaded = dialog(key);
  DialogSurface& surface = *loaded.surface;
  RefreshGuard guard(refreshGuard_);
  std::fill(loaded.wired.begin(), loaded.wired.end(), 0);
  for (std::optional<ControlIndex>* watched : {&loaded.watchedMemo, &loaded.watchedRichEdit}) {
    if (*watched) surface.watchVerticalScroll(**watched, false);
    watched->reset();
  }
  for (ControlIndex i = 0; i < loaded.form->components().size(); ++i) {
    const ControlKind kind = loaded.component(i).kind();
    if (kind == ControlKind::kTreeView) surface.setReadOnly(i, true);
    if (kind == ControlKind::kFlashFrame) platform_.stopFlashMovie(surface.controlWindow(i));
  }
  ApplyRoleTexts(loaded);
  ApplyRules(loaded);
  lastUnbound_ = &loaded;
}

void DialogRuntime::ApplyRules(LoadedDialog& loaded) {
  ui::ApplyRules(loaded.rules, *loaded.surface);
}

void DialogRuntime::ApplyRoleTexts(LoadedDialog& loaded) {
  DialogSurface& surface = *loaded.surface;
  std::optional<std::int64_t> freeSpace;
  for (ControlIndex i = 0; i < loaded.form->components().size(); ++i) {
    const DialogComponent& control = loaded.component(i);
    const std::int64_t role = control.tag();
    if (control.kind() != ControlKind::kStaticText || !isRoleText(role)) continue;
    std::string text;
    try {
      if (!freeSpace && (role == kRoleFreeSpace || role == kRoleSpaceLeft)) {
        freeSpace = TargetDriveFreeSpace(
            GetVariable(variables(), "TARGETDIR"),
            [this](const std::string& root) { return platform_.freeBytesAvailable(root); });
      }
      text = componentRoleText(static_cast<int>(role), components(), loaded.selectedComponent,
                               freeSpace.value_or(-1))
                 .value_or(std::string());
      if (role == kRoleComponentDescription) text = TokenToLineBreaks(text);
    } catch (const std::exception&) {
      text.clear();  // a text that cannot be worked out shows empty
    }
    if (surface.text(i) != text) surface.setText(i, text);
  }
}

void DialogRuntime::ApplyLiveBindings(LoadedDialog& loaded) {
  RefreshGuard guard(refreshGuard_);
  DialogSurface& surface = *loaded.surface;
  const PathExists fileExists = [this](const std::string& path) {
    return platform_.fileExists(path);
  };
  const PathExists folderExists = [this](const std::string& path) {
    return platform_.folderExists(path);
  };
  for (ControlIndex i = 0; i < loaded.form->components().size(); ++i) {
    const DialogComponent& control = loaded.component(i);
    if (control.tag() != kRoleLiveBinding) continue;
    const std::optional<std::string> value = LiveBindingValue(variables(), control.hint());
    if (!value) continue;
    const ControlKind kind = control.kind();
    if (kind == ControlKind::kEdit || kind == ControlKind::kMaskEdit) {
      if (surface.text(i) != *value) surface.setText(i, *value);
    } else if (auto target = LiveFolderControlTarget(kind, *value, fileExists, folderExists)) {
      if (target->isFile) {
        surface.selectFile(i, target->path);
      } else {
        surface.setFolder(i, surfaceFolder(kind, target->path));
      }
    }
  }
}

}  // namespace brennic::ui
