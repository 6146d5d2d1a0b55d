#pragma once
// The destination folder of an extraction, on the platform's file system.
// Paths below it are given as components already checked by safePathComponents.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive/seven_zip_archive.h"

namespace brennic::archive {

using PathComponents = std::vector<std::u16string>;

class OutputFolder {
 public:
  virtual ~OutputFolder() = default;
  // Creates the folder and its missing parents; throws ArchiveError(kWriteFailed).
  virtual void createFolders(const PathComponents& path) = 0;
  virtual bool fileExists(const PathComponents& path) = 0;
  // Creates or replaces a file (read-only ones included); its parents must
  // exist. commit() applies |record|'s time and attributes; an output
  // destroyed before commit() deletes the file. Throws ArchiveError(kWriteFailed).
  virtual std::unique_ptr<EntryOutput> createFile(const PathComponents& path,
                                                  const FileRecord& record) = 0;
  // The full path in the engine's text, for callbacks.
  virtual std::string displayPath(const PathComponents& path) = 0;
};

// |root| in the engine's text; it is created when missing.
std::unique_ptr<OutputFolder> openOutputFolder(const std::string& root);

}  // namespace brennic::archive
