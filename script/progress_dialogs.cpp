#include "script/progress_dialogs.h"

namespace brennic {
namespace {

class HeadlessProgressDialogs final : public ProgressDialogs {
 public:
  bool updateProgressDialog(std::string_view, bool, std::int64_t, std::int64_t,
                            std::int64_t) override {
    return false;
  }
  [[nodiscard]] bool hasCurrentDialog() const override { return false; }
  [[nodiscard]] bool progressWindowOpen() const override { return false; }
  void startInstallerProgress(std::function<void()> startInstaller) override { startInstaller(); }
  void endInstallerProgress() override {}
};

// Stateless, so one instance serves every run.
HeadlessProgressDialogs headlessDialogs;

}  // namespace

ProgressDialogsLink::ProgressDialogsLink() : dialogs(&headlessDialogs) {}

}  // namespace brennic
