// Prepares and removes what the system-command scripts read: registry keys,
// files with version resources, a read-only file, text files.
//
//   system_fixture setup FOLDER     creates everything (FOLDER must exist)
//   system_fixture cleanup          removes the registry keys
// Exit code 0 on success.

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "system/version_resource_test_support.h"

namespace {

constexpr char kUserKey[] = "Software\\BrennicE2E";
constexpr char kViewKey[] = "Software\\BrennicE2EView";
constexpr char kProbeName[] = "\\brennic_e2e_probe.txt";

bool setValue(HKEY key, const char* name, DWORD type, const void* data, DWORD size) {
  return ::RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size) ==
         ERROR_SUCCESS;
}

bool createKey(HKEY root, const char* path, REGSAM view, HKEY* key) {
  return ::RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, key,
                           nullptr) == ERROR_SUCCESS;
}

bool writeText(const std::string& path, const char* text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

std::string wow64Folder() {
  char folder[MAX_PATH] = {};
  return ::GetSystemWow64DirectoryA(folder, MAX_PATH) ? folder : "";
}

int setup(const std::string& folder) {
  HKEY key = nullptr;
  if (!createKey(HKEY_CURRENT_USER, kUserKey, 0, &key)) return 2;
  const bool userValues = setValue(key, "Text", REG_SZ, "hello", 6) &&
                          setValue(key, "Multi", REG_MULTI_SZ, "a\0b\0", 5);
  ::RegCloseKey(key);
  // Only the 32-bit view holds this one, as a 32-bit program's writes land.
  if (!userValues || !createKey(HKEY_LOCAL_MACHINE, kViewKey, KEY_WOW64_32KEY, &key)) return 3;
  const bool viewValue = setValue(key, "Bits", REG_SZ, "32", 3);
  ::RegCloseKey(key);
  if (!viewValue) return 4;

  if (!brennic::writeVersionedFile(folder + "\\old.exe", 1, 2, 3, 9) ||
      !brennic::writeVersionedFile(folder + "\\new.exe", 1, 2, 3, 10)) {
    return 5;
  }
  const std::string readOnly = folder + "\\readonly.txt";
  if (!writeText(folder + "\\three.txt", "one\r\ntwo\r\nthree\r\n") ||
      !writeText(folder + "\\two.txt", "a\r\nb\r\n") || !writeText(folder + "\\empty.txt", "") ||
      !writeText(readOnly, "first\r\n") ||
      !::SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY)) {
    return 6;
  }
  if (!::WritePrivateProfileStringA("Main", "Key", "ini value", (folder + "\\s.ini").c_str())) {
    return 7;
  }
  // A file that only the 32-bit system folder holds.
  if (!writeText(wow64Folder() + kProbeName, "32")) return 8;
  return 0;
}

int cleanup() {
  ::RegDeleteTreeA(HKEY_CURRENT_USER, kUserKey);
  ::RegDeleteKeyExA(HKEY_LOCAL_MACHINE, kViewKey, KEY_WOW64_32KEY, 0);
  ::DeleteFileA((wow64Folder() + kProbeName).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "setup" && argc == 3) return setup(argv[2]);
  if (command == "cleanup") return cleanup();
  std::fprintf(stderr, "usage: system_fixture setup FOLDER | cleanup\n");
  return 1;
}
