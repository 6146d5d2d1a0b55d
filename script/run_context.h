#pragma once
// Everything one script run keeps: the variable store and the per-run state
// of the subsystems (open text file, remembered variables, random generator,
// progress display, and whatever dialogs, components, installer and instances
// keep). Start-up creates one context per run and the interpreter hands it to
// every handler through HandlerContext::run(); two contexts share nothing, so
// two runs in one process (tests, fuzzing) cannot see each other.
//
// A subsystem keeps its state as a plain class and reaches it with
// `context.run().state<ComponentLists>()`: the first call creates it
// default-constructed; start-up may create it with arguments through
// emplace() before the run. States live until the context ends and are
// destroyed newest first, before the variable store.
//
// Threads. The variable store is the only part other threads may touch: its
// single lock makes each of its operations atomic, and worker threads publish
// progress through it while the script thread waits. The states belong to the
// thread that runs the script and carry no lock. A worker gets what it needs
// handed over when it starts and never reaches into the context: the installer
// thread, for one, takes a copy of the installer property stores when Apply
// Changes starts, so nothing the script does afterwards reaches that run.

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "script/variable_store.h"

namespace brennic {

class RunContext {
 public:
  RunContext() = default;
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;
  ~RunContext() {
    while (!states_.empty()) states_.pop_back();
  }

  [[nodiscard]] TVariableManager& variables() { return variables_; }
  [[nodiscard]] const TVariableManager& variables() const { return variables_; }

  // The run's State, created default-constructed on first use.
  template <class State>
  State& state() {
    if (State* existing = find<State>()) return *existing;
    return add<State>();
  }

  // Creates the run's State from |args|. A State that exists already is a
  // wiring error (std::logic_error): whoever used it first would keep a
  // different object than the one meant for the run.
  template <class State, class... Args>
  State& emplace(Args&&... args) {
    if (find<State>() != nullptr) throw std::logic_error("per-run state created twice");
    return add<State>(std::forward<Args>(args)...);
  }

  // The run's State when it exists; creates nothing (for clean-up steps).
  template <class State>
  [[nodiscard]] State* find() {
    for (const Slot& slot : states_) {
      if (slot.key == &Key<State>::id) return &static_cast<Holder<State>&>(*slot.holder).value;
    }
    return nullptr;
  }

 private:
  // One address per State type, without run-time type information.
  template <class State>
  struct Key {
    static constexpr char id = 0;
  };
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class State>
  struct Holder final : HolderBase {
    template <class... Args>
    explicit Holder(Args&&... args) : value(make(std::forward<Args>(args)...)) {}
    State value;

   private:
    // Aggregates take braces: not every supported compiler builds them from parentheses yet.
    template <class... Args>
    static State make(Args&&... args) {
      if constexpr (std::is_constructible_v<State, Args&&...>) {
        return State(std::forward<Args>(args)...);
      } else {
        return State{std::forward<Args>(args)...};
      }
    }
  };
  struct Slot {
    const void* key;
    std::unique_ptr<HolderBase> holder;
  };

  template <class State, class... Args>
  State& add(Args&&... args) {
    auto holder = std::make_unique<Holder<State>>(std::forward<Args>(args)...);
    State& value = holder->value;
    states_.push_back(Slot{&Key<State>::id, std::move(holder)});
    return value;
  }

  TVariableManager variables_;
  std::vector<Slot> states_;
};

}  // namespace brennic
