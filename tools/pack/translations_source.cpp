// Source grammar (one item per line; blank lines and lines starting with ";"
// are skipped; fields use the escapes of source_text.h):
//
//   header   = ( "title" | "languages" ) "=" value    before the first section
//   section  = "[" ( "line" | "variable" | "dialog" | "messages" ) name "]"
//   entry    = subject "=" text
//
//   [line ID]          subject  slot "." language
//   [variable NAME]    subject  language
//   [dialog NAME]      subject  control "." language   (rows owned by NAME.dfm)
//   [messages LANG]    subject  message number
//
// where language is "original" or one of the declared languages.
#include "tools/pack/translations_source.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "localization/message_table.h"
#include "localization/translation_tables.h"
#include "script/text_case.h"
#include "script/text_lines.h"
#include "tools/pack/script_source.h"
#include "tools/pack/source_text.h"

namespace brennic::pack {
namespace {

constexpr std::string_view kOriginal = "original";
// Slots beyond this are surely a typo; the engine's commands translate at
// most five parameters.
constexpr int kMaxSlot = 99;

std::string_view trimBlanks(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::optional<int> parseNumber(std::string_view text, int minimum, int maximum) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < minimum || value > maximum) return std::nullopt;
  return value;
}

// The engine builds file names from these and refuses anything that could
// leave the support folder; refuse it here first.
bool isPlainFileNamePart(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

enum class SectionKind { kNone, kLine, kVariable, kDialog, kMessages };

// One translatable text being collected.
struct Item {
  std::size_t sourceLine;
  TranslationRow row;
  bool hasOriginal = false;
};

class Parser {
 public:
  explicit Parser(std::string_view fileName) : fileName_(fileName) {}

  TranslationSource parse(std::string_view text) {
    for (std::string_view line : splitLines(text)) {
      ++lineNumber_;
      try {
        parseLine(trimBlanks(line));
      } catch (const SourceSyntaxError& e) {
        fail(e.what());
      }
    }
    finishSection();
    if (source_.title.empty()) fail(0, "no title (title = NAME before the first section)");
    return std::move(source_);
  }

 private:
  [[noreturn]] void fail(const std::string& message) const { fail(lineNumber_, message); }
  [[noreturn]] void fail(std::size_t line, const std::string& message) const {
    throw SourceError(std::string(fileName_) + ":" + std::to_string(line) + ": " + message);
  }

  void parseLine(std::string_view line) {
    if (line.empty() || line.front() == ';') return;
    if (line.front() == '[') return openSection(line);
    const std::size_t equals = findUnescaped(line, "=");
    if (equals == std::string_view::npos) fail("expected SUBJECT = TEXT");
    const std::string subject = decodeField(line.substr(0, equals));
    const std::string value = decodeField(line.substr(equals + 1));
    switch (kind_) {
      case SectionKind::kNone:
        return headerEntry(subject, line.substr(equals + 1));
      case SectionKind::kLine:
        return slotEntry(subject, value);
      case SectionKind::kVariable:
        return textEntry(items_.front(), subject, value);
      case SectionKind::kDialog:
        return controlEntry(subject, value);
      case SectionKind::kMessages:
        return messageEntry(subject, value);
    }
  }

  void headerEntry(const std::string& key, std::string_view rawValue) {
    if (key == "title") {
      if (!source_.title.empty()) fail("title given twice");
      source_.title = decodeField(rawValue);
      if (!isPlainFileNamePart(source_.title)) fail("the title must be usable as a file name");
    } else if (key == "languages") {
      if (!source_.languages.empty()) fail("languages given twice");
      for (std::string_view raw : splitUnescaped(rawValue, '|')) declareLanguage(decodeField(raw));
    } else {
      fail("unknown setting \"" + key + "\" (title, languages)");
    }
  }

  void declareLanguage(const std::string& language) {
    // A language must name a text table that the language choice offers:
    // not the owner or untranslated table, not a shared message file.
    if (!isPlainFileNamePart(language) || language.find('.') != std::string::npos) {
      fail("\"" + language + "\" cannot be a language name (it names a file)");
    }
    const std::string lower = lowerAscii(language);
    if (lower == kOriginal || lower == "map" || lower.find("shared") != std::string::npos) {
      fail("\"" + language + "\" cannot be a language name (reserved by the table files)");
    }
    for (const std::string& known : source_.languages) {
      if (equalsIgnoringAsciiCase(known, language)) fail("language " + language + " given twice");
    }
    source_.languages.push_back(language);
  }

  // The declared spelling of a language named in an entry, or "" for the
  // original text.
  std::string languageOf(std::string_view name) const {
    if (equalsIgnoringAsciiCase(name, kOriginal)) return {};
    for (const std::string& known : source_.languages) {
      if (equalsIgnoringAsciiCase(known, name)) return known;
    }
    fail("unknown language \"" + std::string(name) + "\" (declare it in languages =)");
  }

  void openSection(std::string_view line) {
    finishSection();
    if (line.back() != ']') fail("a section header ends with ]");
    std::string_view inner = trimBlanks(line.substr(1, line.size() - 2));
    const std::size_t blank = inner.find_first_of(" \t");
    const std::string_view kindName = inner.substr(0, blank);
    const std::string name =
        blank == std::string_view::npos ? std::string() : decodeField(inner.substr(blank + 1));
    if (name.empty()) fail("a section needs a name: [" + std::string(kindName) + " NAME]");
    if (source_.languages.empty()) fail("declare the languages before the first section");
    sectionLine_ = lineNumber_;
    sectionName_ = name;
    if (kindName == "line") {
      kind_ = SectionKind::kLine;
      claimKey(lowerAscii(name), "line " + name);
    } else if (kindName == "variable") {
      kind_ = SectionKind::kVariable;
      claimKey(lowerAscii(LocalizationVariableKey(name)), "variable " + name);
      items_.push_back({lineNumber_, {"", LocalizationVariableKey(name), "", {}}});
    } else if (kindName == "dialog") {
      kind_ = SectionKind::kDialog;
      // The engine looks dialog texts up by the definition's file name.
      sectionName_ = dialogOwner(name);
      if (!dialogs_.insert(lowerAscii(sectionName_)).second)
        fail("dialog " + name + " given twice");
    } else if (kindName == "messages") {
      kind_ = SectionKind::kMessages;
      const std::string language = languageOf(name);
      if (language.empty()) fail("messages are given per language, not for the original");
      if (source_.messages.contains(language)) fail("messages for " + language + " given twice");
      messages_ = &source_.messages[language];
    } else {
      fail("unknown section kind \"" + std::string(kindName) +
           "\" (line, variable, dialog, messages)");
    }
  }

  // The owner of a dialog's rows: the definition's file name, N.dfm, whether
  // the section names the dialog N or its file.
  static std::string dialogOwner(const std::string& name) {
    constexpr std::string_view kDefinitionExtension = ".dfm";
    const bool hasExtension =
        name.size() > kDefinitionExtension.size() &&
        equalsIgnoringAsciiCase(
            std::string_view(name).substr(name.size() - kDefinitionExtension.size()),
            kDefinitionExtension);
    return hasExtension ? name : name + std::string(kDefinitionExtension);
  }

  void claimKey(const std::string& foldedKey, const std::string& what) {
    if (!keys_.insert(foldedKey).second) fail(what + " given twice");
  }

  // Splits "SUBJECT.LANGUAGE" at the last dot.
  std::pair<std::string, std::string> splitSubject(const std::string& subject,
                                                   std::string_view form) const {
    const std::size_t dot = subject.rfind('.');
    if (dot == std::string::npos || dot == 0) fail("expected " + std::string(form));
    return {subject.substr(0, dot), languageOf(subject.substr(dot + 1))};
  }

  void slotEntry(const std::string& subject, const std::string& value) {
    auto [slotText, language] = splitSubject(subject, "SLOT.LANGUAGE = TEXT");
    const std::optional<int> slot = parseNumber(slotText, 1, kMaxSlot);
    if (!slot) fail("slot \"" + slotText + "\" is not a number from 1 to 99");
    while (items_.size() < static_cast<std::size_t>(*slot)) {
      items_.push_back({lineNumber_, {"", sectionName_, "", {}}});
    }
    textEntry(items_[*slot - 1], language, value, "slot " + slotText);
  }

  void controlEntry(const std::string& subject, const std::string& value) {
    auto [control, language] = splitSubject(subject, "CONTROL.LANGUAGE = TEXT");
    Item* item = nullptr;
    for (Item& known : items_) {
      if (equalsIgnoringAsciiCase(known.row.key, control)) item = &known;
    }
    if (item == nullptr) {
      items_.push_back({lineNumber_, {sectionName_, control, "", {}}});
      item = &items_.back();
    }
    textEntry(*item, language, value, "control " + control);
  }

  void textEntry(Item& item, const std::string& languageName, const std::string& value) {
    textEntry(item, languageOf(languageName), value, "variable " + sectionName_);
  }

  void textEntry(Item& item, const std::string& language, const std::string& value,
                 const std::string& what) {
    if (language.empty()) {
      if (item.hasOriginal) fail(what + ": original given twice");
      item.row.original = value;
      item.hasOriginal = true;
    } else if (!item.row.texts.emplace(language, value).second) {
      fail(what + ": " + language + " given twice");
    }
  }

  void messageEntry(const std::string& subject, const std::string& value) {
    const std::optional<int> number = parseNumber(subject, 1, kMessageCount - 1);
    if (!number) fail("message \"" + subject + "\" is not a number from 1 to 94");
    if (!messages_->emplace(*number, value).second) fail("message " + subject + " given twice");
  }

  void finishSection() {
    for (std::size_t slot = 0; slot < items_.size(); ++slot) {
      Item& item = items_[slot];
      if (!item.hasOriginal) {
        // Every row needs its untranslated text: a missing translation falls
        // back to it, and a slot without a row would shift the others.
        const std::string what = kind_ == SectionKind::kLine ? "slot " + std::to_string(slot + 1)
                                                             : "\"" + item.row.key + "\"";
        fail(item.sourceLine, sectionName_ + ": " + what + " has no original text");
      }
      source_.rows.push_back(std::move(item.row));
    }
    if ((kind_ == SectionKind::kLine) && items_.empty()) {
      fail(sectionLine_, "line " + sectionName_ + " has no texts");
    }
    items_.clear();
    kind_ = SectionKind::kNone;
  }

  std::string_view fileName_;
  std::size_t lineNumber_ = 0;
  TranslationSource source_;
  SectionKind kind_ = SectionKind::kNone;
  std::size_t sectionLine_ = 0;
  std::string sectionName_;
  std::vector<Item> items_;
  std::map<int, std::string>* messages_ = nullptr;
  std::set<std::string> keys_;     // folded line and variable keys
  std::set<std::string> dialogs_;  // folded dialog names
};

std::string linesFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

}  // namespace

TranslationSource parseTranslationSource(std::string_view text, std::string_view fileName) {
  return Parser(fileName).parse(text);
}

std::vector<std::pair<std::string, std::string>> translationFiles(const TranslationSource& source) {
  std::vector<std::string> owners, keys, originals;
  for (const TranslationRow& row : source.rows) {
    owners.push_back(row.owner);
    keys.push_back(row.key);
    originals.push_back(row.original);
  }
  std::vector<std::pair<std::string, std::string>> files = {
      {std::string(kTranslationOwnerFile), linesFile(owners)},
      {source.title + std::string(kTranslationKeyFileSuffix), linesFile(keys)},
      {std::string(kTranslationOriginalFile), linesFile(originals)},
  };
  for (const std::string& language : source.languages) {
    std::vector<std::string> texts;
    for (const TranslationRow& row : source.rows) {
      auto found = row.texts.find(language);
      texts.push_back(found == row.texts.end() ? row.original : found->second);
    }
    files.emplace_back(std::string(kTranslationTextFilePrefix) + language, linesFile(texts));
  }
  for (const auto& entry : source.messages) {
    const std::string& language = entry.first;
    const std::map<int, std::string>& messages = entry.second;
    const auto text = [&messages](int number) {
      auto found = messages.find(number);
      return found == messages.end() ? std::string(DefaultMessageText(number)) : found->second;
    };
    files.emplace_back(std::string(kSharedMessageFilePrefix) + language,
                       linesFile(TranslationBlockLines(text)));
  }
  return files;
}

void writeTranslationFiles(const TranslationSource& source, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, contents] : translationFiles(source)) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
  }
}

}  // namespace brennic::pack
