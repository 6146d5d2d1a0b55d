#pragma once
// Deletes what a folder holds. Used for the support folder, web-media work
// folders and removed instance caches.

#include <string>

namespace brennic::platform {

// Deletes every file in |folder| (read-only, hidden and system ones too);
// with |recursive|, empties and removes the subfolders as well. Every failure
// is ignored and the walk goes on; nothing is reported. A subfolder that is a
// link (junction or symbolic link) is removed as a link: what it points to is
// never entered.
void EmptyFolder(const std::string& folder, bool recursive);

// Empties |folder| three times (files freed meanwhile go on the later passes)
// and removes it. Does nothing for an empty text or a missing folder.
void removeFolderTree(const std::string& folder);

}  // namespace brennic::platform
