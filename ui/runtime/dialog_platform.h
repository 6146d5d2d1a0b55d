// What the dialog runtime needs from the system besides the dialogs' own
// controls (ui/runtime/dialog_surface.h): the message loop of the thread that owns
// the dialogs, files and folders, the system's boxes and folder browser, and
// what links on an HTML page start. The Win32 implementation serves the
// engine; native tests supply their own, which stands in for the user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/runtime/wizard_window_state.h"

namespace brennic::ui {

// The switches of a Flash frame that playing a movie consults.
struct FlashSettings {
  bool autoSize = false;
  bool autoRegister = true;
  bool autoScale = true;
  bool loop = false;
  std::string supportFolder;  // holds "flash.ocx", the player that may be registered
};

class DialogPlatform {
 public:
  virtual ~DialogPlatform() = default;

  // Handles every window message already queued, without waiting.
  virtual void processPendingMessages() = 0;
  // Handles one window message, waiting for one when none is queued.
  virtual void handleOneMessage() = 0;

  [[nodiscard]] virtual bool fileExists(const std::string& path) const = 0;
  [[nodiscard]] virtual bool folderExists(const std::string& path) const = 0;
  // Bytes available to the user on a drive ("C:\"); nothing when unknown.
  [[nodiscard]] virtual std::optional<std::uint64_t> freeBytesAvailable(
      const std::string& root) const = 0;
  [[nodiscard]] virtual std::string currentDirectory() const = 0;
  virtual void setCurrentDirectory(const std::string& folder) = 0;
  // The system's critical-error boxes (a drive without a disk) are off for
  // the process from now on.
  virtual void suppressCriticalErrorBoxes() = 0;

  // A Yes/No question box (question icon, No the default) owned by `owner`;
  // true for Yes.
  virtual bool askYesNo(WindowValue owner, std::string_view text, std::string_view caption) = 0;
  // An information box owned by `owner`.
  virtual void showInformation(WindowValue owner, std::string_view text,
                               std::string_view caption) = 0;
  // The system's folder browser for file-system folders, owned by `owner`;
  // nothing when the user chose none.
  virtual std::optional<std::string> browseForFolder(WindowValue owner) = 0;

  // Plays a sound file without waiting for it.
  virtual void playSound(const std::string& file) = 0;
  // Starts a program shown normally; failures are ignored.
  virtual void startProgram(const std::string& file, const std::string& parameters) = 0;
  // Opens a mail or web address with the shell's default handler.
  virtual void openWithShell(const std::string& address) = 0;

  // Plays a Flash movie in the frame's window; false when no player could be
  // created or loaded. Stopping frees the frame's player.
  virtual bool playFlashMovie(WindowValue frame, const std::string& movie,
                              const FlashSettings& settings) = 0;
  virtual void stopFlashMovie(WindowValue frame) = 0;
};

}  // namespace brennic::ui
