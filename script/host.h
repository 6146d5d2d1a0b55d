#pragma once
// What the interpreter needs from the user interface and the clock. The Win32
// host pumps real window messages and shows real message boxes; the headless
// host serves native tests, fuzzing and silent runs without any window.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brennic {

class Worker;

enum class MessageBoxIcon { kNone, kError, kWarning, kInformation, kQuestion };

class Host {
 public:
  virtual ~Host() = default;

  // Handles every window message already queued, without waiting.
  virtual void processPendingMessages() = 0;
  // Handles one window message, waiting for one when none is queued.
  virtual void handleOneMessage() = 0;
  // A message box without owner window.
  virtual void showMessage(std::string_view text, std::string_view caption,
                           MessageBoxIcon icon) = 0;

  // One step of waiting for |worker| (script/worker_runner.h): handles one
  // window message, waiting for one when none is queued, and returns without
  // one as soon as the worker ends or wakes the wait, or |timeout| passes
  // (nullopt: no timeout).
  virtual void waitStep(const Worker& worker, std::optional<std::chrono::milliseconds> timeout) = 0;

  // Seconds since the epoch; the date and time texts follow the user's short
  // date and long time formats.
  [[nodiscard]] virtual std::int64_t now() const = 0;
  [[nodiscard]] virtual std::string dateText(std::int64_t seconds) const = 0;
  [[nodiscard]] virtual std::string timeText(std::int64_t seconds) const = 0;
};

// No windows, no messages. Message boxes are recorded instead of shown so that
// tests can check them; the clock is the real one unless fixed.
class HeadlessHost : public Host {
 public:
  struct ShownMessage {
    std::string text;
    std::string caption;
    MessageBoxIcon icon;
  };

  void processPendingMessages() override { ++pumpCount; }
  void handleOneMessage() override { ++waitCount; }
  // Asks |onWaitStep| for a message first; without one it blocks on the
  // worker alone.
  void waitStep(const Worker& worker, std::optional<std::chrono::milliseconds> timeout) override;
  void showMessage(std::string_view text, std::string_view caption, MessageBoxIcon icon) override {
    messages.push_back({std::string(text), std::string(caption), icon});
  }
  [[nodiscard]] std::int64_t now() const override;
  [[nodiscard]] std::string dateText(std::int64_t seconds) const override;
  [[nodiscard]] std::string timeText(std::int64_t seconds) const override;

  std::vector<ShownMessage> messages;
  int pumpCount = 0;
  int waitCount = 0;
  int workerWaitSteps = 0;
  // Stands in for the window messages of a worker wait (a click on Cancel,
  // for one); runs on the waiting thread. Returns true when it handled one,
  // which ends the step as a real message does; false for an empty queue.
  std::function<bool()> onWaitStep;
  // When set, now() returns it instead of the real time.
  std::int64_t fixedTime = -1;
};

}  // namespace brennic
