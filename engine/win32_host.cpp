#include "engine/win32_host.h"

#include <windows.h>

#include <ctime>

namespace brennic {
namespace {

// Seconds since 1970 as local calendar time.
SYSTEMTIME localTimeOf(std::int64_t seconds) {
  constexpr std::int64_t kEpochIn100ns = 116444736000000000LL;  // 1601 to 1970
  const auto ticks = static_cast<std::uint64_t>(seconds * 10000000LL + kEpochIn100ns);
  FILETIME utc{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  FILETIME local{};
  SYSTEMTIME result{};
  ::FileTimeToLocalFileTime(&utc, &local);
  ::FileTimeToSystemTime(&local, &result);
  return result;
}

UINT iconStyle(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::kError:
      return MB_ICONERROR;
    case MessageBoxIcon::kWarning:
      return MB_ICONWARNING;
    case MessageBoxIcon::kInformation:
      return MB_ICONINFORMATION;
    case MessageBoxIcon::kQuestion:
      return MB_ICONQUESTION;
    case MessageBoxIcon::kNone:
      break;
  }
  return 0;
}

}  // namespace

void Win32Host::processPendingMessages() {
  MSG message{};
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

void Win32Host::handleOneMessage() {
  MSG message{};
  if (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

void Win32Host::showMessage(std::string_view text, std::string_view caption, MessageBoxIcon icon) {
  ::MessageBoxA(nullptr, std::string(text).c_str(), std::string(caption).c_str(),
                MB_OK | iconStyle(icon));
}

std::int64_t Win32Host::now() const { return static_cast<std::int64_t>(std::time(nullptr)); }

std::string Win32Host::dateText(std::int64_t seconds) const {
  const SYSTEMTIME time = localTimeOf(seconds);
  char buffer[128] = {};
  ::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, buffer, sizeof buffer);
  return buffer;
}

std::string Win32Host::timeText(std::int64_t seconds) const {
  const SYSTEMTIME time = localTimeOf(seconds);
  char buffer[128] = {};
  ::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, buffer, sizeof buffer);
  return buffer;
}

}  // namespace brennic
