#pragma once
// SevenZipWrap: the engine's one way into the archive library. Turns library
// calls into a true/false result and an error text, and supplies the default
// callbacks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive/vek_interface.h"

namespace brennic {

// The target list handed to ExtractArchive: its own copy of every path.
class TSZW_TARGETFILES {
 public:
  explicit TSZW_TARGETFILES(const std::vector<std::string>& paths);
  const archive::VekTargetList* list() const { return &list_; }

 private:
  std::vector<std::unique_ptr<char[]>> copies_;
  std::vector<const char*> pointers_;
  archive::VekTargetList list_{};
};

// Error texts for the library's codes.
inline constexpr const char* kArchiveNotFoundText = "The archive file was not found";
inline constexpr const char* kIllegalWildcardPathText =
    "Illegal path used in a wildcard expression";
inline constexpr const char* kCannotOpenArchiveText =
    "The archive cannot be opened: unsupported archive or incorrect password";
inline constexpr const char* kGeneralOpenFailureText = "General failure opening archive";
std::string archiveErrorText(std::uint32_t code);

// Lists |archive|. |names| receives every entry path in library order; each
// optional list receives per entry the 32-bit value (attributes), the two
// 64-bit counts (size, packed size) and the file time as local date and time
// text. Without |passwordCallback| the default one answers from the stored
// password slot.
bool ListArchiveFiles(const std::string& archive, const std::string& password,
                      std::string& errorText, std::vector<std::string>& names,
                      std::vector<std::uint32_t>* attributes = nullptr,
                      std::vector<std::uint64_t>* sizes = nullptr,
                      std::vector<std::uint64_t>* packedSizes = nullptr,
                      std::vector<std::string>* times = nullptr,
                      archive::VekPasswordCallback passwordCallback = nullptr);

// Extracts |files| (or, without a list, every entry the listing reports) into
// |destination|. |overwrite| sets the answer of the default overwrite
// callback (4 replace, 1 keep). A library failure gives "#" and its code.
bool ExtractArchiveFiles(const std::string& archive, const std::string& password,
                         const std::string& destination, bool keepPaths, bool overwrite,
                         std::string& errorText, const std::vector<std::string>* files = nullptr,
                         archive::VekProgressCallback progressCallback = nullptr,
                         archive::VekOverwriteCallback overwriteCallback = nullptr,
                         archive::VekNoticeCallback noticeCallback = nullptr,
                         archive::VekPasswordCallback passwordCallback = nullptr);

// Local date and time text of a Windows file time (UTC).
std::string fileTimeText(std::uint64_t fileTime);

}  // namespace brennic
