#include "script/variable_store.h"

#include <cstdint>
#include <unordered_set>

#include "script/text_case.h"

namespace brennic {
namespace {

constexpr char kDollar = '$';
constexpr char kQuote = '"';

}  // namespace

std::size_t TVariableManager::NameHash::operator()(std::string_view name) const noexcept {
  // FNV-1a over the folded bytes.
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(upperAscii(c));
    hash *= 1099511628211ull;
  }
  return static_cast<std::size_t>(hash);
}

bool TVariableManager::NameEqual::operator()(std::string_view a,
                                             std::string_view b) const noexcept {
  return equalsIgnoringAsciiCase(a, b);
}

void TVariableManager::SetValue(std::string_view name, std::string_view value) {
  if (name.empty()) return;
  std::lock_guard lock(mutex_);
  auto it = map_.find(name);
  if (it != map_.end()) {
    it->second.assign(value);
  } else {
    map_.emplace(std::string(name), std::string(value));
  }
}

std::string TVariableManager::GetValue(std::string_view name) const {
  return Find(name).value_or(std::string());
}

bool TVariableManager::Exists(std::string_view name) const {
  if (name.empty()) return false;
  std::lock_guard lock(mutex_);
  return map_.find(name) != map_.end();
}

std::optional<std::string> TVariableManager::Find(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto it = map_.find(name);
  if (it == map_.end()) return std::nullopt;
  return it->second;
}

void TVariableManager::Clear() {
  std::lock_guard lock(mutex_);
  map_.clear();
}

std::size_t TVariableManager::ListAll(std::vector<std::string>& list) const {
  list.clear();
  std::lock_guard lock(mutex_);
  list.reserve(map_.size() * 2);
  for (const auto& [name, value] : map_) {
    list.push_back(name);
    list.push_back(value);
  }
  return list.size();
}

std::size_t TVariableManager::Count() const {
  std::lock_guard lock(mutex_);
  return map_.size();
}

void TVariableManager::setExpansionLimit(std::size_t bytes) { expansionLimit_ = bytes; }

std::size_t TVariableManager::expansionLimit() const { return expansionLimit_; }

void TVariableManager::setRunSettings(RunSettings settings) {
  std::lock_guard lock(settingsMutex_);
  settings_ = std::move(settings);
}

void TVariableManager::setSilent(bool silent) {
  std::lock_guard lock(settingsMutex_);
  settings_.silent = silent;
}

RunSettings TVariableManager::runSettings() const {
  std::lock_guard lock(settingsMutex_);
  return settings_;
}

bool TVariableManager::silent() const {
  std::lock_guard lock(settingsMutex_);
  return settings_.silent;
}

bool TVariableManager::isOverridden(std::string_view name) const {
  std::lock_guard lock(settingsMutex_);
  for (const auto& override : settings_.overrides) {
    if (equalsIgnoringAsciiCase(override.first, name)) return true;
  }
  return false;
}

std::string TVariableManager::Expand(std::string_view text) const { return expand(text, false); }

std::string TVariableManager::ExpandQuoted(std::string_view text) const {
  return expand(text, true);
}

// The expansion works on one logical text: what has been scanned is final and
// sits in `out_`; the rest is a stack of pieces, the top being the unscanned
// tail of the value inserted last, below it the unscanned tail of the text
// that value replaced a reference in, down to the caller's text. Replacing a
// reference pushes the value instead of splicing it into a growing string, so
// the work is linear in the input plus everything inserted.
//
// A piece stays on the stack until the scan needs a character beyond it, so
// the stack at any moment is exactly the set of values whose expansion the
// scan is inside. A reference to one of those names is treated like an
// undefined one: a value that refers to itself, directly or through others,
// is inserted once and then left alone, while ordinary nesting, and the same
// variable met again after its value has been scanned, expand in full. Names
// on the stack are distinct, so its depth is bounded by the number of
// variables, and every step shortens the stack's pieces in lexicographic
// order from the bottom: the expansion always ends.
class TVariableManager::Expansion {
 public:
  Expansion(const TVariableManager& store, std::string_view text, bool quoted)
      : store_(store), text_(text), quoted_(quoted), limit_(store.expansionLimit_) {
    stack_.push_back(Piece{});
    out_.reserve(text.size());
  }

