#include "ui/win32/dialog_platform_win32.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

#include "platform/disk_space.h"
#include "platform/file_system.h"
#include "platform/system_library.h"
#include "script/host.h"
#include "ui/win32/flash_player_win32.h"

namespace brennic::ui {
namespace {

HWND windowOf(WindowValue value) { return reinterpret_cast<HWND>(value); }

std::string text(std::string_view view) { return std::string(view); }

// The folder browser's new style needs OLE on the calling thread.
class OleScope {
 public:
  OleScope() : initialized_(SUCCEEDED(::OleInitialize(nullptr))) {}
  ~OleScope() {
    if (initialized_) ::OleUninitialize();
  }
  OleScope(const OleScope&) = delete;
  OleScope& operator=(const OleScope&) = delete;

 private:
  bool initialized_;
};

}  // namespace

Win32DialogPlatform::Win32DialogPlatform(Host& host)
    : host_(host), flashPlayers_(std::make_unique<FlashPlayers>()) {}

Win32DialogPlatform::~Win32DialogPlatform() = default;

void Win32DialogPlatform::processPendingMessages() { host_.processPendingMessages(); }

void Win32DialogPlatform::handleOneMessage() { host_.handleOneMessage(); }

bool Win32DialogPlatform::fileExists(const std::string& path) const {
  return platform::fileExists(path);
}

bool Win32DialogPlatform::folderExists(const std::string& path) const {
  return platform::folderExists(path);
}

std::optional<std::uint64_t> Win32DialogPlatform::freeBytesAvailable(
    const std::string& root) const {
  return platform::freeBytesAvailable(root);
}

std::string Win32DialogPlatform::currentDirectory() const {
  char buffer[MAX_PATH];
  const DWORD length = ::GetCurrentDirectoryA(MAX_PATH, buffer);
  return length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string();
}

void Win32DialogPlatform::setCurrentDirectory(const std::string& folder) {
  if (!folder.empty()) (void)::SetCurrentDirectoryA(folder.c_str());
}

void Win32DialogPlatform::suppressCriticalErrorBoxes() {
  const UINT previous = ::SetErrorMode(SEM_FAILCRITICALERRORS);
  ::SetErrorMode(previous | SEM_FAILCRITICALERRORS);
}

bool Win32DialogPlatform::askYesNo(WindowValue owner, std::string_view question,
                                   std::string_view caption) {
  return ::MessageBoxA(windowOf(owner), text(question).c_str(), text(caption).c_str(),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void Win32DialogPlatform::showInformation(WindowValue owner, std::string_view information,
                                          std::string_view caption) {
  ::MessageBoxA(windowOf(owner), text(information).c_str(), text(caption).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

std::optional<std::string> Win32DialogPlatform::browseForFolder(WindowValue owner) {
  OleScope ole;
  BROWSEINFOA browse{};
  browse.hwndOwner = windowOf(owner);
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderA(&browse);
  if (chosen == nullptr) return std::nullopt;
  char path[MAX_PATH] = {};
  const bool named = ::SHGetPathFromIDListA(chosen, path) != FALSE;
  ::CoTaskMemFree(chosen);
  if (!named) return std::nullopt;
  return std::string(path);
}

void Win32DialogPlatform::playSound(const std::string& file) {
  // The sound library is loaded when a page first asks for a sound, from the
  // system folder only; it stays for the process.
  using PlaySoundFunction = BOOL(WINAPI*)(LPCSTR, UINT);
  static const platform::ScopedModule library = platform::loadSystemLibrary("winmm.dll");
  if (!library) return;
  constexpr UINT kAsync = 0x0001;  // SND_ASYNC
  if (auto play = platform::procAddress<PlaySoundFunction>(library.get(), "sndPlaySoundA")) {
    play(file.c_str(), kAsync);
  }
}

void Win32DialogPlatform::startProgram(const std::string& file, const std::string& parameters) {
  // The program is named on its own and quoted in the command line, so a path
  // with blanks cannot start another program.
  std::string commandLine = "\"" + file + "\"";
  if (!parameters.empty()) commandLine += " " + parameters;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION process{};
  if (::CreateProcessA(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &process)) {
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
}

void Win32DialogPlatform::openWithShell(const std::string& address) {
  ::ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

bool Win32DialogPlatform::playFlashMovie(WindowValue frame, const std::string& movie,
                                         const FlashSettings& settings) {
  return flashPlayers_->play(windowOf(frame), movie, settings);
}

void Win32DialogPlatform::stopFlashMovie(WindowValue frame) {
  flashPlayers_->stop(windowOf(frame));
}

}  // namespace brennic::ui
