// Text form (keywords and the literals True, False, nil, Null in any letter case):
//   definition = component
//   component  = ("object" | "inherited" | "inline") [name ":"] class ["[" integer "]"]
//                { property | component } "end"
//   property   = name { "." name } "=" value
//   value      = integer | float | string { "+" string } | name { "." name }
//              | "[" [name { "," name }] "]"          set
//              | "(" { value } ")"                    list
//              | "<" { "item" ["[" integer "]"] { property } "end" } ">"   collection
//              | "{" { hex digit pair } "}"           binary
//   integer    = ["-"] digits | ["-"] "$" hex digits
//   float      = ["-"] digits ["." digits] [("e"|"E") ["+"|"-"] digits] [suffix]
//                with a "." or an exponent or a suffix: "s" single, "c" currency,
//                "d" date
//   string     = { "'" chars ("''" for a quote) "'" | "#" digits | "#$" hex digits }
// Blanks and line breaks separate tokens anywhere. A quoted part ends on its
// own line. Codes up to 255 are code-page bytes; a string holding a code
// above 255 is UTF-16 (its other characters taken as Latin-1 code units). A
// file starting with a UTF-8 byte order mark has UTF-8 quoted parts: such a
// string, or one with a code from 128, is UTF-16.
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "script/text_case.h"
#include "ui/files/dialog_definition.h"
#include "ui/files/dialog_syntax.h"
#include "ui/files/dialog_text_encoding.h"

