#pragma once
// The host of a real Windows run: window messages of the calling thread,
// message boxes without owner, the user's date and time formats. Whether a
// progress window is open and whether the user cancelled belong to the dialog
// runtime, which installs them as functions, as it installs the filter that
// gives its dialogs their keys.

#include <windows.h>

#include <functional>

#include "script/host.h"

namespace brennic {

class Win32Host final : public Host {
 public:
  void processPendingMessages() override;
  void handleOneMessage() override;
  void showMessage(std::string_view text, std::string_view caption, MessageBoxIcon icon) override;
  [[nodiscard]] bool progressWindowOpen() const override;
  [[nodiscard]] bool cancelRequested() const override;
  [[nodiscard]] std::int64_t now() const override;
  [[nodiscard]] std::string dateText(std::int64_t seconds) const override;
  [[nodiscard]] std::string timeText(std::int64_t seconds) const override;

  std::function<bool()> progressWindow;
  std::function<bool()> cancel;
  // Sees each message of the loop before it is dispatched; true when it
  // handled the message (a dialog's Tab, Enter, Escape, mnemonics).
  std::function<bool(MSG&)> preTranslate;

 private:
  void dispatchMessage(MSG& message);
};

}  // namespace brennic
