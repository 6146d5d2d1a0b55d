#pragma once
// The binary interface of the archive library vek.lib, shared by the library
// and the engine's wrapper. Standard calling convention, ANSI strings (the
// system code page). Portable: the native build compiles the same functions
// into a static library for its tests.

#include <cstddef>
#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define VEK_CALL __stdcall
#else
#define VEK_CALL
#endif

namespace brennic::archive {

// One listed entry: 48 bytes in both builds; the 32-bit build pads the path
// pointer to eight bytes so every field keeps its offset.
struct VekEntry {
  const char* path;  // offset 0: path inside the archive, '\' separated
#if UINTPTR_MAX == 0xFFFFFFFFu
  std::uint32_t pathPadding;
#endif
  std::uint64_t size;         // offset 8: unpacked bytes
  std::uint64_t packedSize;   // offset 16: packed bytes of the block this entry starts, else 0
  std::uint64_t reserved;     // offset 24: always 0
  std::uint32_t modifiedLow;  // offset 32: last write time (Windows file time, UTC)
  std::uint32_t modifiedHigh;
  std::uint32_t attributes;  // offset 40: Windows file attributes
  std::uint32_t reserved2;
};
static_assert(sizeof(VekEntry) == 48);
static_assert(offsetof(VekEntry, size) == 8 && offsetof(VekEntry, packedSize) == 16);
static_assert(offsetof(VekEntry, modifiedLow) == 32 && offsetof(VekEntry, attributes) == 40);

// The target list of ExtractArchive: two 32-bit words in the 32-bit build; in
// the 64-bit build the pointer is a full pointer and the record is 16 bytes.
struct VekTargetList {
  const char* const* paths;
  std::uint32_t count;
};

// Copies a password into |buffer| (kVekPasswordBufferSize bytes, zero
// terminated) and answers 1; answers 0 when it has no (further) password.
using VekPasswordCallback = std::int32_t(VEK_CALL*)(char* buffer);
constexpr std::size_t kVekPasswordBufferSize = 1024;
// Bytes done and bytes in total over all selected entries (never a total of
// 0: without data no progress is reported); 0 stops the extraction.
using VekProgressCallback = std::int32_t(VEK_CALL*)(const char* path, std::uint64_t done,
                                                    std::uint64_t total);
// A notice about an entry: kVekNoticeSkipped when an existing file was kept.
// 0 stops the extraction.
using VekNoticeCallback = std::int32_t(VEK_CALL*)(std::uint32_t code, const char* path);
constexpr std::uint32_t kVekNoticeSkipped = 1;
// Asked before an existing file is replaced: the existing file (full path,
// size and time as low/high words) and the entry (path in the archive, size,
// time). Answers below; anything else stops the extraction.
using VekOverwriteCallback = std::int32_t(VEK_CALL*)(
    const char* existingPath, std::uint32_t existingSizeLow, std::uint32_t existingSizeHigh,
    std::uint32_t existingTimeLow, std::uint32_t existingTimeHigh, const char* entryPath,
    std::uint32_t entrySizeLow, std::uint32_t entrySizeHigh, std::uint32_t entryTimeLow,
    std::uint32_t entryTimeHigh);
constexpr std::int32_t kVekOverwriteSkip = 1;
constexpr std::int32_t kVekOverwriteSkipAll = 2;
constexpr std::int32_t kVekOverwriteReplace = 3;
constexpr std::int32_t kVekOverwriteReplaceAll = 4;

// Path flag of ExtractArchive.
constexpr std::uint32_t kVekKeepPaths = 0;
constexpr std::uint32_t kVekNoPaths = 1;

// GetLastArchiveError codes. The first three are the interface's; the rest
// are general failures with a more precise cause.
constexpr std::uint32_t kVekErrorNone = 0;
constexpr std::uint32_t kVekErrorNotFound = 1001;
constexpr std::uint32_t kVekErrorIllegalPath = 1002;
constexpr std::uint32_t kVekErrorCannotOpen = 1003;  // unsupported archive or incorrect password
constexpr std::uint32_t kVekErrorDamaged = 1004;     // truncated, bad CRC, corrupt data
constexpr std::uint32_t kVekErrorWrite = 1005;       // an output could not be written
constexpr std::uint32_t kVekErrorCancelled = 1006;   // a callback asked to stop
constexpr std::uint32_t kVekErrorGeneral = 1000;

using VekOpenListArchive = void*(VEK_CALL*)(const char* archivePath, std::uint32_t reserved1,
                                            VekPasswordCallback passwordCallback,
                                            std::uint32_t reserved2, std::uint32_t reserved3,
                                            std::uint32_t reserved4, const char* password,
                                            VekEntry** entries, std::uint32_t* entryCount);
using VekCloseListArchive = void(VEK_CALL*)(void* handle);
using VekExtractArchive = std::int32_t(VEK_CALL*)(
    const char* archivePath, std::uint32_t mode, const char* destination,
    const VekTargetList* targets, std::uint32_t pathFlag, const char* password,
    VekPasswordCallback passwordCallback, VekProgressCallback progressCallback,
    VekNoticeCallback noticeCallback, VekOverwriteCallback overwriteCallback);
using VekGetLastArchiveError = std::uint32_t(VEK_CALL*)();

}  // namespace brennic::archive

extern "C" {
// Entry array valid until CloseListArchive; returns 0 on failure.
void* VEK_CALL OpenListArchive(const char* archivePath, std::uint32_t reserved1,
                               brennic::archive::VekPasswordCallback passwordCallback,
                               std::uint32_t reserved2, std::uint32_t reserved3,
                               std::uint32_t reserved4, const char* password,
                               brennic::archive::VekEntry** entries, std::uint32_t* entryCount);
void VEK_CALL CloseListArchive(void* handle);
// Nonzero on success. Every target must be a path the listing reported.
std::int32_t VEK_CALL ExtractArchive(const char* archivePath, std::uint32_t mode,
                                     const char* destination,
                                     const brennic::archive::VekTargetList* targets,
                                     std::uint32_t pathFlag, const char* password,
                                     brennic::archive::VekPasswordCallback passwordCallback,
                                     brennic::archive::VekProgressCallback progressCallback,
                                     brennic::archive::VekNoticeCallback noticeCallback,
                                     brennic::archive::VekOverwriteCallback overwriteCallback);
std::uint32_t VEK_CALL GetLastArchiveError();
}
