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
// sits in `out`; the rest is a stack of pieces, the top being the unscanned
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
std::string TVariableManager::expand(std::string_view text, bool quoted) const {
  if (text.find(kDollar) == std::string_view::npos) return std::string(text);

  struct Piece {
    std::string value;  // the inserted text; unused for the caller's text
    std::size_t pos = 0;
    std::string name;  // empty for the caller's text
  };
  std::vector<Piece> stack;
  stack.push_back(Piece{});
  auto view = [&](std::size_t level) -> std::string_view {
    return level == 0 ? text : std::string_view(stack[level].value);
  };
  std::unordered_set<std::string, NameHash, NameEqual> active;

  const std::size_t limit = expansionLimit_;
  std::size_t inserted = 0;
  std::string out;
  out.reserve(text.size());
  std::string name;

  for (;;) {
    // Copy up to the next "$", dropping pieces the scan has left.
    while (!stack.empty()) {
      Piece& top = stack.back();
      std::string_view piece = view(stack.size() - 1);
      std::size_t dollar = piece.find(kDollar, top.pos);
      if (dollar == std::string_view::npos) {
        out.append(piece.substr(top.pos));
        active.erase(top.name);
        stack.pop_back();
        continue;
      }
      out.append(piece.substr(top.pos, dollar - top.pos));
      top.pos = dollar;
      break;
    }
    if (stack.empty()) return out;

    // The name runs to the next "$", which may lie in the pieces below.
    const std::size_t topLevel = stack.size() - 1;
    name.clear();
    std::size_t closeLevel = 0;
    std::size_t closePos = std::string_view::npos;
    for (std::size_t level = topLevel + 1; level-- > 0;) {
      std::string_view piece = view(level);
      std::size_t from = level == topLevel ? stack[level].pos + 1 : stack[level].pos;
      std::size_t dollar = piece.find(kDollar, from);
      if (dollar != std::string_view::npos) {
        name.append(piece.substr(from, dollar - from));
        closeLevel = level;
        closePos = dollar;
        break;
      }
      name.append(piece.substr(from));
    }

    auto copyRest = [&] {
      for (std::size_t level = stack.size(); level-- > 0;)
        out.append(view(level).substr(stack[level].pos));
      return std::move(out);
    };
    // No closing "$": nothing more can match.
    if (closePos == std::string_view::npos) return copyRest();

    std::optional<std::string> value;
    if (!name.empty() && active.find(name) == active.end()) value = Find(name);
    if (value) {
      const std::size_t size = value->size() + (quoted ? 2 : 0);
      if (size > limit || inserted > limit - size) return copyRest();
      inserted += size;
    }

    while (stack.size() - 1 > closeLevel) {
      active.erase(stack.back().name);
      stack.pop_back();
    }
    if (value) {
      stack[closeLevel].pos = closePos + 1;
      Piece piece;
      if (quoted) {
        piece.value.reserve(value->size() + 2);
        piece.value += kQuote;
        piece.value += *value;
        piece.value += kQuote;
      } else {
        piece.value = std::move(*value);
      }
      piece.name = name;
      active.insert(name);
      stack.push_back(std::move(piece));
    } else {
      // The closing "$" may open the next reference.
      out += kDollar;
      out += name;
      stack[closeLevel].pos = closePos;
    }
  }
}

}  // namespace brennic
