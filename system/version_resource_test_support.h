#pragma once
// Test files with version resources: a copy of the running program whose
// version resource says the version asked for.

#include <windows.h>

#include <string>
#include <vector>

namespace brennic {

inline bool writeVersionedFile(const std::string& path, WORD major, WORD minor, WORD build,
                               WORD revision) {
  char self[MAX_PATH] = {};
  if (::GetModuleFileNameA(nullptr, self, MAX_PATH) == 0) return false;
  if (!::CopyFileA(self, path.c_str(), FALSE)) return false;

  // VS_VERSIONINFO: header, key, padding to 32 bits, fixed information.
  std::vector<char> block;
  auto appendWord = [&block](WORD w) {
    block.push_back(static_cast<char>(w & 0xFF));
    block.push_back(static_cast<char>(w >> 8));
  };
  appendWord(0);  // total length, set below
  appendWord(sizeof(VS_FIXEDFILEINFO));
  appendWord(0);  // binary data
  for (const wchar_t c : std::wstring(L"VS_VERSION_INFO")) appendWord(static_cast<WORD>(c));
  appendWord(0);
  while (block.size() % 4 != 0) block.push_back(0);
  VS_FIXEDFILEINFO info{};
  info.dwSignature = 0xFEEF04BD;
  info.dwStrucVersion = 0x00010000;
  info.dwFileVersionMS = MAKELONG(minor, major);
  info.dwFileVersionLS = MAKELONG(revision, build);
  info.dwProductVersionMS = info.dwFileVersionMS;
  info.dwProductVersionLS = info.dwFileVersionLS;
  const char* raw = reinterpret_cast<const char*>(&info);
  block.insert(block.end(), raw, raw + sizeof info);
  block[0] = static_cast<char>(block.size() & 0xFF);
  block[1] = static_cast<char>(block.size() >> 8);

  HANDLE update = ::BeginUpdateResourceA(path.c_str(), FALSE);
  if (update == nullptr) return false;
  if (!::UpdateResourceA(update, MAKEINTRESOURCEA(16), MAKEINTRESOURCEA(1),
                         MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), block.data(),
                         static_cast<DWORD>(block.size()))) {
    ::EndUpdateResourceA(update, TRUE);
    return false;
  }
  return ::EndUpdateResourceA(update, FALSE) != FALSE;
}

}  // namespace brennic
