// Engine text (the system code page) to and from the UTF-16 the windows of
// the dialog view take; window texts read and written as engine text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace brennic::ui {

std::wstring widen(std::string_view text);
// Characters the code page lacks become "?".
std::string narrow(std::wstring_view text);

std::string windowText(HWND window);
void setWindowText(HWND window, std::string_view text);

}  // namespace brennic::ui
