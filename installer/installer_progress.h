#pragma once
// The progress accumulator of one installer run: what the installer's
// action-start, action-data and progress messages do to the text and the
// position shown to the user.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brennic {

// The up to four fields of a progress message ("1: 0 2: 150 3: 0 ..."):
// parsing stops at the first item that is not a digit 1-4, ": " and a
// decimal integer, or after four; missing fields are 0.
std::array<std::int64_t, 4> parseProgressFields(std::string_view text);

class InstallerProgress {
 public:
  // Before a run: empty text, range 0 to 0, position -1.
  void reset();

  // Action start: the text after its first "." and the character following
  // it; the whole text when it has no ".".
  void actionStart(std::string_view text);
  // Action data: the text, and the position moves on by the step.
  void actionData(std::string_view text);
  // A progress message: reset (0), action info (1), report (2), addition (3).
  void progressMessage(std::string_view text);

  // Direct settings for the run's own stages ("Windows Installer", 0 to 100).
  void show(std::string_view text, std::int64_t minimum, std::int64_t maximum,
            std::int64_t position);

  const std::string& text() const { return text_; }
  std::int64_t minimum() const { return minimum_; }
  std::int64_t maximum() const { return maximum_; }
  std::int64_t position() const { return position_; }
  std::int32_t step() const { return step_; }
  int direction() const { return direction_; }

 private:
  std::string text_;
  std::int64_t minimum_ = 0;
  std::int64_t maximum_ = 0;
  std::int64_t position_ = -1;
  std::int32_t step_ = 0;
  int direction_ = 1;
};

}  // namespace brennic
