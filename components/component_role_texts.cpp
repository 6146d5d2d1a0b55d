#include "components/component_role_texts.h"

#include <algorithm>
#include <limits>

#include "components/component_lists.h"
#include "components/size_text.h"
#include "platform/disk_space.h"

namespace brennic {
namespace {

std::string sizeTextOr(std::optional<std::int64_t> bytes) {
  return bytes ? SizeText(*bytes) : std::string();
}

std::optional<std::int64_t> spaceLeft(std::int64_t freeSpace,
                                      std::optional<std::int64_t> required) {
  std::int64_t left = 0;
  if (!required || __builtin_sub_overflow(freeSpace, *required, &left)) return std::nullopt;
  return left;
}

}  // namespace

std::string driveRootOf(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return std::string(path.substr(0, 2)) + "\\";
  if (!path.starts_with("\\\\")) return {};
  // "\\server\share": the root ends after the share name.
  const std::size_t shareStart = path.find('\\', 2);
  if (shareStart == std::string_view::npos || shareStart == 2) return {};
  const std::size_t shareEnd = std::min(path.find('\\', shareStart + 1), path.size());
  if (shareEnd == shareStart + 1) return {};
  return std::string(path.substr(0, shareEnd)) + "\\";
}

std::int64_t TargetDriveFreeSpace(std::string_view targetDir, const DriveFreeSpaceQuery& query) {
  const std::string root = driveRootOf(targetDir);
  if (root.empty()) return -1;
  const std::optional<std::uint64_t> available = query(root);
  if (!available) return -1;
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return static_cast<std::int64_t>(std::min(*available, kLargest));
}

std::int64_t TargetDriveFreeSpace(std::string_view targetDir) {
  return TargetDriveFreeSpace(targetDir, platform::freeBytesAvailable);
}

std::optional<std::string> componentRoleText(int role, const ComponentLists& lists,
                                             std::string_view selectedComponent,
                                             std::int64_t freeSpace) {
  switch (role) {
    case kRoleComponentDescription:
      return lists.description(selectedComponent);
    case kRoleComponentSize:
      return sizeTextOr(lists.sizeOf(selectedComponent));
    case kRoleRequiredSpace:
      return sizeTextOr(RequiredSpace(lists));
    case kRoleFreeSpace:
      return SizeText(freeSpace);
    case kRoleSpaceLeft:
      return sizeTextOr(spaceLeft(freeSpace, RequiredSpace(lists)));
    default:
      return std::nullopt;
  }
}

}  // namespace brennic
