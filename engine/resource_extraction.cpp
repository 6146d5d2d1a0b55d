#include "engine/resource_extraction.h"

#include <windows.h>

#include <vector>

#if defined(BRENNIC_HAVE_MEDIA)
#include "media/seven_zip_wrap.h"
#else
#include "archive/vek_interface.h"
#include "platform/system_library.h"
#endif

namespace brennic {

#if defined(BRENNIC_HAVE_MEDIA)

bool extractResourceArchive(const std::string& archive, const std::string& destinationFolder,
                            const std::string&) {
  std::string error;  // start-up does not show it
  return ExtractArchiveFiles(archive, "", destinationFolder, true, true, error);
}

#else

namespace {

using namespace brennic::archive;

std::int32_t VEK_CALL noPassword(char*) { return 0; }
std::int32_t VEK_CALL goOn(const char*, std::uint64_t, std::uint64_t) { return 1; }
std::int32_t VEK_CALL acceptNotice(std::uint32_t, const char*) { return 1; }
std::int32_t VEK_CALL replaceAll(const char*, std::uint32_t, std::uint32_t, std::uint32_t,
                                 std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                                 std::uint32_t, std::uint32_t) {
  return kVekOverwriteReplaceAll;
}

}  // namespace

// Calls the archive library directly until the engine's archive wrapper is
// part of the build.
bool extractResourceArchive(const std::string& archive, const std::string& destinationFolder,
                            const std::string& engineFolder) {
  platform::ScopedModule library = platform::loadLibraryByPath(engineFolder + "vek.lib");
  if (!library) return false;
  const auto open = platform::procAddress<VekOpenListArchive>(library.get(), "OpenListArchive");
  const auto close = platform::procAddress<VekCloseListArchive>(library.get(), "CloseListArchive");
  const auto extract = platform::procAddress<VekExtractArchive>(library.get(), "ExtractArchive");
  if (open == nullptr || close == nullptr || extract == nullptr) return false;

  VekEntry* entries = nullptr;
  std::uint32_t count = 0;
  void* handle = open(archive.c_str(), 0, noPassword, 0, 0, 0, "", &entries, &count);
  if (handle == nullptr) return false;
  std::vector<std::string> paths;
  for (std::uint32_t i = 0; i < count; ++i) paths.emplace_back(entries[i].path);
  close(handle);

  std::vector<const char*> pointers;
  for (const std::string& path : paths) pointers.push_back(path.c_str());
  const VekTargetList targets{pointers.data(), static_cast<std::uint32_t>(pointers.size())};
  return extract(archive.c_str(), 1, destinationFolder.c_str(), &targets, kVekKeepPaths, "",
                 noPassword, goOn, acceptNotice, replaceAll) != 0;
}

#endif

}  // namespace brennic
