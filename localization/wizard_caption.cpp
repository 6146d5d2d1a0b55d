#include "localization/wizard_caption.h"

#include <mutex>
#include <utility>

namespace brennic {
namespace {

// The product name and the fixed word after it are the engine's own, not
// messages: a translation cannot change them.
constexpr std::string_view kEngineName = "Brennic";
constexpr std::string_view kWizardWord = " Wizard";

struct CaptionState {
  std::mutex mutex;
  std::string title;
  bool logoFlag = false;
};

CaptionState& captionState() {
  static CaptionState state;
  return state;
}

}  // namespace

std::string WizardCaptionSuffix() {
  return std::string(" - ").append(kEngineName).append(kWizardWord);
}

std::string WizardCaption(const std::string& title, bool logoFlag) {
  if (logoFlag) return title;
  if (title.empty()) return std::string(kEngineName).append(kWizardWord);
  return title + WizardCaptionSuffix();
}

void SetCaptionState(std::string title, bool logoFlag) {
  CaptionState& state = captionState();
  std::lock_guard lock(state.mutex);
  state.title = std::move(title);
  state.logoFlag = logoFlag;
}

std::string WizardCaption() {
  CaptionState& state = captionState();
  std::lock_guard lock(state.mutex);
  return WizardCaption(state.title, state.logoFlag);
}

bool LogoFlag() {
  CaptionState& state = captionState();
  std::lock_guard lock(state.mutex);
  return state.logoFlag;
}

}  // namespace brennic
