#include "installer/instance_follow_up.h"

namespace brennic {
namespace {

class NoFollowUp final : public InstanceFollowUp {
 public:
  void afterApplyChanges(RunContext&, AppliedChange) override {}
};

// Stateless, so one instance serves every run.
NoFollowUp noFollowUp;

}  // namespace

InstanceFollowUpLink::InstanceFollowUpLink() : followUp(&noFollowUp) {}

}  // namespace brennic