namespace brennic::ui {
namespace {

enum class TokenKind { kEnd, kName, kInteger, kFloat, kString, kBinary, kSymbol };

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::size_t line = 1;
  std::string text;  // name, symbol, binary bytes
  std::int64_t integer = 0;
  double number = 0;
  char suffix = 0;                       // float: 0, 's', 'c', 'd'
  std::optional<std::int64_t> currency;  // float with "c": exact ten-thousandths when
                                         // written without exponent and with up to 4 decimals
  std::u16string units;                  // string: code units
  bool wide = false;                     // string: UTF-16 rather than code-page bytes
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// "[-]digits[.digits]" with at most four decimals, exactly, in ten-thousandths.
std::optional<std::int64_t> exactCurrency(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  std::uint64_t magnitude = 0;
  int decimals = -1;
  for (char c : text) {
    if (c == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (!isDigit(c) || decimals == 4) return std::nullopt;
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (decimals >= 0) ++decimals;
  }
  for (int i = decimals < 0 ? 0 : decimals; i < 4; ++i) {
    if (magnitude > std::numeric_limits<std::uint64_t>::max() / 10) return std::nullopt;
    magnitude *= 10;
  }
  const std::uint64_t limit = std::uint64_t{1} << 63;
  if (magnitude > (negative ? limit : limit - 1)) return std::nullopt;
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

class TextLexer {
 public:
  TextLexer(std::string_view text, std::string_view source, bool utf8)
      : text_(text), source_(source), utf8_(utf8) {}

  [[noreturn]] void fail(std::size_t line, const std::string& reason) const {
    throw DialogFormatError(std::string(source_), DialogFormatError::Place::kLine, line, reason);
  }

  Token next() {
    skipBlanks();
    Token token;
    token.line = line_;
    if (at_ >= text_.size()) return token;
    const char c = text_[at_];
    const char after = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
    if (syntax::isIdentifierStart(static_cast<unsigned char>(c))) {
      lexName(token);
    } else if (isDigit(c) || c == '$' ||
               ((c == '-' || c == '+') && (isDigit(after) || after == '$'))) {
      lexNumber(token);
    } else if (c == '\'' || c == '#') {
      lexString(token);
    } else if (c == '{') {
      lexBinary(token);
    } else if (std::string_view("=:[](),<>+").find(c) != std::string_view::npos) {
      token.kind = TokenKind::kSymbol;
      token.text = std::string(1, c);
      ++at_;
    } else {
      fail(line_,
           "unexpected character (code " + std::to_string(static_cast<unsigned char>(c)) + ")");
    }
    return token;
  }

 private:
  void newLineAt(std::size_t i) {
    // CR LF, LF and a lone CR each end one line.
    if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n'))) {
      ++line_;
    }
  }

  void skipBlanks() {
    while (at_ < text_.size() && static_cast<unsigned char>(text_[at_]) <= ' ') {
      newLineAt(at_);
      ++at_;
    }
  }

  void lexName(Token& token) {
    const std::size_t start = at_;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (syntax::isIdentifierChar(c)) {
        ++at_;
      } else if (c == '.' && at_ + 1 < text_.size() &&
                 syntax::isIdentifierStart(static_cast<unsigned char>(text_[at_ + 1]))) {
        ++at_;
      } else {
        break;
      }
    }
    token.kind = TokenKind::kName;
    token.text = std::string(text_.substr(start, at_ - start));
  }

  void lexNumber(Token& token) {
    const std::size_t start = at_;
    bool negative = false;
    if (text_[at_] == '-' || text_[at_] == '+') negative = text_[at_++] == '-';
    if (text_[at_] == '$') {
      ++at_;
      std::uint64_t value = 0;
      int digits = 0;
      while (at_ < text_.size() && hexDigit(text_[at_]) >= 0) {
        if (++digits > 16) fail(line_, "hexadecimal number out of range");
        value = (value << 4) | static_cast<std::uint64_t>(hexDigit(text_[at_++]));
      }
      if (digits == 0) fail(line_, "hexadecimal digits expected after \"$\"");
      token.kind = TokenKind::kInteger;
      token.integer = static_cast<std::int64_t>(negative ? 0 - value : value);
      endOfNumber();
      return;
    }
    bool isFloat = false;
    auto digits = [&] {
      while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
    };
    digits();
    if (at_ < text_.size() && text_[at_] == '.' && at_ + 1 < text_.size() &&
        isDigit(text_[at_ + 1])) {
      isFloat = true;
      ++at_;
      digits();
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      std::size_t look = at_ + 1;
      if (look < text_.size() && (text_[look] == '+' || text_[look] == '-')) ++look;
      if (look < text_.size() && isDigit(text_[look])) {
        isFloat = true;
        at_ = look;
        digits();
      }
    }
    const std::size_t end = at_;
    if (at_ < text_.size()) {
      const char suffix = lowerAscii(text_[at_]);
      if (suffix == 's' || suffix == 'c' || suffix == 'd') {
        isFloat = true;
        token.suffix = suffix;
        ++at_;
      }
    }
    endOfNumber();
    // from_chars takes no "+" sign.
    std::size_t numberStart = start;
    if (text_[numberStart] == '+') ++numberStart;
    const char* first = text_.data() + numberStart;
    const char* last = text_.data() + end;
    if (token.suffix == 'c') token.currency = exactCurrency(std::string_view(first, last - first));
    if (isFloat) {
      const auto result = std::from_chars(first, last, token.number);
      if (result.ec != std::errc() || result.ptr != last || !std::isfinite(token.number)) {
        fail(line_, "floating-point number out of range");
      }
      token.kind = TokenKind::kFloat;
    } else {
      const auto result = std::from_chars(first, last, token.integer);
      if (result.ec != std::errc() || result.ptr != last) fail(line_, "integer out of range");
      token.kind = TokenKind::kInteger;
    }
  }

  void endOfNumber() {
    if (at_ < text_.size() && syntax::isIdentifierChar(static_cast<unsigned char>(text_[at_]))) {
      fail(line_, "invalid number");
    }
  }

  void pushLiteral(Token& token, std::size_t start, std::size_t end) {
    const std::string_view part = text_.substr(start, end - start);
    bool ascii = true;
    for (char c : part) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (utf8_ && !ascii) {
      token.units += utf8ToUtf16(part);
      token.wide = true;
    } else {
      for (char c : part) token.units.push_back(static_cast<unsigned char>(c));
    }
  }

  void lexString(Token& token) {
    token.kind = TokenKind::kString;
    while (at_ < text_.size() && (text_[at_] == '\'' || text_[at_] == '#')) {
      if (text_[at_] == '\'') {
        ++at_;
        std::size_t start = at_;
        for (;;) {
          if (at_ >= text_.size() || text_[at_] == '\r' || text_[at_] == '\n') {
            fail(line_, "unterminated string");
          }
          if (text_[at_] != '\'') {
            ++at_;
            continue;
          }
          pushLiteral(token, start, at_);
          ++at_;
          if (at_ < text_.size() && text_[at_] == '\'') {
            token.units.push_back(u'\'');
            start = ++at_;
            continue;
          }
          break;
        }
      } else {
        ++at_;
        std::uint32_t code = 0;
        int digits = 0;
        const bool hex = at_ < text_.size() && text_[at_] == '$';
        if (hex) ++at_;
        while (at_ < text_.size() && (hex ? hexDigit(text_[at_]) >= 0 : isDigit(text_[at_]))) {
          code = code * (hex ? 16 : 10) +
                 static_cast<std::uint32_t>(hex ? hexDigit(text_[at_]) : text_[at_] - '0');
          ++at_;
          if (code > 0xFFFF) fail(line_, "character code out of range");
          ++digits;
        }
        if (digits == 0) fail(line_, "character code expected after \"#\"");
        if (code > 0xFF || (utf8_ && code >= 0x80)) token.wide = true;
        token.units.push_back(static_cast<char16_t>(code));
      }
    }
  }

  void lexBinary(Token& token) {
    const std::size_t startLine = line_;
    ++at_;
    token.kind = TokenKind::kBinary;
    int high = -1;
    for (;;) {
      if (at_ >= text_.size()) fail(startLine, "unterminated binary data");
      const char c = text_[at_];
      if (c == '}') break;
      if (static_cast<unsigned char>(c) <= ' ') {
        newLineAt(at_);
        ++at_;
        continue;
      }
      const int digit = hexDigit(c);
      if (digit < 0) fail(line_, "invalid character in binary data");
      if (high < 0) {
        high = digit;
      } else {
        token.text.push_back(static_cast<char>((high << 4) | digit));
        high = -1;
      }
      ++at_;
    }
    ++at_;
    if (high >= 0) fail(line_, "binary data has an odd number of hexadecimal digits");
  }

  std::string_view text_;
  std::string_view source_;
  bool utf8_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
};

class TextParser {
 public:
  TextParser(std::string_view text, std::string_view source, bool utf8)
      : lexer_(text, source, utf8) {
    advance();
  }

