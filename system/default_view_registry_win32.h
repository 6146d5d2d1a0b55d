#pragma once
// The engine's own reads of system values, in its default registry view
// (system/system_view.h, defaultViewReads).
#include <windows.h>

#include <string>
#include <string_view>

namespace brennic {

// The text of |name| under |root|\|key| in the default view, or, where that
// view lacks it, of |nativeName| in the native view; empty when neither holds
// one.
std::string readDefaultViewText(HKEY root, std::string_view key, std::string_view name,
                                std::string_view nativeName);

}  // namespace brennic
