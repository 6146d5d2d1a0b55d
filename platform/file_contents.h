#pragma once
// Whole-file reads and crash-safe whole-file replacement by system code page
// path. Portable: the Windows build uses the system's file calls, other builds
// POSIX. Neither function throws.

#include <string>
#include <string_view>

namespace brennic::platform {

enum class FileReadStatus {
  kRead,      // |bytes| holds the whole file
  kNotFound,  // no file of that name (nothing, or a folder, is there)
  kFailed,    // a file is there but could not be read
};

struct FileContents {
  FileReadStatus status = FileReadStatus::kNotFound;
  std::string bytes;  // empty unless kRead
};

[[nodiscard]] FileContents readFileContents(const std::string& path);

// Writes |bytes| to a new file beside |path|, flushes it to the disk and then
// renames it over |path| in one step, so |path| holds either its old or its
// new contents, never a part. On failure |path| is untouched and the new file
// is removed.
[[nodiscard]] bool replaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace brennic::platform