  DialogObject readDefinition() {
    if (current_.kind == TokenKind::kEnd) lexer_.fail(current_.line, "the definition is empty");
    DialogObject root = readComponent(0);
    if (current_.kind != TokenKind::kEnd) {
      lexer_.fail(current_.line, "unexpected text after the end of the form");
    }
    return root;
  }

 private:
  void advance() { current_ = lexer_.next(); }

  bool isSymbol(char symbol) const {
    return current_.kind == TokenKind::kSymbol && current_.text[0] == symbol;
  }
  bool isWord(std::string_view word) const {
    return current_.kind == TokenKind::kName && equalsIgnoringAsciiCase(current_.text, word);
  }
  bool isComponentKeyword() const {
    return isWord("object") || isWord("inherited") || isWord("inline");
  }

  [[noreturn]] void expected(const std::string& what) const {
    std::string found;
    switch (current_.kind) {
      case TokenKind::kEnd:
        found = "the end of the definition";
        break;
      case TokenKind::kName:
        found = "\"" + current_.text + "\"";
        break;
      case TokenKind::kSymbol:
        found = "\"" + current_.text + "\"";
        break;
      default:
        found = "a value";
        break;
    }
    lexer_.fail(current_.line, what + " expected, found " + found);
  }

  void expectSymbol(char symbol) {
    if (!isSymbol(symbol)) expected(std::string("\"") + symbol + "\"");
    advance();
  }

  std::string expectName(const char* what, bool dotted) {
    if (current_.kind != TokenKind::kName || !syntax::isName(current_.text, dotted)) expected(what);
    // The binary form stores names with a one-byte length.
    if (current_.text.size() > 255) lexer_.fail(current_.line, "a name longer than 255 bytes");
    std::string name = std::move(current_.text);
    advance();
    return name;
  }

  std::int64_t expectInteger() {
    if (current_.kind != TokenKind::kInteger) expected("an integer");
    const std::int64_t value = current_.integer;
    advance();
    return value;
  }

  DialogObject readComponent(int depth) {
    DialogObject object;
    object.sourcePlace = DialogFormatError::Place::kLine;
    object.sourcePosition = current_.line;
    if (depth > kMaxDialogNesting) lexer_.fail(current_.line, "components are nested too deeply");
    if (isWord("inherited")) {
      object.keyword = DialogObjectKeyword::kInherited;
    } else if (isWord("inline")) {
      object.keyword = DialogObjectKeyword::kInline;
    } else if (!isWord("object")) {
      expected("\"object\"");
    }
    advance();
    std::string first = expectName("a component name or class", false);
    if (isSymbol(':')) {
      advance();
      object.name = std::move(first);
      object.className = expectName("a class name", false);
    } else {
      object.className = std::move(first);
    }
    if (isSymbol('[')) {
      advance();
      object.childPosition = expectInteger();
      expectSymbol(']');
    }
    for (;;) {
      if (isWord("end")) {
        advance();
        return object;
      }
      if (isComponentKeyword()) {
        object.children.push_back(readComponent(depth + 1));
      } else if (current_.kind == TokenKind::kName) {
        object.properties.push_back(readProperty(depth));
      } else {
        expected("a property, a component or \"end\"");
      }
    }
  }

  DialogProperty readProperty(int depth) {
    DialogProperty property;
    property.name = expectName("a property name", true);
    expectSymbol('=');
    property.value = readValue(depth + 1, false);
    return property;
  }

  DialogValue stringValue(Token& token) {
    if (token.wide) return DialogValue::wideString(std::move(token.units));
    return DialogValue::string(std::string(token.units.begin(), token.units.end()));
  }

