#pragma once
// The translation step of commands whose texts the translation tables cover:
// a parameter expanded, then, while a language is current, translated in the
// command's slot and expanded again.

#include <string>

#include "script/handler_context.h"

namespace brennic {

// True while a translation language is current (LANGUAGE is not empty).
[[nodiscard]] bool languageCurrent(const HandlerContext& context);

// Parameter k expanded, then translated in `slot` and expanded again while a
// language is current.
[[nodiscard]] std::string translatedParameter(const HandlerContext& context, int k, int slot);

}  // namespace brennic
