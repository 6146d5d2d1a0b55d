#include "ui/model/edit_mask.h"

#include "script/text_case.h"

namespace brennic::ui {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Code-page letters above ASCII count as letters too.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || byte >= 0xC0;
}

}  // namespace

std::optional<EditMask> EditMask::parse(std::string_view maskText) {
  // The fields are split at the last two ";" so a literal ";" may stand in
  // the mask when escaped.
  std::string_view mask = maskText;
  EditMask result;
  std::vector<std::string_view> fields;
  for (int field = 0; field < 2; ++field) {
    const std::size_t semicolon = mask.rfind(';');
    if (semicolon == std::string_view::npos || (semicolon > 0 && mask[semicolon - 1] == '\\'))
      break;
    fields.insert(fields.begin(), mask.substr(semicolon + 1));
    mask = mask.substr(0, semicolon);
  }
  if (!fields.empty()) result.saveLiterals_ = fields[0] != "0";
  if (fields.size() > 1 && !fields[1].empty()) result.blank_ = fields[1][0];

  Case letterCase = Case::kAsTyped;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    Place place;
    place.letterCase = letterCase;
    switch (c) {
      case '!':
        continue;
      case '>':
        letterCase = Case::kUpper;
        continue;
      case '<':
        if (i + 1 < mask.size() && mask[i + 1] == '>') {
          letterCase = Case::kAsTyped;
          ++i;
        } else {
          letterCase = Case::kLower;
        }
        continue;
      case '\\':
        if (i + 1 >= mask.size()) continue;
        place.literal = true;
        place.character = mask[++i];
        break;
      case '0':
      case '9':
        place.accepts = Accepts::kDigit;
        break;
      case '#':
        place.accepts = Accepts::kDigitOrSign;
        break;
      case 'L':
      case 'l':
        place.accepts = Accepts::kLetter;
        break;
      case 'A':
      case 'a':
        place.accepts = Accepts::kAlphaNum;
        break;
      case 'C':
      case 'c':
        place.accepts = Accepts::kAny;
        break;
      default:
        place.literal = true;
        place.character = c;
        break;
    }
    result.places_.push_back(place);
  }
  if (result.places_.empty()) return std::nullopt;
  return result;
}

std::optional<char> EditMask::accept(std::size_t place, char typed) const {
  if (place >= places_.size() || places_[place].literal) return std::nullopt;
  const Place& p = places_[place];
  bool fits = false;
  switch (p.accepts) {
    case Accepts::kDigit:
      fits = isDigit(typed);
      break;
    case Accepts::kDigitOrSign:
      fits = isDigit(typed) || typed == '+' || typed == '-';
      break;
    case Accepts::kLetter:
      fits = isLetter(typed);
      break;
    case Accepts::kAlphaNum:
      fits = isLetter(typed) || isDigit(typed);
      break;
    case Accepts::kAny:
      fits = static_cast<unsigned char>(typed) >= 0x20;
      break;
    case Accepts::kLiteral:
      break;
  }
  if (!fits) return std::nullopt;
  if (p.letterCase == Case::kUpper) return upperAscii(typed);
  if (p.letterCase == Case::kLower) return lowerAscii(typed);
  return typed;
}

std::size_t EditMask::nextInput(std::size_t place) const {
  while (place < places_.size() && places_[place].literal) ++place;
  return place;
}

std::optional<std::size_t> EditMask::previousInput(std::size_t place) const {
  while (place > 0) {
    --place;
    if (!places_[place].literal) return place;
  }
  return std::nullopt;
}

std::string EditMask::emptyEditText() const {
  std::string text;
  text.reserve(places_.size());
  for (const Place& place : places_) text += place.literal ? place.character : blank_;
  return text;
}

std::string EditMask::editTextOf(std::string_view text) const {
  std::string edit = emptyEditText();
  if (text.size() == places_.size()) {
    for (std::size_t i = 0; i < places_.size(); ++i) {
      if (places_[i].literal) continue;
      if (const std::optional<char> c = accept(i, text[i])) edit[i] = *c;
    }
    return edit;
  }
  std::size_t place = nextInput(0);
  for (char c : text) {
    if (place >= places_.size()) break;
    if (const std::optional<char> accepted = accept(place, c)) {
      edit[place] = *accepted;
      place = nextInput(place + 1);
    }
  }
  return edit;
}

std::string EditMask::textOf(std::string_view editText) const {
  std::string text;
  for (std::size_t i = 0; i < places_.size() && i < editText.size(); ++i) {
    if (places_[i].literal) {
      if (saveLiterals_) text += places_[i].character;
    } else {
      text += editText[i] == blank_ ? ' ' : editText[i];
    }
  }
  return text;
}

std::optional<std::size_t> EditMask::type(std::string& editText, std::size_t caret,
                                          char typed) const {
  // A literal typed where it stands just moves past it.
  if (caret < places_.size() && places_[caret].literal && places_[caret].character == typed) {
    return nextInput(caret + 1);
  }
  const std::size_t place = nextInput(caret);
  const std::optional<char> accepted = accept(place, typed);
  if (!accepted) return std::nullopt;
  editText[place] = *accepted;
  return nextInput(place + 1);
}

void EditMask::clear(std::string& editText, std::size_t from, std::size_t to) const {
  for (std::size_t i = from; i < to && i < places_.size() && i < editText.size(); ++i) {
    if (!places_[i].literal) editText[i] = blank_;
  }
}

}  // namespace brennic::ui
