// The four exports of vek.lib over the archive reader. Nothing may escape
// into the caller: every failure becomes a zero result and an error code.

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <new>
#include <utility>

#include "archive/archive_error.h"
#include "archive/output_folder.h"
#include "archive/path_safety.h"
#include "archive/seven_zip_archive.h"
#include "archive/text_conversion.h"
#include "archive/vek_interface.h"

namespace brennic::archive {
namespace {

std::atomic<std::uint32_t> gLastError{kVekErrorNone};

std::uint32_t codeOf(ArchiveErrorKind kind) {
  switch (kind) {
    case ArchiveErrorKind::kNotFound:
      return kVekErrorNotFound;
    case ArchiveErrorKind::kIllegalPath:
      return kVekErrorIllegalPath;
    case ArchiveErrorKind::kUnsupported:
    case ArchiveErrorKind::kWrongPassword:
      return kVekErrorCannotOpen;
    case ArchiveErrorKind::kDamaged:
      return kVekErrorDamaged;
    case ArchiveErrorKind::kWriteFailed:
      return kVekErrorWrite;
    case ArchiveErrorKind::kCancelled:
      return kVekErrorCancelled;
    case ArchiveErrorKind::kGeneral:
      break;
  }
  return kVekErrorGeneral;
}

// Runs |body| and records how it failed; the caller sees only |failed|.
template <typename Result, typename Body>
Result guarded(Result failed, Body body) {
  try {
    return body();
  } catch (const ArchiveError& e) {
    gLastError = codeOf(e.kind());
  } catch (...) {
    gLastError = kVekErrorGeneral;
  }
  return failed;
}

// The given password first, then whatever the callback offers.
class CallbackPasswords final : public PasswordSource {
 public:
  CallbackPasswords(const char* password, VekPasswordCallback callback) : callback_(callback) {
    if (password != nullptr && *password != '\0') first_ = fromEngineText(password);
  }
  std::optional<std::u16string> nextPassword() override {
    if (first_) return std::exchange(first_, std::nullopt);
    if (callback_ == nullptr) return std::nullopt;
    char buffer[kVekPasswordBufferSize] = {};
    if (callback_(buffer) != 1) return std::nullopt;
    buffer[sizeof buffer - 1] = '\0';
    return fromEngineText(buffer);
  }

