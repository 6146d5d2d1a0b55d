#include "localization/translation_tables.h"

#include <algorithm>
#include <utility>

#include "platform/file_contents.h"
#include "script/text_case.h"

namespace brennic {
namespace {

constexpr std::string_view kVariableKeyStart = "KELDRIM$";
constexpr std::string_view kVariableKeyEnd = "$KELDRIM";

// LANGUAGE may come from the command line, and both names become part of a
// file name in the support folder: they must not lead out of it.
bool isPlainFileNamePart(std::string_view part) {
  if (part == "." || part == "..") return false;
  return part.find_first_of("\\/:") == std::string_view::npos &&
         part.find('\0') == std::string_view::npos;
}

LoadOutcome readLines(const std::string& path, std::vector<std::string>& lines) {
  const platform::FileContents file = platform::readFileContents(path);
  if (file.status == platform::FileReadStatus::kNotFound) {
    return {"cannot open translation table " + path};
  }
  if (file.status == platform::FileReadStatus::kFailed) {
    return {"cannot read translation table " + path};
  }
  lines.clear();
  std::string_view rest = file.bytes;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return {};
}

// Windows takes '/' as a separator as well, so one form serves every system.
std::string fileInFolder(const std::string& folder, std::string_view name) {
  std::string path = folder;
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '/';
  return path.append(name);
}

// The shared message file is optional: only one that is there but cannot be
// read, or is no message file, fails the load.
LoadOutcome loadSharedMessageFile(const std::string& path, MessageTable& messages,
                                  std::string_view userLanguageName) {
  const platform::FileContents file = platform::readFileContents(path);
  if (file.status == platform::FileReadStatus::kNotFound) return {};
  if (file.status == platform::FileReadStatus::kFailed) return {"cannot read message file " + path};
  LoadOutcome outcome = messages.loadText(file.bytes, userLanguageName);
  if (!outcome) outcome.error += ": " + path;
  return outcome;
}

std::string ownerAndKeyIndex(std::string_view owner, std::string_view key) {
  // A line never holds '\n', so it cannot blur owner and key.
  return lowerAscii(owner).append(1, '\n').append(lowerAscii(key));
}

}  // namespace

std::string LocalizationVariableKey(std::string_view variableName) {
  return std::string(kVariableKeyStart).append(variableName).append(kVariableKeyEnd);
}

LocalizationMode LocalizationModeOf(std::string_view substitutedLocMode) {
  if (equalsIgnoringAsciiCase(substitutedLocMode, "VARSONLY"))
    return LocalizationMode::kVariablesOnly;
  if (equalsIgnoringAsciiCase(substitutedLocMode, "NEWONLY")) {
    return LocalizationMode::kUnchangedTextsOnly;
  }
  return LocalizationMode::kEverything;
}

LoadOutcome TranslationTables::load(const std::string& folder, std::string_view productTitle,
                                    std::string_view language) {
  if (!isPlainFileNamePart(language)) return {"not a language name: " + std::string(language)};
  if (!isPlainFileNamePart(productTitle)) {
    return {"product title cannot name a key table: " + std::string(productTitle)};
  }
  TranslationTables loaded;
  const std::pair<std::string, std::vector<std::string>*> files[] = {
      {std::string(kTranslationOwnerFile), &loaded.owners_},
      {std::string(kTranslationTextFilePrefix).append(language), &loaded.texts_},
      {std::string(kTranslationOriginalFile), &loaded.untranslated_},
      {std::string(productTitle).append(kTranslationKeyFileSuffix), &loaded.keys_},
  };
  for (const auto& [name, lines] : files) {
    if (LoadOutcome outcome = readLines(fileInFolder(folder, name), *lines); !outcome)
      return outcome;
  }
  loaded.buildIndexes();
  *this = std::move(loaded);
  return {};
}

void TranslationTables::clear() { *this = TranslationTables(); }

void TranslationTables::buildIndexes() {
  firstRowByKey_.reserve(keys_.size());
  for (std::size_t row = 0; row < keys_.size(); ++row) {
    firstRowByKey_.try_emplace(lowerAscii(keys_[row]), row);
  }
  const std::size_t dialogRows = std::min(keys_.size(), owners_.size());
  firstRowByOwnerAndKey_.reserve(dialogRows);
  for (std::size_t row = 0; row < dialogRows; ++row) {
    firstRowByOwnerAndKey_.try_emplace(ownerAndKeyIndex(owners_[row], keys_[row]), row);
  }
}

std::optional<std::size_t> TranslationTables::firstRowOfKey(std::string_view key) const {
  auto found = firstRowByKey_.find(lowerAscii(key));
  if (found == firstRowByKey_.end()) return std::nullopt;
  return found->second;
}

const std::string* TranslationTables::text(std::size_t row) const {
  return row < texts_.size() ? &texts_[row] : nullptr;
}

const std::string* TranslationTables::untranslated(std::size_t row) const {
  return row < untranslated_.size() ? &untranslated_[row] : nullptr;
}

std::optional<std::string> TranslationTables::dialogText(std::string_view owner,
                                                         std::string_view key) const {
  auto found = firstRowByOwnerAndKey_.find(ownerAndKeyIndex(owner, key));
  if (found == firstRowByOwnerAndKey_.end()) return std::nullopt;
  const std::string* translated = text(found->second);
  if (translated == nullptr) return std::nullopt;
  return *translated;
}

std::string TranslateCommandText(const TranslationTables& tables, std::string_view text,
                                 std::string_view key, int slot,
                                 const CompilerVariableSubstitution& substitute) {
  const LocalizationMode mode = LocalizationModeOf(substitute("#LOCMODE#"));
  if (mode == LocalizationMode::kVariablesOnly &&
      (key.find(kVariableKeyStart) == std::string_view::npos ||
       key.find(kVariableKeyEnd) == std::string_view::npos)) {
    return std::string(text);
  }
  std::optional<std::size_t> first = tables.firstRowOfKey(key);
  if (!first || slot < 1) return std::string(text);
  const std::size_t row = *first + static_cast<std::size_t>(slot) - 1;
  if (mode == LocalizationMode::kUnchangedTextsOnly) {
    const std::string* original = tables.untranslated(row);
    if (original == nullptr || *original != text) return std::string(text);
  }
  const std::string* translated = tables.text(row);
  if (translated == nullptr) return std::string(text);
  return substitute(*translated);
}

std::string LanguageState::check(const LanguageCheckInput& input, MessageTable& messages,
                                 const LocaleSource& locale) {
  current_ = input.languageVariable;
  if (current_.empty() || current_ == lastLoaded_) return current_;

  lastLoaded_ = current_;
  LoadOutcome outcome = tables_.load(input.supportFolder, input.productTitle, current_);
  if (outcome) {
    outcome = loadSharedMessageFile(
        fileInFolder(input.supportFolder, std::string(kSharedMessageFilePrefix).append(current_)),
        messages, UserLanguageName(locale));
  }
  if (!outcome) {
    // Stale rows of an earlier language must not answer for this one.
    tables_.clear();
    current_.clear();
  }
  return current_;
}

void LanguageState::reset() { *this = LanguageState(); }

LanguageState& processLanguageState() {
  static LanguageState state;
  return state;
}

std::optional<std::string> TranslateDialogText(std::string_view owner, std::string_view key) {
  return processLanguageState().tables().dialogText(owner, key);
}

}  // namespace brennic
