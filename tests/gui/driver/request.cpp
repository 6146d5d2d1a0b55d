#include "tests/gui/driver/request.h"

#include "tests/gui/driver/driver_error.h"
#include "tests/gui/driver/text.h"

namespace brennic::gui {
namespace {

[[noreturn]] void usage(const std::wstring& what) { throw DriverError(kExitUsage, toUtf8(what)); }

int numberOption(const std::wstring& option, const std::wstring& value) {
  long long number = 0;
  if (!parseNumber(value, number) || number < 0 || number > 0x7FFFFFFF) {
    usage(option + L" wants a number, got '" + value + L"'");
  }
  return static_cast<int>(number);
}

}  // namespace

Request parseRequest(const std::vector<std::wstring>& words) {
  if (words.empty()) usage(L"no command");
  Request request;
  request.command = words[0];
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::wstring& word = words[i];
    if (word == L"--") {
      request.program.assign(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
      break;
    }
    if (word.rfind(L"--", 0) != 0) {
      request.arguments.push_back(word);
      continue;
    }
    if (word == L"--mouse") {
      request.realMouse = true;
      continue;
    }
    if (word == L"--close") {
      request.close = true;
      continue;
    }
    if (word == L"--terminate") {
      request.terminate = true;
      continue;
    }
    if (i + 1 == words.size()) usage(word + L" wants a value");
    const std::wstring& value = words[++i];
    if (word == L"--caption") {
      request.window.caption = value;
    } else if (word == L"--caption-has") {
      request.window.captionHas = value;
    } else if (word == L"--class") {
      request.window.className = value;
    } else if (word == L"--name") {
      request.control.name = value;
    } else if (word == L"--ctl-class") {
      request.control.className = value;
    } else if (word == L"--index") {
      request.control.index = numberOption(word, value);
    } else if (word == L"--text") {
      request.control.text = value;
    } else if (word == L"--id") {
      request.control.id = numberOption(word, value);
    } else if (word == L"--timeout") {
      request.timeoutMs = static_cast<unsigned>(numberOption(word, value));
    } else {
      usage(L"unknown option " + word);
    }
  }
  return request;
}

}  // namespace brennic::gui
