#include "ui/testing/dialog_test_support.h"

#include <stdexcept>

#include "script/text_case.h"
#include "ui/model/property_text.h"

namespace brennic::ui::testing {
namespace {

bool isTextKind(ControlKind kind) {
  return kind == ControlKind::kMemo || kind == ControlKind::kRichEdit;
}

ProgressValues designedProgress(const DialogComponent& component) {
  if (component.kind() == ControlKind::kGauge) {
    return {component.integer("MinValue"), component.integer("MaxValue"),
            component.integer("Progress")};
  }
  if (component.publishes("Max")) {
    return {component.integer("Min"), component.integer("Max"), component.integer("Position")};
  }
  return {};
}

}  // namespace

FakeSurface::FakeSurface(DialogForm& form, DialogEvents& events, WindowValue window)
    : form(form), events(events), window_(window) {
  formCaption = form.form().text("Caption");
  formBounds.width = static_cast<int>(form.form().integer("ClientWidth"));
  formBounds.height = static_cast<int>(form.form().integer("ClientHeight"));
  for (const DialogComponent& component : form.components()) {
    FakeControl control;
    control.text =
        isTextKind(component.kind()) ? joinLines(component.items()) : component.displayText();
    if (!isTextKind(component.kind())) control.items = component.items();
    control.checked = component.flag("Checked");
    control.enabled = component.flag("Enabled");
    control.readOnly = component.flag("ReadOnly");
    control.maxLength = static_cast<int>(component.integer("MaxLength"));
    control.progress = designedProgress(component);
    const std::string scrollBars = component.text("ScrollBars");
    control.verticalScrollBar = scrollBars == "ssVertical" || scrollBars == "ssBoth";
    controls.push_back(std::move(control));
  }
}

ControlIndex FakeSurface::indexOf(std::string_view control) const {
  const std::optional<std::size_t> index = form.indexOf(control);
  if (!index) throw std::logic_error("no control " + std::string(control));
  return *index;
}

void FakeSurface::click(std::string_view control) {
  const ControlIndex i = indexOf(control);
  const ControlKind kind = form.components()[i].kind();
  if (kind == ControlKind::kRzCheckBox) controls[i].checked = !controls[i].checked;
  if (kind == ControlKind::kRzRadioButton) {
    for (std::size_t other = 0; other < controls.size(); ++other) {
      if (form.components()[other].kind() == ControlKind::kRzRadioButton) {
        controls[other].checked = other == i;
      }
    }
  }
  events.controlClicked(i);
}

void FakeSurface::type(std::string_view control, std::string_view text) {
  const ControlIndex i = indexOf(control);
  focused = i;
  controls[i].text = text;
  events.controlChanged(i);
}

void FakeSurface::check(std::string_view control, bool on) {
  const ControlIndex i = indexOf(control);
  if (controls[i].checked != on) click(control);
}

void FakeSurface::selectNode(std::string_view control, std::size_t node) {
  const ControlIndex i = indexOf(control);
  controls[i].selectedNode = node;
  events.controlChanged(i);
}

void FakeSurface::scrollTo(std::string_view control, int position) {
  const ControlIndex i = indexOf(control);
  controls[i].scroll.position = position;
  if (controls[i].watched) events.watchedControlScrolled(i);
}

std::optional<std::string> FakeSurface::readProperty(std::string_view component,
                                                     std::string_view property) const {
  const std::optional<std::size_t> index = form.indexOf(component);
  if (!index) return form.readProperty(component, property);
  const FakeControl& control = controls[*index];
  const DialogComponent& designed = form.components()[*index];
  const auto is = [&](std::string_view name) { return equalsIgnoringAsciiCase(property, name); };
  if ((is("Text") || is("Caption")) && designed.publishes(property)) return control.text;
  if (is("Checked") && designed.publishes(property)) return control.checked ? "True" : "False";
  if (is("Enabled")) return control.enabled ? "True" : "False";
  if (is("ReadOnly") && designed.publishes(property)) return control.readOnly ? "True" : "False";
  if (is("MaxLength") && designed.publishes(property)) return std::to_string(control.maxLength);
  return form.readProperty(component, property);
}

PropertyWrite FakeSurface::writeProperty(std::string_view component, std::string_view property,
                                         std::string_view text) {
  const std::optional<std::size_t> index = form.indexOf(component);
  const PropertyWrite written = form.writeProperty(component, property, text);
  if (!index || written != PropertyWrite::kWritten) return written;
  FakeControl& control = controls[*index];
  const DialogComponent& designed = form.components()[*index];
  const auto is = [&](std::string_view name) { return equalsIgnoringAsciiCase(property, name); };
  if (is("Text") || is("Caption")) control.text = text;
  if (is("Checked")) control.checked = designed.flag("Checked");
  if (is("Enabled")) control.enabled = designed.flag("Enabled");
  if (is("ReadOnly")) control.readOnly = designed.flag("ReadOnly");
  if (is("MaxLength")) control.maxLength = static_cast<int>(designed.integer("MaxLength"));
  return written;
}

void FakeSurface::moveTo(int left, int top) {
  formBounds.left = left;
  formBounds.top = top;
}

void FakeSurface::centreOnScreen() {
  moveTo((1024 - formBounds.width) / 2, (768 - formBounds.height) / 2);
}

void FakeSurface::show() {
  shown = true;
  ++showCount;
}

std::optional<std::size_t> FakeSurface::popupMenu(ScreenPoint,
                                                  std::span<const PopupMenuItem> items) {
  if (!choosePopupItem) return std::nullopt;
  return choosePopupItem(std::vector<PopupMenuItem>(items.begin(), items.end()));
}

WindowValue FakeSurface::controlWindow(ControlIndex control) const { return window_ + 1 + control; }

void FakeSurface::setEnabled(ControlIndex control, bool enabled) {
  controls[control].enabled = enabled;
}

bool FakeSurface::setFocus(ControlIndex control) {
  if (!controls[control].enabled) return false;
  focused = control;
  return true;
}

// A window reports a text set by the program as a change, as an edit does.
void FakeSurface::setText(ControlIndex control, std::string_view text) {
  controls[control].text = text;
  const ControlKind kind = form.components()[control].kind();
  if (kind == ControlKind::kEdit || kind == ControlKind::kMaskEdit || isTextKind(kind)) {
    events.controlChanged(control);
  }
}

void FakeSurface::setReadOnly(ControlIndex control, bool readOnly) {
  controls[control].readOnly = readOnly;
}

bool FakeSurface::loadRichTextFile(ControlIndex control, const std::string& path) {
  controls[control].richTextFile = path;
  return true;
}

void FakeSurface::showBothScrollBars(ControlIndex control) {
  controls[control].bothScrollBars = true;
  controls[control].verticalScrollBar = true;
}

void FakeSurface::setItems(ControlIndex control, const std::vector<std::string>& items) {
  controls[control].items = items;
  controls[control].selected.clear();
  controls[control].checks.assign(items.size(), false);
}

void FakeSurface::selectItem(ControlIndex control, std::optional<std::size_t> item) {
  FakeControl& fake = controls[control];
  fake.selected.clear();
  if (item) {
    fake.selected.push_back(*item);
    if (form.components()[control].kind() == ControlKind::kComboBox)
      fake.text = fake.items.at(*item);
  }
}

// A check box set by the program reports a click, as the toolkit's does.
void FakeSurface::setChecked(ControlIndex control, bool checked) {
  controls[control].checked = checked;
  events.controlClicked(control);
}

void FakeSurface::setProgress(ControlIndex control, const ProgressValues& values) {
  controls[control].progress = values;
}

void FakeSurface::setTreeNodes(ControlIndex control, const std::vector<SurfaceTreeNode>& nodes,
                               TreeImages images) {
  controls[control].nodes = nodes;
  controls[control].images = images;
  controls[control].selectedNode.reset();
}

void FakeSurface::selectTreeNode(ControlIndex control, std::size_t node) {
  controls[control].selectedNode = node;
  events.controlChanged(control);
}

void FakeSurface::setFolder(ControlIndex control, const std::string& folder) {
  controls[control].folder = folder;
  events.controlChanged(control);
}

void FakeSurface::selectFile(ControlIndex control, const std::string& path) {
  const std::size_t slash = path.find_last_of('\\');
  controls[control].folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  controls[control].selectedPath = path;
  events.controlChanged(control);
}

bool FakeSurface::loadHtmlFile(ControlIndex control, const std::string& path) {
  controls[control].htmlFile = path;
  controls[control].html.clear();
  return true;
}

void FakeSurface::loadHtmlText(ControlIndex control, std::string_view html) {
  controls[control].htmlFile.clear();
  controls[control].html = html;
}

std::string FakeSurface::htmlTitle(ControlIndex control) const {
  return "Title of " + controls[control].htmlFile;
}

std::string FakeSurface::resolveHtmlLink(ControlIndex control, std::string_view link) const {
  const std::string& page = controls[control].htmlFile;
  const std::size_t slash = page.find_last_of('\\');
  return (slash == std::string::npos ? std::string() : page.substr(0, slash + 1)) +
         std::string(link);
}

bool FakeSurface::startAnimation(ControlIndex control) {
  controls[control].animating = true;
  return true;
}

std::unique_ptr<DialogSurface> FakeSurfaceFactory::createSurface(DialogForm& form,
                                                                 DialogEvents& events) {
  auto surface = std::make_unique<FakeSurface>(form, events, nextWindow_);
  nextWindow_ += 0x100;
  created.push_back(surface.get());
  return surface;
}

FakeSurface& FakeSurfaceFactory::surfaceOf(std::string_view definition) {
  for (auto it = created.rbegin(); it != created.rend(); ++it) {
    if (equalsIgnoringAsciiCase((*it)->form.source(), definition)) return **it;
  }
  throw std::logic_error("no surface for " + std::string(definition));
}

void FakePlatform::handleOneMessage() {
  if (userActions.empty()) throw std::logic_error("a dialog waits for a user who does nothing");
  std::function<void()> action = std::move(userActions.front());
  userActions.pop_front();
  action();
}

bool FakePlatform::folderExists(const std::string& path) const {
  std::string folder = path;
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folders.contains(folder);
}

bool FakePlatform::askYesNo(WindowValue, std::string_view text, std::string_view caption) {
  questions.push_back(std::string(caption) + "|" + std::string(text));
  return answerYes;
}

void FakePlatform::showInformation(WindowValue, std::string_view text, std::string_view caption) {
  informations.push_back(std::string(caption) + "|" + std::string(text));
}

bool FakePlatform::playFlashMovie(WindowValue, const std::string& movie, const FlashSettings&) {
  flashMovies.push_back(movie);
  return flashPlays;
}

}  // namespace brennic::ui::testing
