#pragma once
// Files and folders by system code page path. Every function reports failure
// through its result and leaves the thread's last error as the system set it.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brennic::platform {

[[nodiscard]] bool fileExists(const std::string& path);    // exists and is no folder
[[nodiscard]] bool folderExists(const std::string& path);  // exists and is a folder
[[nodiscard]] bool pathExists(const std::string& path);    // anything of that name

// Names (without folder) of the files of |folder| that match |pattern|, with
// the system's wildcards; folders are left out. Empty when none can be read.
[[nodiscard]] std::vector<std::string> fileNamesMatching(const std::string& folder,
                                                         const std::string& pattern);

// Size of a file opened read-only; nothing when it cannot be opened.
[[nodiscard]] std::optional<std::uint64_t> fileSize(const std::string& path);

// The bytes of a file from |offset| to its end; nothing on any read failure.
[[nodiscard]] std::optional<std::string> readFileFrom(const std::string& path,
                                                      std::uint64_t offset);

// Creates or replaces |path| with |bytes|.
[[nodiscard]] bool writeFile(const std::string& path, const std::string& bytes);

// Copies |from| over |to| (replacing it), then makes the copy a normal,
// writable file whatever the source's attributes were.
[[nodiscard]] bool copyFileWritable(const std::string& from, const std::string& to);

bool setNormalAttributes(const std::string& path);
bool deleteFile(const std::string& path);
bool removeFolder(const std::string& path);  // an empty folder, or a folder link itself

// Creates |path| and every missing parent; true when the folder exists afterwards.
[[nodiscard]] bool createFolderTree(const std::string& path);

enum class CreateFolderResult { kCreated, kAlreadyExists, kFailed };

// Creates exactly one new folder. A name that already exists is reported, never
// taken over, so a folder planted by someone else is not used as our own.
[[nodiscard]] CreateFolderResult createNewFolder(const std::string& path,
                                                 SECURITY_ATTRIBUTES* security = nullptr);

// Full path of the running program's file.
[[nodiscard]] std::string moduleFilePath();

}  // namespace brennic::platform
