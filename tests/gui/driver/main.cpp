// ui_driver: drives the windows of another Windows process for end-to-end
// tests, one command per run or a script of commands:
//   ui_driver COMMAND [ARGUMENT...] [OPTIONS]
//   ui_driver -f FILE|-      one command per line; "#" starts a comment line;
//                            stops at the first command that fails
// docs/testing-gui.md describes the commands and the exit codes.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gui/driver/commands.h"
#include "tests/gui/driver/driver_error.h"
#include "tests/gui/driver/text.h"

namespace {

using brennic::gui::DriverError;

std::string readAll(const std::wstring& path) {
  FILE* file = path == L"-" ? stdin : ::_wfopen(path.c_str(), L"rb");
  if (file == nullptr) {
    throw DriverError(brennic::gui::kExitUsage, "cannot read " + brennic::gui::toUtf8(path));
  }
  std::string text;
  char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, n);
  if (file != stdin) std::fclose(file);
  return text;
}

int runScript(const std::wstring& path) {
  std::istringstream lines(readAll(path));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::wstring> words = brennic::gui::splitWords(brennic::gui::fromUtf8(line));
    if (words.empty() || words[0].rfind(L"#", 0) == 0) continue;
    try {
      brennic::gui::runCommand(brennic::gui::parseRequest(words));
    } catch (const DriverError& error) {
      std::fprintf(stderr, "ui_driver: line %d: %s\n", number, error.what());
      return error.code();
    }
  }
  return brennic::gui::kExitOk;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: ui_driver COMMAND [ARGUMENT...] [OPTIONS] | ui_driver -f FILE|-\n%s",
                 brennic::gui::commandSummary());
    return brennic::gui::kExitUsage;
  }
  try {
    if (std::wstring(argv[1]) == L"-f") {
      if (argc != 3) throw DriverError(brennic::gui::kExitUsage, "-f wants one file");
      return runScript(argv[2]);
    }
    brennic::gui::runCommand(
        brennic::gui::parseRequest(std::vector<std::wstring>(argv + 1, argv + argc)));
    return brennic::gui::kExitOk;
  } catch (const DriverError& error) {
    std::fprintf(stderr, "ui_driver: %s\n", error.what());
    return error.code();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ui_driver: %s\n", error.what());
    return brennic::gui::kExitFailed;
  }
}
