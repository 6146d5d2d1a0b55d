// The support files that memos, rich edits, page viewers and Flash frames
// show by role, looked up in the support folder with the current language's
// name first, and the fixed texts shown when none is there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/control_kinds.h"
#include "ui/model/dialog_binding.h"

namespace brennic::ui {

enum class SupportDocument : std::uint8_t {
  kReadmeText,   // TMemo role 1
  kLicenseText,  // TMemo role 2
  kReadmeRich,   // TRichEdit role 1
  kLicenseRich,  // TRichEdit role 2
  kIndexPage,    // THTMLViewer role 1
  kMovie,        // TFlashFrame role 1
};

std::optional<SupportDocument> SupportDocumentOf(ControlKind kind, std::int64_t role);

// File names in the order they are tried, for the language name L (empty
// when none is current): "readme." + L + ".txt", "readme.txt" and so on.
std::vector<std::string> SupportFileCandidates(SupportDocument document, std::string_view language);

// The engine's fixed text for a document that is missing.
std::string SupportPlaceholder(SupportDocument document, std::string_view language);

struct SupportContent {
  std::optional<std::string> file;  // the support folder + the first candidate that exists
  std::string placeholder;          // shown when there is none
};

// `supportFolder` ends with a backslash.
SupportContent LocateSupportContent(SupportDocument document, std::string_view supportFolder,
                                    std::string_view language, const PathExists& fileExists);

}  // namespace brennic::ui