  DialogValue readValue(int depth, bool inList) {
    if (depth > kMaxDialogNesting) lexer_.fail(current_.line, "values are nested too deeply");
    switch (current_.kind) {
      case TokenKind::kInteger: {
        const std::int64_t value = current_.integer;
        advance();
        return DialogValue::integer(value);
      }
      case TokenKind::kFloat:
        return readFloat();
      case TokenKind::kString: {
        Token joined = std::move(current_);
        advance();
        while (isSymbol('+')) {
          advance();
          if (current_.kind != TokenKind::kString) expected("a string after \"+\"");
          joined.units += current_.units;
          joined.wide = joined.wide || current_.wide;
          advance();
        }
        return stringValue(joined);
      }
      case TokenKind::kBinary: {
        DialogValue value = DialogValue::binary(std::move(current_.text));
        advance();
        return value;
      }
      case TokenKind::kName:
        return readWord(inList);
      case TokenKind::kSymbol:
        if (isSymbol('[')) return readSet();
        if (isSymbol('(')) return readList(depth);
        if (isSymbol('<')) return readCollection(depth);
        break;
      case TokenKind::kEnd:
        break;
    }
    expected("a value");
  }

  DialogValue readFloat() {
    const double number = current_.number;
    const char suffix = current_.suffix;
    const std::optional<std::int64_t> exact = current_.currency;
    const std::size_t line = current_.line;
    advance();
    switch (suffix) {
      case 's': {
        const auto value = static_cast<float>(number);
        if (!std::isfinite(value)) lexer_.fail(line, "single value out of range");
        return DialogValue::single(value);
      }
      case 'c': {
        if (exact) return DialogValue::currency(*exact);
        const double units = std::round(number * 10000.0);
        if (!(std::fabs(units) < 9.2e18)) lexer_.fail(line, "currency value out of range");
        return DialogValue::currency(static_cast<std::int64_t>(units));
      }
      case 'd':
        return DialogValue::date(number);
      default:
        return DialogValue::floating(number);
    }
  }

  DialogValue readWord(bool inList) {
    const std::string word = expectName("a value", true);
    if (equalsIgnoringAsciiCase(word, "True")) return DialogValue::boolean(true);
    if (equalsIgnoringAsciiCase(word, "False")) return DialogValue::boolean(false);
    if (equalsIgnoringAsciiCase(word, "nil")) return DialogValue::nil();
    if (equalsIgnoringAsciiCase(word, "Null")) {
      // The binary form ends a list with the Null type: it cannot be an item.
      if (inList) lexer_.fail(current_.line, "Null cannot be a list item");
      return DialogValue::null();
    }
    return DialogValue::identifier(word);
  }

  DialogValue readSet() {
    advance();
    std::vector<std::string> members;
    if (!isSymbol(']')) {
      members.push_back(expectName("a set member", false));
      while (isSymbol(',')) {
        advance();
        members.push_back(expectName("a set member", false));
      }
    }
    expectSymbol(']');
    return DialogValue::set(std::move(members));
  }

  DialogValue readList(int depth) {
    advance();
    std::vector<DialogValue> items;
    while (!isSymbol(')')) items.push_back(readValue(depth + 1, true));
    advance();
    return DialogValue::list(std::move(items));
  }

  DialogValue readCollection(int depth) {
    advance();
    std::vector<DialogCollectionItem> items;
    while (!isSymbol('>')) {
      if (!isWord("item")) expected("\"item\"");
      advance();
      DialogCollectionItem item;
      if (isSymbol('[')) {
        advance();
        const std::size_t line = current_.line;
        item.order = expectInteger();
        // The binary form marks an order by a 32-bit integer type.
        if (*item.order < std::numeric_limits<std::int32_t>::min() ||
            *item.order > std::numeric_limits<std::int32_t>::max()) {
          lexer_.fail(line, "item order out of range");
        }
        expectSymbol(']');
      }
      while (!isWord("end")) {
        if (current_.kind != TokenKind::kName) expected("a property or \"end\"");
        item.properties.push_back(readProperty(depth + 1));
      }
      advance();
      items.push_back(std::move(item));
    }
    advance();
    return DialogValue::collection(std::move(items));
  }

  TextLexer lexer_;
  Token current_;
};

}  // namespace

DialogObject readDialogText(std::string_view bytes, std::string_view source) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (bytes.size() >= 2 &&
      ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    throw DialogFormatError(std::string(source), DialogFormatError::Place::kLine, 1,
                            "UTF-16 text definitions are not supported; save it as UTF-8");
  }
  const bool utf8 = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
  if (utf8) bytes.remove_prefix(kUtf8Mark.size());
  return TextParser(bytes, source, utf8).readDefinition();
}

}  // namespace brennic::ui
