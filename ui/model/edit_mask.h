// The input mask of a masked edit (its EditMask property), the common subset
// of the toolkit's mask language. A mask text has up to three fields
// separated by ";": the mask, whether literals are saved with the text ("1",
// the default, or "0"), and the character shown in empty places (default
// "_"). The mask's characters:
//
//   0  digit, required        9  digit, optional      #  digit, "+" or "-", optional
//   L  letter, required       l  letter, optional
//   A  letter or digit, req.  a  letter or digit, optional
//   C  any character, req.    c  any character, optional
//   >  letters after it upper case     <  lower case     <>  as typed
//   !  accepted (trimming order) and ignored
//   \  the next character is a literal
//   anything else: a literal, shown and skipped by the caret
//
// The edit shows one place per mask place (the edit text); its Text is the
// edit text with empty places as blanks and, unless literals are saved,
// without the literals.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brennic::ui {

class EditMask {
 public:
  // Nothing for an empty mask (the edit is then a plain edit).
  static std::optional<EditMask> parse(std::string_view maskText);

  std::size_t length() const { return places_.size(); }
  bool isLiteral(std::size_t place) const { return places_[place].literal; }
  char blank() const { return blank_; }
  bool savesLiterals() const { return saveLiterals_; }

  // The character `typed` becomes at an input place (case applied), or
  // nothing when the place does not take it.
  std::optional<char> accept(std::size_t place, char typed) const;
  // The first input place at or after `place` (length() when none).
  std::size_t nextInput(std::size_t place) const;
  // The last input place before `place` (nothing when none).
  std::optional<std::size_t> previousInput(std::size_t place) const;

  // The edit text with every input place empty.
  std::string emptyEditText() const;
  // The edit text that shows `text`. A text as long as the mask is taken
  // place by place (a character the place does not take leaves it empty); a
  // shorter one fills the input places in order, dropping characters the
  // next place does not take.
  std::string editTextOf(std::string_view text) const;
  // The Text of an edit text: empty places as blanks, literals only when
  // they are saved.
  std::string textOf(std::string_view editText) const;

  // Typing into the edit text: the character goes to the first input place
  // at or after the caret that takes it; returns the new caret (after that
  // place), or nothing when the character is refused.
  std::optional<std::size_t> type(std::string& editText, std::size_t caret, char typed) const;
  // Empties the input places in [from, to).
  void clear(std::string& editText, std::size_t from, std::size_t to) const;

 private:
  enum class Accepts : unsigned char { kLiteral, kDigit, kDigitOrSign, kLetter, kAlphaNum, kAny };
  enum class Case : unsigned char { kAsTyped, kUpper, kLower };
  struct Place {
    bool literal = false;
    char character = 0;  // the literal
    Accepts accepts = Accepts::kLiteral;
    Case letterCase = Case::kAsTyped;
  };

  std::vector<Place> places_;
  bool saveLiterals_ = true;
  char blank_ = '_';
};

}  // namespace brennic::ui
