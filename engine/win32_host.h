#pragma once
// The interpreter's host on Windows: the real message queue, real message
// boxes and the user's date and time formats.

#include "script/host.h"

namespace brennic {

class Win32Host final : public Host {
 public:
  void processPendingMessages() override;
  void handleOneMessage() override;
  void showMessage(std::string_view text, std::string_view caption, MessageBoxIcon icon) override;
  [[nodiscard]] bool progressWindowOpen() const override { return false; }
  [[nodiscard]] bool cancelRequested() const override { return false; }
  [[nodiscard]] std::int64_t now() const override;
  [[nodiscard]] std::string dateText(std::int64_t seconds) const override;
  [[nodiscard]] std::string timeText(std::int64_t seconds) const override;
};

}  // namespace brennic
