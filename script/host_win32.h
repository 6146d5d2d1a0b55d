#pragma once
// The host of a real Windows run: window messages of the calling thread,
// message boxes without owner, the user's date and time formats. The dialog
// runtime installs the filter that gives its dialogs their keys.

#include <windows.h>

#include <functional>

#include "script/host.h"

namespace brennic {

class Win32Host final : public Host {
 public:
  void processPendingMessages() override;
  void handleOneMessage() override;
  void showMessage(std::string_view text, std::string_view caption, MessageBoxIcon icon) override;
  // Watches the worker's thread, its wake-up event and the message queue at
  // once: a worker that ends or publishes ends the step without polling.
  void waitStep(const Worker& worker, std::optional<std::chrono::milliseconds> timeout) override;
  [[nodiscard]] std::int64_t now() const override;
  [[nodiscard]] std::string dateText(std::int64_t seconds) const override;
  [[nodiscard]] std::string timeText(std::int64_t seconds) const override;

  // Sees each message of the loop before it is dispatched; true when it
  // handled the message (a dialog's Tab, Enter, Escape, mnemonics).
  std::function<bool(MSG&)> preTranslate;
};

}  // namespace brennic
