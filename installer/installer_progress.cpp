#include "installer/installer_progress.h"

#include <charconv>

namespace brennic {
namespace {

enum ProgressKind : std::int64_t { kReset = 0, kActionInfo = 1, kReport = 2, kAddition = 3 };

std::int64_t absolute(std::int64_t value) { return value < 0 ? -value : value; }

}  // namespace

std::array<std::int64_t, 4> parseProgressFields(std::string_view text) {
  std::array<std::int64_t, 4> fields{};
  std::size_t at = 0;
  for (int expected = 1; expected <= 4; ++expected) {
    if (expected > 1) {
      if (at >= text.size() || text[at] != ' ') break;
      ++at;
    }
    if (text.substr(at, 3) != std::string(1, static_cast<char>('0' + expected)) + ": ") break;
    at += 3;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) break;
    fields[static_cast<std::size_t>(expected - 1)] = value;
    at = static_cast<std::size_t>(end - text.data());
  }
  return fields;
}

void InstallerProgress::reset() { *this = InstallerProgress(); }

void InstallerProgress::actionStart(std::string_view text) {
  const std::size_t dot = text.find('.');
  text_ = dot == std::string_view::npos ? std::string(text)
                                        : std::string(text.substr(std::min(dot + 2, text.size())));
}

void InstallerProgress::actionData(std::string_view text) {
  text_ = std::string(text);
  position_ += step_;
}

void InstallerProgress::progressMessage(std::string_view text) {
  const auto fields = parseProgressFields(text);
  switch (fields[0]) {
    case kReset:
      minimum_ = 0;
      if (fields[1] != 0) maximum_ = absolute(fields[1]);
      position_ = 0;
      step_ = 0;
      direction_ = fields[2] == 1 ? -1 : 1;
      break;
    case kActionInfo:
      step_ = fields[2] == 1 ? static_cast<std::int32_t>(fields[1]) : 0;
      break;
    case kReport:
      position_ += direction_ * fields[1];
      break;
    case kAddition:
      maximum_ += absolute(fields[1]);
      break;
    default:
      break;
  }
}

void InstallerProgress::show(std::string_view text, std::int64_t minimum, std::int64_t maximum,
                             std::int64_t position) {
  text_ = std::string(text);
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = position;
}

}  // namespace brennic
