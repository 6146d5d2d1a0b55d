// Shows one dialog definition through the dialog view, for the GUI tests of
// the view: every control as a real window, the user's input printed one
// event per line on standard output (flushed at once, so a test waits for
// the line an action must produce), and the definition's rules run through
// the live properties after every event, as the runtime runs them.
//
//   dialog_viewer DEFINITION.dfm [--rules FILE] [--page FILE]
//
// --page loads a page into every page viewer; without it they show a text.
// Animations start at once. The program ends when the dialog is closed.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/dialog_form.h"
#include "ui/model/dialog_rules.h"
#include "ui/win32/dialog_view_win32.h"

namespace {

using namespace brennic::ui;

std::string_view eventName(ControlEventKind kind) {
  switch (kind) {
    case ControlEventKind::kClick:
      return "click";
    case ControlEventKind::kChange:
      return "change";
    case ControlEventKind::kClickCheck:
      return "click-check";
    case ControlEventKind::kKeyUp:
      return "key-up";
    case ControlEventKind::kMouseUp:
      return "mouse-up";
    case ControlEventKind::kScrolled:
      return "scrolled";
  }
  return "event";
}

// One line of words; GCC 12 at -O3 misreads chains of string operator+.
void print(std::initializer_list<std::string_view> words) {
  std::string line;
  for (std::string_view word : words) {
    if (word.empty()) continue;
    if (!line.empty()) line.append(" ");
    line.append(word);
  }
  line.append("\n");
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
}

class PrintingSink final : public DialogEventSink {
 public:
  explicit PrintingSink(std::vector<DialogRule> rules) : rules_(std::move(rules)) {}

  void setView(DialogView& view) { view_ = &view; }

  void applyRules() {
    if (view_ != nullptr) ApplyRules(rules_, view_->properties());
  }

  void controlEvent(const ControlEvent& event) override {
    std::string detail;
    if (event.event == ControlEventKind::kClickCheck) detail = std::to_string(event.item);
    if (event.event == ControlEventKind::kKeyUp) detail = std::to_string(event.key);
    print({eventName(event.event), event.control, detail});
    applyRules();
  }

  bool hotSpotClick(std::string_view control, std::string_view url) override {
    print({"hot-spot", control, url});
    return false;
  }

  void metaRefresh(std::string_view control, int delaySeconds, std::string_view url) override {
    print({"meta-refresh", control, std::to_string(delaySeconds), url});
  }

  bool closeQuery() override {
    ::PostQuitMessage(0);
    return true;
  }

  bool systemCommand(unsigned command) override {
    (void)command;
    return false;
  }

 private:
  std::vector<DialogRule> rules_;
  DialogView* view_ = nullptr;
};

int run(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: dialog_viewer DEFINITION.dfm [--rules FILE] [--page FILE]\n", stderr);
    return 2;
  }
  std::string rulesFile;
  std::string page;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--rules") rulesFile = argv[i + 1];
    if (option == "--page") page = argv[i + 1];
  }
  DialogForm model = DialogForm::load(argv[1]);
  std::vector<DialogRule> rules;
  if (!rulesFile.empty()) {
    for (const std::string& line : readRuleFile(rulesFile)) {
      if (std::optional<DialogRule> rule = parseRuleLine(line)) rules.push_back(*rule);
    }
  }
  PrintingSink sink(std::move(rules));
  const std::unique_ptr<DialogView> view = DialogView::create(model, sink);
  sink.setView(*view);
  for (const std::unique_ptr<ViewControl>& control : view->controls()) {
    if (auto* viewer = as<PageViewerControl>(control.get())) {
      if (page.empty() || !viewer->loadPage(page)) viewer->showHtml("No page given.");
    }
    if (auto* animation = as<AnimationControl>(control.get())) animation->startAnimation();
  }
  sink.applyRules();
  view->centreOnScreen();
  ::ShowWindow(view->window(), SW_SHOW);
  ::SetForegroundWindow(view->window());
  print({"shown"});
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (view->preTranslateMessage(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dialog_viewer: %s\n", error.what());
    return 1;
  }
}
