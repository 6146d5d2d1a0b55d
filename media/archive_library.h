#pragma once
// The engine's binding to the archive library's four functions. On Windows
// the library is vek.lib in the engine's own folder, loaded by its full path
// (never through the search path, where another file of that name could
// stand); elsewhere the reader linked into the program stands in for it.

#include <optional>
#include <string>

#include "archive/vek_interface.h"

namespace brennic {

struct ArchiveLibrary {
  archive::VekOpenListArchive openListArchive = nullptr;
  archive::VekCloseListArchive closeListArchive = nullptr;
  archive::VekExtractArchive extractArchive = nullptr;
  archive::VekGetLastArchiveError getLastArchiveError = nullptr;
};

// Loaded once and kept for the life of the process. Throws std::runtime_error
// naming the file when the library is missing or lacks an export.
const ArchiveLibrary& archiveLibrary();

// The bytes appended after the image of |engineFolder| + "vek.lib" (the
// message file of the engine's own texts): empty when nothing is appended,
// nullopt when the file is missing or not a readable image.
std::optional<std::string> archiveLibraryAppendedData(const std::string& engineFolder);

}  // namespace brennic
