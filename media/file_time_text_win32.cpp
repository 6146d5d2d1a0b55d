#include <windows.h>

#include "media/seven_zip_wrap.h"

namespace brennic {

// The user's short date and time formats, as the system shows them.
std::string fileTimeText(std::uint64_t fileTime) {
  FILETIME utc;
  utc.dwLowDateTime = static_cast<DWORD>(fileTime);
  utc.dwHighDateTime = static_cast<DWORD>(fileTime >> 32);
  FILETIME local;
  SYSTEMTIME time;
  if (!::FileTimeToLocalFileTime(&utc, &local) || !::FileTimeToSystemTime(&local, &time)) return {};
  char date[128] = {};
  char clock[128] = {};
  if (::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, date, sizeof date) ==
          0 ||
      ::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, clock, sizeof clock) == 0) {
    return {};
  }
  return std::string(date) + " " + clock;
}

}  // namespace brennic
