#include "media/seven_zip_wrap.h"

#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>

#include "media/archive_library.h"

namespace brennic {
namespace {

using archive::VekEntry;

// Process-wide by design: extractions never overlap, and the library calls
// the default callbacks without a context argument.
std::mutex gPasswordMutex;
std::string gStoredPassword;
std::atomic<bool> gOverwriteAnswer{false};

void storePassword(const std::string& password) {
  const std::lock_guard<std::mutex> lock(gPasswordMutex);
  gStoredPassword = password;
}

// Hands the stored password over once, then has none.
std::int32_t VEK_CALL defaultPassword(char* buffer) {
  const std::lock_guard<std::mutex> lock(gPasswordMutex);
  if (gStoredPassword.empty()) return 0;
  const std::size_t n = std::min(gStoredPassword.size(), archive::kVekPasswordBufferSize - 1);
  std::memcpy(buffer, gStoredPassword.data(), n);
  buffer[n] = '\0';
  gStoredPassword.clear();
  return 1;
}

std::int32_t VEK_CALL defaultOverwrite(const char*, std::uint32_t, std::uint32_t, std::uint32_t,
                                       std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                                       std::uint32_t, std::uint32_t) {
  return gOverwriteAnswer ? archive::kVekOverwriteReplaceAll : archive::kVekOverwriteSkip;
}

std::int32_t VEK_CALL defaultNotice(std::uint32_t, const char*) { return 1; }

std::int32_t VEK_CALL defaultProgress(const char*, std::uint64_t, std::uint64_t) { return 1; }

}  // namespace

TSZW_TARGETFILES::TSZW_TARGETFILES(const std::vector<std::string>& paths) {
  copies_.reserve(paths.size());
  pointers_.reserve(paths.size());
  for (const auto& path : paths) {
    auto copy = std::make_unique<char[]>(path.size() + 1);
    std::memcpy(copy.get(), path.c_str(), path.size() + 1);
    pointers_.push_back(copy.get());
    copies_.push_back(std::move(copy));
  }
  list_.paths = pointers_.data();
  list_.count = static_cast<std::uint32_t>(pointers_.size());
}

std::string archiveErrorText(std::uint32_t code) {
  switch (code) {
    case archive::kVekErrorNotFound:
      return kArchiveNotFoundText;
    case archive::kVekErrorIllegalPath:
      return kIllegalWildcardPathText;
    case archive::kVekErrorCannotOpen:
      return kCannotOpenArchiveText;
    default:
      return kGeneralOpenFailureText;
  }
}

bool ListArchiveFiles(const std::string& archive, const std::string& password,
                      std::string& errorText, std::vector<std::string>& names,
                      std::vector<std::uint32_t>* attributes, std::vector<std::uint64_t>* sizes,
                      std::vector<std::uint64_t>* packedSizes, std::vector<std::string>* times,
                      archive::VekPasswordCallback passwordCallback) {
  errorText.clear();
  names.clear();
  if (attributes) attributes->clear();
  if (sizes) sizes->clear();
  if (packedSizes) packedSizes->clear();
  if (times) times->clear();
  try {
    const ArchiveLibrary& library = archiveLibrary();
    VekEntry* entries = nullptr;
    std::uint32_t count = 0;
    void* handle = library.openListArchive(archive.c_str(), 0,
                                           passwordCallback ? passwordCallback : defaultPassword, 0,
                                           0, 0, password.c_str(), &entries, &count);
    if (handle == nullptr) {
      errorText = archiveErrorText(library.getLastArchiveError());
      return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
      const VekEntry& e = entries[i];
      names.emplace_back(e.path != nullptr ? e.path : "");
      if (attributes) attributes->push_back(e.attributes);
      if (sizes) sizes->push_back(e.size);
      if (packedSizes) packedSizes->push_back(e.packedSize);
      if (times) {
        times->push_back(
            fileTimeText(e.modifiedLow | static_cast<std::uint64_t>(e.modifiedHigh) << 32));
      }
    }
    library.closeListArchive(handle);
    return true;
  } catch (const std::exception& e) {
    errorText = e.what();
  } catch (...) {
    errorText = kGeneralOpenFailureText;
  }
  return false;
}

bool ExtractArchiveFiles(const std::string& archive, const std::string& password,
                         const std::string& destination, bool keepPaths, bool overwrite,
                         std::string& errorText, const std::vector<std::string>* files,
                         archive::VekProgressCallback progressCallback,
                         archive::VekOverwriteCallback overwriteCallback,
                         archive::VekNoticeCallback noticeCallback,
                         archive::VekPasswordCallback passwordCallback) {
  errorText.clear();
  try {
    std::vector<std::string> listed;
    if (files == nullptr) {
      if (!ListArchiveFiles(archive, password, errorText, listed, nullptr, nullptr, nullptr,
                            nullptr, passwordCallback)) {
        return false;
      }
      files = &listed;
    }
    const TSZW_TARGETFILES targets(*files);
    if (passwordCallback == nullptr) {
      storePassword(password);
      passwordCallback = defaultPassword;
    }
    gOverwriteAnswer = overwrite;
    const ArchiveLibrary& library = archiveLibrary();
    const std::uint32_t pathFlag = keepPaths ? archive::kVekKeepPaths : archive::kVekNoPaths;
    const std::int32_t result = library.extractArchive(
        archive.c_str(), 1, destination.c_str(), targets.list(), pathFlag, password.c_str(),
        passwordCallback, progressCallback ? progressCallback : defaultProgress,
        noticeCallback ? noticeCallback : defaultNotice,
        overwriteCallback ? overwriteCallback : defaultOverwrite);
    if (result != 0) return true;
    errorText = std::to_string(library.getLastArchiveError());
    errorText.insert(errorText.begin(), '#');
  } catch (const std::exception& e) {
    errorText = e.what();
  } catch (...) {
    errorText = kGeneralOpenFailureText;
  }
  return false;
}

}  // namespace brennic
