#include "ui/runtime/message_requests.h"

#include <algorithm>

namespace brennic::ui {
namespace {

constexpr std::string_view kTrayFlagOn = "TRUE";
constexpr std::int32_t kShortestBalloonSeconds = 10;
constexpr std::int32_t kLongestBalloonSeconds = 30;
constexpr std::uint32_t kInvalidWindowHandle = 1400;  // ERROR_INVALID_WINDOW_HANDLE
constexpr std::uint32_t kProcedureNotFound = 127;     // ERROR_PROC_NOT_FOUND

}  // namespace

MessageIcon messageIconOf(std::int32_t code) {
  switch (code) {
    case 0:
      return MessageIcon::kInformation;
    case 1:
      return MessageIcon::kQuestion;
    case 2:
      return MessageIcon::kWarning;
    case 3:
      return MessageIcon::kError;
    default:
      return MessageIcon::kNone;
  }
}

MessageButtons messageButtonsOf(std::int32_t code) {
  switch (code) {
    case 0:
      return MessageButtons::kAbortRetryIgnore;
    case 2:
      return MessageButtons::kOkCancel;
    case 3:
      return MessageButtons::kRetryCancel;
    case 4:
      return MessageButtons::kYesNo;
    case 5:
      return MessageButtons::kYesNoCancel;
    default:
      return MessageButtons::kOk;
  }
}

std::string_view pressedButtonText(PressedButton pressed) {
  switch (pressed) {
    case PressedButton::kOk:
      return "OK";
    case PressedButton::kCancel:
      return "CANCEL";
    case PressedButton::kAbort:
      return "ABORT";
    case PressedButton::kRetry:
      return "RETRY";
    case PressedButton::kIgnore:
      return "IGNORE";
    case PressedButton::kYes:
      return "YES";
    case PressedButton::kNo:
      return "NO";
  }
  return kNoMessageBoxText;
}

bool retryWithoutOwner(std::uint32_t lastError) {
  return lastError == kInvalidWindowHandle || lastError == kProcedureNotFound;
}

BalloonIcon balloonIconOf(std::int32_t code) {
  switch (code) {
    case 0:
      return BalloonIcon::kInformation;
    case 1:
      return BalloonIcon::kWarning;
    case 2:
      return BalloonIcon::kError;
    default:
      return BalloonIcon::kNone;
  }
}

std::int32_t balloonTimeoutSeconds(std::int32_t requested) {
  return std::clamp(requested, kShortestBalloonSeconds, kLongestBalloonSeconds);
}

SystemTrayFlags systemTrayFlagsOf(std::string_view first, std::string_view second,
                                  std::string_view third, std::string_view fourth) {
  return {first == kTrayFlagOn, second == kTrayFlagOn, third == kTrayFlagOn, fourth == kTrayFlagOn};
}

}  // namespace brennic::ui
