#pragma once
// Entry names come from the archive, so they are untrusted: a name must stay
// inside the destination folder however the file system reads it.

#include <optional>
#include <string>
#include <vector>

namespace brennic::archive {

// The folder names and file name of an entry path ('/' and '\' both separate),
// or nullopt when the path is absolute, carries a drive or stream colon, a
// control character, or a component of dots and spaces only other than ".".
// "." and empty components are dropped; an empty result is refused too.
std::optional<std::vector<std::u16string>> safePathComponents(const std::u16string& name);

}  // namespace brennic::archive
