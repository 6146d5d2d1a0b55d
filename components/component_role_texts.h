#pragma once
// What the static texts of a component dialog show, by role number: the
// selected component's description and size, the space the selection needs,
// the free space of the target drive and what would be left of it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brennic {

class ComponentLists;

// Role numbers of a component dialog's controls; 1 is the tree or list.
inline constexpr int kRoleComponentView = 1;
inline constexpr int kRoleComponentDescription = 2;
inline constexpr int kRoleComponentSize = 3;
inline constexpr int kRoleRequiredSpace = 4;
inline constexpr int kRoleFreeSpace = 5;
inline constexpr int kRoleSpaceLeft = 6;

// Bytes available to the user on a drive, given its root ("C:\" or
// "\\server\share\"); nothing when the system cannot tell.
using DriveFreeSpaceQuery = std::function<std::optional<std::uint64_t>(const std::string& root)>;

// The drive part of a path with a trailing backslash ("C:\",
// "\\server\share\"); empty when the path names no drive.
std::string driveRootOf(std::string_view path);

// Free space of the drive of |targetDir| (the value of TARGETDIR): -1 when it
// is empty, names no drive or the query cannot tell.
std::int64_t TargetDriveFreeSpace(std::string_view targetDir, const DriveFreeSpaceQuery& query);
// The same, asking the system.
std::int64_t TargetDriveFreeSpace(std::string_view targetDir);

// The text of a role 2 to 6 for the dialog's selected component (a list
// item's text or a tree node's path): 2 its description, 3 SizeText of its
// size, 4 of RequiredSpace, 5 of |freeSpace|, 6 of free space minus required
// space. A size that cannot be read gives the empty text; other roles give
// nothing.
std::optional<std::string> componentRoleText(int role, const ComponentLists& lists,
                                             std::string_view selectedComponent,
                                             std::int64_t freeSpace);

}  // namespace brennic