  std::string run() {
    for (;;) {
      if (!copyToNextDollar()) return std::move(out_);
      const std::optional<Position> closing = readName();
      // No closing "$": nothing more can match.
      if (!closing) return copyRest();
      std::optional<std::string> value = lookUpName();
      if (value && !withinLimit(*value)) return copyRest();
      leavePiecesAbove(closing->level);
      if (value) {
        insert(std::move(*value), *closing);
      } else {
        keepAsText(*closing);
      }
    }
  }

 private:
  struct Piece {
    std::string value;  // the inserted text; unused for the caller's text
    std::size_t pos = 0;
    std::string name;  // empty for the caller's text
  };
  // A character of the logical text: the piece at `level` and its offset.
  struct Position {
    std::size_t level = 0;
    std::size_t pos = 0;
  };

  [[nodiscard]] std::string_view view(std::size_t level) const {
    return level == 0 ? text_ : std::string_view(stack_[level].value);
  }

  // Copies up to the next "$", dropping pieces the scan has left. False when
  // the whole text is scanned.
  bool copyToNextDollar() {
    while (!stack_.empty()) {
      Piece& top = stack_.back();
      const std::string_view piece = view(stack_.size() - 1);
      const std::size_t dollar = piece.find(kDollar, top.pos);
      if (dollar == std::string_view::npos) {
        out_.append(piece.substr(top.pos));
        active_.erase(top.name);
        stack_.pop_back();
        continue;
      }
      out_.append(piece.substr(top.pos, dollar - top.pos));
      top.pos = dollar;
      return true;
    }
    return false;
  }

  // Reads the name after the "$" at the top into `name_`. It runs to the next
  // "$", which may lie in the pieces below; returns where that one is.
  std::optional<Position> readName() {
    const std::size_t topLevel = stack_.size() - 1;
    name_.clear();
    for (std::size_t level = topLevel + 1; level-- > 0;) {
      const std::string_view piece = view(level);
      const std::size_t from = level == topLevel ? stack_[level].pos + 1 : stack_[level].pos;
      const std::size_t dollar = piece.find(kDollar, from);
      if (dollar != std::string_view::npos) {
        name_.append(piece.substr(from, dollar - from));
        return Position{level, dollar};
      }
      name_.append(piece.substr(from));
    }
    return std::nullopt;
  }

  // The value `name_` refers to; none for an undefined name or one whose
  // expansion the scan is inside.
  [[nodiscard]] std::optional<std::string> lookUpName() const {
    if (name_.empty() || active_.contains(name_)) return std::nullopt;
    return store_.Find(name_);
  }

  // Counts the value against the limit; false when it would pass it.
  bool withinLimit(const std::string& value) {
    const std::size_t size = value.size() + (quoted_ ? 2 : 0);
    if (size > limit_ || inserted_ > limit_ - size) return false;
    inserted_ += size;
    return true;
  }

  void leavePiecesAbove(std::size_t level) {
    while (stack_.size() - 1 > level) {
      active_.erase(stack_.back().name);
      stack_.pop_back();
    }
  }

  // The reference ends at `closing`; its value is scanned next.
  void insert(std::string value, Position closing) {
    stack_[closing.level].pos = closing.pos + 1;
    Piece piece;
    if (quoted_) {
      piece.value.reserve(value.size() + 2);
      piece.value += kQuote;
      piece.value += value;
      piece.value += kQuote;
    } else {
      piece.value = std::move(value);
    }
    piece.name = name_;
    active_.insert(name_);
    stack_.push_back(std::move(piece));
  }

  // A reference that stays as it stands: its closing "$" may open the next one.
  void keepAsText(Position closing) {
    out_ += kDollar;
    out_ += name_;
    stack_[closing.level].pos = closing.pos;
  }

  std::string copyRest() {
    for (std::size_t level = stack_.size(); level-- > 0;) {
      out_.append(view(level).substr(stack_[level].pos));
    }
    return std::move(out_);
  }

  const TVariableManager& store_;
  const std::string_view text_;
  const bool quoted_;
  const std::size_t limit_;
  std::size_t inserted_ = 0;
  std::vector<Piece> stack_;
  std::unordered_set<std::string, NameHash, NameEqual> active_;
  std::string out_;
  std::string name_;
};

std::string TVariableManager::expand(std::string_view text, bool quoted) const {
  if (text.find(kDollar) == std::string_view::npos) return std::string(text);
  return Expansion(*this, text, quoted).run();
}

}  // namespace brennic
