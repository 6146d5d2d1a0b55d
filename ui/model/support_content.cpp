#include "ui/model/support_content.h"

namespace brennic::ui {
namespace {

std::string join(std::string_view a, std::string_view b, std::string_view c) {
  return std::string(a).append(b).append(c);
}

std::string_view stemOf(SupportDocument document) {
  switch (document) {
    case SupportDocument::kReadmeText:
    case SupportDocument::kReadmeRich:
      return "readme";
    case SupportDocument::kLicenseText:
    case SupportDocument::kLicenseRich:
      return "license";
    case SupportDocument::kIndexPage:
      return "index";
    case SupportDocument::kMovie:
      return "movie";
  }
  return {};
}

}  // namespace

std::optional<SupportDocument> SupportDocumentOf(ControlKind kind, std::int64_t role) {
  switch (kind) {
    case ControlKind::kMemo:
      if (role == 1) return SupportDocument::kReadmeText;
      if (role == 2) return SupportDocument::kLicenseText;
      return std::nullopt;
    case ControlKind::kRichEdit:
      if (role == 1) return SupportDocument::kReadmeRich;
      if (role == 2) return SupportDocument::kLicenseRich;
      return std::nullopt;
    case ControlKind::kHtmlViewer:
      if (role == 1) return SupportDocument::kIndexPage;
      return std::nullopt;
    case ControlKind::kFlashFrame:
      if (role == 1) return SupportDocument::kMovie;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::vector<std::string> SupportFileCandidates(SupportDocument document,
                                               std::string_view language) {
  const std::string stem = std::string(stemOf(document)) + ".";
  const std::string localized = stem + std::string(language);
  switch (document) {
    case SupportDocument::kReadmeText:
    case SupportDocument::kLicenseText:
      return {localized + ".txt", stem + "txt"};
    case SupportDocument::kReadmeRich:
    case SupportDocument::kLicenseRich:
      return {localized + ".rtf", stem + "rtf", localized + ".txt", stem + "txt"};
    case SupportDocument::kIndexPage:
      return {localized + ".htm", stem + "htm"};
    case SupportDocument::kMovie:
      return {localized + ".swf", stem + "swf"};
  }
  return {};
}

std::string SupportPlaceholder(SupportDocument document, std::string_view language) {
  switch (document) {
    case SupportDocument::kReadmeText:
      return join("Add a readme.", language,
                  ".txt or readme.txt file to your project as a support file/creative to display "
                  "it here.");
    case SupportDocument::kLicenseText:
      return join("Add a license.", language,
                  ".txt or license.txt file to your project as a support file/creative to "
                  "display it here.");
    case SupportDocument::kReadmeRich:
      return join("Add a readme.", language, ".rtf or readme.rtf, or readme.") +
             join(std::string(language), "",
                  ".txt or readme.txt file to your project as a support file/creative to "
                  "display it here.");
    case SupportDocument::kLicenseRich:
      return join("Add a license.", language, ".rtf or license.rtf, or license.") +
             join(std::string(language), "",
                  ".txt or license.txt file to your project as a support file/creative to "
                  "display it here.");
    case SupportDocument::kIndexPage:
      return "Add an index.htm file to your project to display it here, along with any other "
             "additional support/linked files.";
    case SupportDocument::kMovie:
      return "Add a movie.swf file to your project to display it here.";
  }
  return {};
}

SupportContent LocateSupportContent(SupportDocument document, std::string_view supportFolder,
                                    std::string_view language, const PathExists& fileExists) {
  SupportContent content;
  for (const std::string& candidate : SupportFileCandidates(document, language)) {
    const std::string path = std::string(supportFolder) + candidate;
    if (fileExists(path)) {
      content.file = path;
      break;
    }
  }
  content.placeholder = SupportPlaceholder(document, language);
  return content;
}

}  // namespace brennic::ui
