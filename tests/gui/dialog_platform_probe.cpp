// Calls one of the dialog runtime's system boxes on Windows and prints what it
// returned, for dialog_platform_e2e.sh to answer the box from the UI driver.
//
//   dialog_platform_probe ask TEXT CAPTION     prints "yes" or "no"
//   dialog_platform_probe inform TEXT CAPTION  prints "informed"
//   dialog_platform_probe browse               prints "folder PATH" or "none"

#include <cstdio>
#include <cstring>
#include <string>

#include "script/host_win32.h"
#include "ui/win32/dialog_platform_win32.h"

namespace {

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  brennic::Win32Host host;
  brennic::ui::Win32DialogPlatform platform(host);
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "ask" && argc == 4) {
    say(platform.askYesNo(0, argv[2], argv[3]) ? "yes" : "no");
  } else if (command == "inform" && argc == 4) {
    platform.showInformation(0, argv[2], argv[3]);
    say("informed");
  } else if (command == "browse" && argc == 2) {
    const std::optional<std::string> folder = platform.browseForFolder(0);
    say(folder ? "folder " + *folder : "none");
  } else {
    std::fprintf(stderr, "usage: dialog_platform_probe ask|inform TEXT CAPTION | browse\n");
    return 2;
  }
  return 0;
}
