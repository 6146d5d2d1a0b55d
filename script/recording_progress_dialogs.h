#pragma once
// A ProgressDialogs for tests and benchmarks: records what it is asked to
// show and answers with a progress window that is open or not as told.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "script/progress_dialogs.h"

namespace brennic {

class RecordingProgressDialogs final : public ProgressDialogs {
 public:
  struct Update {
    std::string text;
    bool publishCancel = false;
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    std::int64_t position = 0;
    bool workerActive = false;  // the flag of |watched| at the call
    bool operator==(const Update&) const = default;
  };

  // |watched| (may be null) is sampled at each update.
  explicit RecordingProgressDialogs(const ProgressState* watched = nullptr) : watched_(watched) {}

  bool updateProgressDialog(std::string_view text, bool publishCancel, std::int64_t minimum,
                            std::int64_t maximum, std::int64_t position) override {
    updates.push_back({std::string(text), publishCancel, minimum, maximum, position,
                       watched_ != nullptr && watched_->workerActive});
    return watched_ != nullptr && watched_->cancelFlag;
  }
  [[nodiscard]] bool hasCurrentDialog() const override { return windowOpen; }
  [[nodiscard]] bool progressWindowOpen() const override {
    ++windowQueries;
    return windowOpen;
  }
  void startInstallerProgress(std::function<void()> startInstaller) override { startInstaller(); }
  void endInstallerProgress() override {}

  std::vector<Update> updates;
  bool windowOpen = false;
  mutable long long windowQueries = 0;

 private:
  const ProgressState* watched_;
};

}  // namespace brennic
