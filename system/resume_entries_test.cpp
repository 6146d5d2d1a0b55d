#include "system/resume_entries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "system/system_view.h"
#endif

namespace brennic {
namespace {

TEST(ResumeEntries, ValueNameAndData) {
  EXPECT_EQ(resumeValueName("{6A3C0D5E-1B2F-4C7D-9E8A-0F1B2C3D4E5F}"), "6A3C0D5E");
  EXPECT_EQ(resumeValueName(""), "");
  EXPECT_EQ(resumeValueName("{6A3C0D5"), "");
  EXPECT_EQ(resumeValueData("C:\\Setup Files\\setup.exe", ""), "\"C:\\Setup Files\\setup.exe\"");
  EXPECT_EQ(resumeValueData("C:\\setup.exe", "/s TARGETDIR=C:\\App"),
            "\"C:\\setup.exe\" /s TARGETDIR=C:\\App");
}

#ifdef _WIN32
// The entries lie in the engine's default view: the machine Run key of the
// 32-bit view on 64-bit Windows.
REGSAM view() { return defaultRegistryViewFlag(currentViewPlatform()); }

bool runValueExists(HKEY root, const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, std::string(kRunKey).c_str(), 0, KEY_READ | view(), &key) !=
      ERROR_SUCCESS) {
    return false;
  }
  const bool exists = RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr) == 0;
  RegCloseKey(key);
  return exists;
}

void writeRunValue(HKEY root, const char* name, const char* data) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(root, std::string(kRunKey).c_str(), 0, nullptr, 0,
                            KEY_SET_VALUE | view(), nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data),
                 static_cast<DWORD>(strlen(data) + 1));
  RegCloseKey(key);
}

TEST(ResumeEntries, ClearingRemovesTheProductsEntriesOnly) {
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    writeRunValue(root, "B1E7C0DE", "\"C:\\setup.exe\"");
    writeRunValue(root, "B1E7C0DF", "\"C:\\other.exe\"");
  }
  clearResumeEntries("{B1E7C0DE-0000-4000-8000-000000000001}");
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    EXPECT_FALSE(runValueExists(root, "B1E7C0DE"));
    EXPECT_TRUE(runValueExists(root, "B1E7C0DF"));
  }
  clearResumeEntries("{B1E7C0DF-0000-4000-8000-000000000001}");
  clearResumeEntries("{B1E7C0DF-0000-4000-8000-000000000001}");  // nothing left: no error
  EXPECT_FALSE(runValueExists(HKEY_CURRENT_USER, "B1E7C0DF"));
}
#endif

}  // namespace
}  // namespace brennic
