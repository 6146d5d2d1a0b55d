#pragma once
// What the installer run does with each message Windows Installer sends to
// its external user-interface handler: a message box (unless the run is
// silent), the answer given back, and the progress the message moves.
#include <functional>
#include <string>
#include <string_view>

#include "installer/installer_progress.h"

namespace brennic {

// Message kinds: the top byte of the message type.
enum InstallerMessageKind : unsigned {
  kInstallerFatalExit = 0x00000000,
  kInstallerError = 0x01000000,
  kInstallerWarning = 0x02000000,
  kInstallerUser = 0x03000000,
  kInstallerInfo = 0x04000000,
  kInstallerFilesInUse = 0x05000000,
  kInstallerResolveSource = 0x06000000,
  kInstallerOutOfDiskSpace = 0x07000000,
  kInstallerActionStart = 0x08000000,
  kInstallerActionData = 0x09000000,
  kInstallerProgress = 0x0A000000,
  kInstallerCommonData = 0x0B000000,
  kInstallerInitialize = 0x0C000000,
  kInstallerTerminate = 0x0D000000,
  kInstallerShowDialog = 0x0E000000,
};
inline constexpr unsigned kInstallerKindMask = 0xFF000000;
inline constexpr unsigned kInstallerStyleMask = 0x00FFFFFF;
// The answer that stops the installer (IDCANCEL).
inline constexpr int kInstallerAnswerCancel = 2;

struct InstallerMessageReaction {
  bool showBox = false;
  std::string boxText;
  unsigned boxStyle = 0;  // the buttons the installer asked for plus the icon
  int answer = 0;         // when no box is shown (a silent run, or no box at all)
  bool rememberAsError = false;
};

// The reaction to one message; action-start, action-data and progress
// messages move `progress`. `messageText` gives the engine's numbered texts
// (the box prefixes).
InstallerMessageReaction reactToInstallerMessage(
    unsigned messageType, std::string_view text, InstallerProgress& progress,
    const std::function<std::string(int)>& messageText);

// Result 1618 (another installation runs) repeats the call: before each
// repetition the progress shows "Windows Installer" and a growing ellipsis at
// 100 of 100 (through `show`), then `waitCancelled` waits the retry interval
// and answers true when the run was cancelled meanwhile, which ends the
// loop. Returns the last result.
inline constexpr unsigned kRetryIntervalMilliseconds = 3141;
unsigned retryWhileAnotherInstallRuns(const std::function<unsigned()>& call,
                                      const std::function<void(const std::string&)>& show,
                                      const std::function<bool()>& waitCancelled);

}  // namespace brennic
