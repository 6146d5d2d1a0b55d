#include "script/host.h"

#include <chrono>

#include "script/worker_runner.h"

namespace brennic {

namespace {

std::tm localTime(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
#ifdef _WIN32
  localtime_s(&parts, &t);
#else
  localtime_r(&t, &parts);
#endif
  return parts;
}

std::string format(std::int64_t seconds, const char* pattern) {
  const std::tm parts = localTime(seconds);
  char buffer[64];
  const std::size_t n = std::strftime(buffer, sizeof buffer, pattern, &parts);
  return std::string(buffer, n);
}

}  // namespace

std::int64_t HeadlessHost::now() const {
  if (fixedTime >= 0) return fixedTime;
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void HeadlessHost::waitStep(const Worker& worker,
                            std::optional<std::chrono::milliseconds> timeout) {
  ++workerWaitSteps;
  if (onWaitStep && onWaitStep()) return;
  worker.waitFor(timeout);
}

std::string HeadlessHost::dateText(std::int64_t seconds) const { return format(seconds, "%x"); }

std::string HeadlessHost::timeText(std::int64_t seconds) const { return format(seconds, "%X"); }

}  // namespace brennic
