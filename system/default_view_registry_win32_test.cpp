#include "system/default_view_registry_win32.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scoped_handle.h"

namespace brennic {
namespace {

constexpr char kKey[] = "SOFTWARE\\BrennicDefaultViewTest";

void setValue(REGSAM view, const char* name, const std::string& value) {
  HKEY opened = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_WRITE | view, nullptr,
                              &opened, nullptr),
            ERROR_SUCCESS);
  const platform::ScopedRegistryKey key(opened);
  ASSERT_EQ(
      ::RegSetValueExA(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1)),
      ERROR_SUCCESS);
}

void deleteKey(REGSAM view) { ::RegDeleteKeyExA(HKEY_LOCAL_MACHINE, kKey, view, 0); }

// The x86_64 engine reads as the 32-bit engine would: the 32-bit view first,
// and the native view's counterpart where the 32-bit view lacks the value,
// as it lacks "ProgramFilesDir" on a system without 32-bit support.
TEST(DefaultViewRegistry, TheThirtyTwoBitViewThenTheNativeCounterpart) {
  deleteKey(KEY_WOW64_32KEY);
  deleteKey(KEY_WOW64_64KEY);
  setValue(KEY_WOW64_64KEY, "Folder", "native own");
  setValue(KEY_WOW64_64KEY, "Folder (x86)", "native for 32-bit");
  EXPECT_EQ(readDefaultViewText(HKEY_LOCAL_MACHINE, kKey, "Folder", "Folder (x86)"),
            "native for 32-bit");
  setValue(KEY_WOW64_32KEY, "Folder", "32-bit");
  EXPECT_EQ(readDefaultViewText(HKEY_LOCAL_MACHINE, kKey, "Folder", "Folder (x86)"), "32-bit");
  EXPECT_EQ(readDefaultViewText(HKEY_LOCAL_MACHINE, kKey, "Absent", "Absent too"), "");
  deleteKey(KEY_WOW64_32KEY);
  deleteKey(KEY_WOW64_64KEY);

  // This system's program files folder, as a 32-bit program sees it.
  EXPECT_EQ(readDefaultViewText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion",
                                "ProgramFilesDir", "ProgramFilesDir (x86)"),
            "C:\\Program Files (x86)");
}

}  // namespace
}  // namespace brennic
