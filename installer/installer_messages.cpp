#include "installer/installer_messages.h"

#include "installer/command_line.h"
#include "localization/message_table.h"

namespace brennic {
namespace {

constexpr unsigned kIconStop = 0x10;
constexpr unsigned kIconQuestion = 0x20;
constexpr unsigned kIconWarning = 0x30;
constexpr std::string_view kTwoLineBreaks = "\r\r";

InstallerMessageReaction box(std::string text, unsigned style, int silentAnswer) {
  InstallerMessageReaction reaction;
  reaction.showBox = true;
  reaction.boxText = std::move(text);
  reaction.boxStyle = style;
  reaction.answer = silentAnswer;
  return reaction;
}

InstallerMessageReaction answer(int value) {
  InstallerMessageReaction reaction;
  reaction.answer = value;
  return reaction;
}

}  // namespace

InstallerMessageReaction reactToInstallerMessage(
    unsigned messageType, std::string_view text, InstallerProgress& progress,
    const std::function<std::string(int)>& messageText) {
  const unsigned style = messageType & kInstallerStyleMask;
  const auto prefixed = [&](int message) {
    return messageText(message) + std::string(kTwoLineBreaks) + std::string(text);
  };
  switch (messageType & kInstallerKindMask) {
    case kInstallerFatalExit: {
      InstallerMessageReaction reaction = box(prefixed(kMsgFatalError), style | kIconStop, 0);
      reaction.rememberAsError = true;
      return reaction;
    }
    case kInstallerError: {
      InstallerMessageReaction reaction = box(prefixed(kMsgError), style | kIconStop, 1);
      reaction.rememberAsError = true;
      return reaction;
    }
    case kInstallerWarning:
      return box(prefixed(kMsgWarning), style | kIconWarning, 1);
    case kInstallerUser:
      return box(std::string(text), style | kIconQuestion, 1);
    case kInstallerOutOfDiskSpace:
      return box(prefixed(kMsgOutOfDiskSpace), style | kIconStop, 1);
    case kInstallerResolveSource:
      return answer(0);
    case kInstallerActionStart:
      progress.actionStart(text);
      return answer(1);
    case kInstallerActionData:
      progress.actionData(text);
      return answer(1);
    case kInstallerProgress:
      progress.progressMessage(text);
      return answer(1);
    case kInstallerInfo:
    case kInstallerCommonData:
    case kInstallerInitialize:
    case kInstallerTerminate:
    case kInstallerShowDialog:
      return answer(1);
    default:
      return answer(0);
  }
}

unsigned retryWhileAnotherInstallRuns(const std::function<unsigned()>& call,
                                      const std::function<void(const std::string&)>& show,
                                      const std::function<bool()>& waitCancelled) {
  std::string ellipsis;
  for (;;) {
    const unsigned result = call();
    if (result != kInstallerAnotherRunning) return result;
    ellipsis = ellipsis.size() >= 3 ? "." : ellipsis + ".";
    show("Windows Installer" + ellipsis);
    if (waitCancelled()) return result;
  }
}

}  // namespace brennic
