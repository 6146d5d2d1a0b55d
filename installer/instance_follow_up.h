#pragma once
// What happens to the product instance after Apply Changes has installed,
// advertised or removed the product (outcome success, or success that needs a
// reboot): the instance cache is written or removed, then the uninstall
// registration follows. The instances layer implements it and links it into
// the run; until then the link holds one that does nothing.
namespace brennic {

class RunContext;

enum class AppliedChange { kInstall, kAdvertise, kRemove };

class InstanceFollowUp {
 public:
  virtual ~InstanceFollowUp() = default;
  // Script thread, right after the run. The run's InstallerState holds the
  // property record (the new ".par") and the rewritten package, if any.
  virtual void afterApplyChanges(RunContext& run, AppliedChange change) = 0;
};

// The run's follow-up: run().state<InstanceFollowUpLink>().followUp. Never
// null.
struct InstanceFollowUpLink {
  InstanceFollowUpLink();
  InstanceFollowUp* followUp;
};

}  // namespace brennic
