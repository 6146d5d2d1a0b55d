#pragma once
// Waiting on conditions that other processes bring about, always with a
// deadline. A condition is checked again after every window event of any
// process (an out-of-context WinEvent hook wakes the wait), and at the latest
// every 50 ms for changes that raise no event (a control's text, a named
// event object).

#include <windows.h>

#include <optional>

namespace brennic::gui {

class Deadline {
 public:
  explicit Deadline(unsigned milliseconds)
      : end_(::GetTickCount64() + milliseconds), milliseconds_(milliseconds) {}
  [[nodiscard]] bool expired() const { return ::GetTickCount64() >= end_; }
  [[nodiscard]] unsigned remainingMs() const {
    const ULONGLONG now = ::GetTickCount64();
    return now >= end_ ? 0 : static_cast<unsigned>(end_ - now);
  }
  [[nodiscard]] unsigned totalMs() const { return milliseconds_; }

 private:
  ULONGLONG end_;
  unsigned milliseconds_;
};

constexpr unsigned kQuietPollMs = 50;

// Blocks until a window event arrives, |pollMs| pass or the deadline comes.
void waitForChange(const Deadline& deadline, unsigned pollMs = kQuietPollMs);

// Calls |probe| until it answers something true (a true bool, a filled
// optional, a window handle) or the deadline passes; returns its last answer.
template <typename Probe>
auto waitFor(const Deadline& deadline, unsigned pollMs, Probe probe) {
  for (;;) {
    auto answer = probe();
    if (answer || deadline.expired()) return answer;
    waitForChange(deadline, pollMs);
  }
}
template <typename Probe>
auto waitFor(const Deadline& deadline, Probe probe) {
  return waitFor(deadline, kQuietPollMs, probe);
}

}  // namespace brennic::gui
