// The variable store: the map of named text variables of one run (each
// RunContext owns one), shared by the interpreter, the dialogs and the worker
// threads.
//
// Names compare without regard to ASCII letter case ("title" and "TITLE" are
// the same variable); bytes 0x80..0xFF compare exactly, so the store does not
// depend on the code page in force. A variable keeps the spelling it was
// created with. Every operation takes the single lock for its own duration
// only; nothing holds it across operations.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brennic {

// Settings of the run that the interpreter-level setters consult; start-up
// fills them (script/variable_manager.h).
struct RunSettings {
  bool silent = false;
  // Command-line NAME=VALUE arguments in order, NAME in upper case.
  std::vector<std::pair<std::string, std::string>> overrides;
};

class TVariableManager {
 public:
  // An expansion stops inserting values once it has inserted this many bytes:
  // the reference that would pass the limit and everything after it are left
  // as they stand. Legitimate nesting can grow exponentially (A = $B$$B$,
  // B = $C$$C$, ...); the limit keeps such a script from exhausting memory.
  static constexpr std::size_t kDefaultExpansionLimit = 64u * 1024u * 1024u;

  TVariableManager() = default;
  TVariableManager(const TVariableManager&) = delete;
  TVariableManager& operator=(const TVariableManager&) = delete;

  // Creates the variable or replaces its value. An empty name is ignored.
  void SetValue(std::string_view name, std::string_view value);
  // The value, or the empty text when the name is empty or not defined.
  std::string GetValue(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // The value when the variable exists, in one locked step.
  std::optional<std::string> Find(std::string_view name) const;
  void Clear();
  // Clears `list`, then appends name and value of every variable alternately,
  // in no defined order. Returns the number of entries appended.
  std::size_t ListAll(std::vector<std::string>& list) const;
  std::size_t Count() const;

  // Replaces variable references ("$NAME$") by their values; inserted values
  // are scanned again. A reference to a variable whose own expansion is still
  // being scanned is left as it stands, so self-referring values terminate.
  // Runs in time linear in the input plus the inserted text.
  std::string Expand(std::string_view text) const;
  // As Expand, each value inserted between double quotes (quotes inside a
  // value are not doubled).
  std::string ExpandQuoted(std::string_view text) const;

  void setExpansionLimit(std::size_t bytes);
  std::size_t expansionLimit() const;

  void setRunSettings(RunSettings settings);
  void setSilent(bool silent);
  RunSettings runSettings() const;
  bool silent() const;
  // True when `name` is one of the command-line overrides (any letter case).
  bool isOverridden(std::string_view name) const;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept;
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
  };

  class Expansion;  // one run of expand (variable_store.cpp)
  std::string expand(std::string_view text, bool quoted) const;

  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::string, NameHash, NameEqual> map_;
  std::atomic<std::size_t> expansionLimit_{kDefaultExpansionLimit};
  // Kept apart from the variables' lock: settings are read on every write.
  mutable std::mutex settingsMutex_;
  RunSettings settings_;
};

}  // namespace brennic
