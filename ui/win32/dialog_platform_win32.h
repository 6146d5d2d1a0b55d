// The dialog runtime's system on Windows: the script thread's message loop
// (the host's), message boxes, the folder browser, sounds, programs and shell
// links started from pages, and the Flash player of Flash frames.
#pragma once

#include <memory>

#include "ui/runtime/dialog_platform.h"

namespace brennic {
class Host;
}

namespace brennic::ui {

class FlashPlayers;

class Win32DialogPlatform final : public DialogPlatform {
 public:
  // `host` runs the message loop of the thread that owns the dialogs.
  explicit Win32DialogPlatform(Host& host);
  ~Win32DialogPlatform() override;

  void processPendingMessages() override;
  void handleOneMessage() override;
  [[nodiscard]] bool fileExists(const std::string& path) const override;
  [[nodiscard]] bool folderExists(const std::string& path) const override;
  [[nodiscard]] std::optional<std::uint64_t> freeBytesAvailable(
      const std::string& root) const override;
  [[nodiscard]] std::string currentDirectory() const override;
  void setCurrentDirectory(const std::string& folder) override;
  void suppressCriticalErrorBoxes() override;
  bool askYesNo(WindowValue owner, std::string_view text, std::string_view caption) override;
  void showInformation(WindowValue owner, std::string_view text, std::string_view caption) override;
  std::optional<std::string> browseForFolder(WindowValue owner) override;
  void playSound(const std::string& file) override;
  void startProgram(const std::string& file, const std::string& parameters) override;
  void openWithShell(const std::string& address) override;
  bool playFlashMovie(WindowValue frame, const std::string& movie,
                      const FlashSettings& settings) override;
  void stopFlashMovie(WindowValue frame) override;

 private:
  Host& host_;
  std::unique_ptr<FlashPlayers> flashPlayers_;
};

}  // namespace brennic::ui