 private:
  std::optional<std::u16string> first_;
  VekPasswordCallback callback_;
};

// The listed form of an entry path: engine text with '\' separators.
std::string listedPath(const std::u16string& name) {
  std::string path = toEngineText(name);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

struct ListHandle {
  std::vector<std::string> paths;
  std::vector<VekEntry> entries;
};

class FolderSink final : public ExtractSink {
 public:
  struct Callbacks {
    VekProgressCallback progress = nullptr;
    VekNoticeCallback notice = nullptr;
    VekOverwriteCallback overwrite = nullptr;
  };

  FolderSink(const SevenZipArchive& archive, OutputFolder& folder,
             std::vector<PathComponents> targets, std::vector<std::string> names,
             std::uint64_t total, Callbacks callbacks)
      : archive_(archive),
        folder_(folder),
        targets_(std::move(targets)),
        names_(std::move(names)),
        total_(total),
        callbacks_(callbacks) {}

  std::unique_ptr<EntryOutput> open(std::size_t index) override {
    const FileRecord& record = archive_.entries()[index];
    const PathComponents& target = targets_[index];
    if (record.isDirectory) {
      folder_.createFolders(target);
      return nullptr;
    }
    if (!progress(index, done_)) throw ArchiveError(ArchiveErrorKind::kCancelled, "cancelled");
    const PathComponents parent(target.begin(), target.end() - 1);
    folder_.createFolders(parent);
    if (folder_.fileExists(target) && !mayReplace(index, target)) {
      if (callbacks_.notice != nullptr &&
          callbacks_.notice(kVekNoticeSkipped, names_[index].c_str()) == 0) {
        throw ArchiveError(ArchiveErrorKind::kCancelled, "cancelled");
      }
      return nullptr;
    }
    return folder_.createFile(target, record);
  }

  bool progress(std::size_t index, std::uint64_t done) override {
    done_ = done;
    if (callbacks_.progress == nullptr || total_ == 0) return true;
    return callbacks_.progress(names_[index].c_str(), done, total_) != 0;
  }

 private:
  bool mayReplace(std::size_t index, const PathComponents& target) {
    if (replaceAll_) return true;
    if (skipAll_) return false;
    if (callbacks_.overwrite == nullptr) return true;
    const FileRecord& record = archive_.entries()[index];
    const std::string existing = folder_.displayPath(target);
    const std::uint64_t time = record.modified.value_or(0);
    const std::int32_t answer = callbacks_.overwrite(
        existing.c_str(), 0, 0, 0, 0, names_[index].c_str(),
        static_cast<std::uint32_t>(record.size), static_cast<std::uint32_t>(record.size >> 32),
        static_cast<std::uint32_t>(time), static_cast<std::uint32_t>(time >> 32));
    switch (answer) {
      case kVekOverwriteSkip:
        return false;
      case kVekOverwriteSkipAll:
        skipAll_ = true;
        return false;
      case kVekOverwriteReplace:
        return true;
      case kVekOverwriteReplaceAll:
        replaceAll_ = true;
        return true;
      default:
        throw ArchiveError(ArchiveErrorKind::kCancelled, "cancelled");
    }
  }

  const SevenZipArchive& archive_;
  OutputFolder& folder_;
  std::vector<PathComponents> targets_;
  std::vector<std::string> names_;
  std::uint64_t total_;
  Callbacks callbacks_;
  std::uint64_t done_ = 0;
  bool replaceAll_ = false;
  bool skipAll_ = false;
};

}  // namespace
}  // namespace brennic::archive

using namespace brennic::archive;

extern "C" {

void* VEK_CALL OpenListArchive(const char* archivePath, std::uint32_t,
                               VekPasswordCallback passwordCallback, std::uint32_t, std::uint32_t,
                               std::uint32_t, const char* password, VekEntry** entries,
                               std::uint32_t* entryCount) {
  return guarded<void*>(nullptr, [&]() -> void* {
    if (archivePath == nullptr || entries == nullptr || entryCount == nullptr) {
      throw ArchiveError(ArchiveErrorKind::kGeneral, "missing argument");
    }
    CallbackPasswords passwords(password, passwordCallback);
    SevenZipArchive archive(openInputFile(archivePath), &passwords);
    auto handle = std::make_unique<ListHandle>();
    const auto& files = archive.entries();
    handle->paths.reserve(files.size());
    for (const auto& f : files) handle->paths.push_back(listedPath(f.name));
    handle->entries.resize(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      VekEntry& e = handle->entries[i];
      std::memset(&e, 0, sizeof e);
      e.path = handle->paths[i].c_str();
      e.size = files[i].size;
      e.packedSize = archive.packedSizeOf(i);
      e.modifiedLow = static_cast<std::uint32_t>(files[i].modified.value_or(0));
      e.modifiedHigh = static_cast<std::uint32_t>(files[i].modified.value_or(0) >> 32);
      e.attributes = files[i].attributes.value_or(files[i].isDirectory ? 0x10u : 0u);
    }
    *entries = handle->entries.empty() ? nullptr : handle->entries.data();
    *entryCount = static_cast<std::uint32_t>(handle->entries.size());
    return handle.release();
  });
}

void VEK_CALL CloseListArchive(void* handle) { delete static_cast<ListHandle*>(handle); }

std::int32_t VEK_CALL ExtractArchive(const char* archivePath, std::uint32_t,
                                     const char* destination, const VekTargetList* targets,
                                     std::uint32_t pathFlag, const char* password,
                                     VekPasswordCallback passwordCallback,
                                     VekProgressCallback progressCallback,
                                     VekNoticeCallback noticeCallback,
                                     VekOverwriteCallback overwriteCallback) {
  return guarded<std::int32_t>(0, [&]() -> std::int32_t {
    if (archivePath == nullptr || destination == nullptr || targets == nullptr ||
        (targets->count > 0 && targets->paths == nullptr)) {
      throw ArchiveError(ArchiveErrorKind::kGeneral, "missing argument");
    }
    CallbackPasswords passwords(password, passwordCallback);
    SevenZipArchive archive(openInputFile(archivePath), &passwords);
    const auto& files = archive.entries();

    std::vector<std::string> names;
    std::multimap<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < files.size(); ++i) {
      names.push_back(listedPath(files[i].name));
      byName.emplace(names.back(), i);
    }
    std::vector<bool> selected(files.size(), false);
    for (std::uint32_t t = 0; t < targets->count; ++t) {
      if (targets->paths[t] == nullptr)
        throw ArchiveError(ArchiveErrorKind::kIllegalPath, "null path");
      std::string wanted = targets->paths[t];
      std::replace(wanted.begin(), wanted.end(), '/', '\\');
      const auto [first, last] = byName.equal_range(wanted);
      if (first == last)
        throw ArchiveError(ArchiveErrorKind::kIllegalPath, "no such entry: " + wanted);
      for (auto it = first; it != last; ++it) selected[it->second] = true;
    }

    // Every selected path is checked before anything is written.
    std::vector<PathComponents> outputPaths(files.size());
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (!selected[i]) continue;
      auto components = safePathComponents(files[i].name);
      if (!components) throw ArchiveError(ArchiveErrorKind::kIllegalPath, "unsafe entry path");
      if (files[i].isAnti) {
        selected[i] = false;
        continue;
      }
      if (pathFlag == kVekNoPaths) {
        if (files[i].isDirectory) {
          selected[i] = false;
          continue;
        }
        components->erase(components->begin(), components->end() - 1);
      }
      outputPaths[i] = std::move(*components);
      total += files[i].size;
    }

    auto folder = openOutputFolder(destination);
    FolderSink sink(archive, *folder, std::move(outputPaths), std::move(names), total,
                    {progressCallback, noticeCallback, overwriteCallback});
    archive.extract(selected, sink);
    return 1;
  });
}

std::uint32_t VEK_CALL GetLastArchiveError() { return gLastError; }

}  // extern "C"
