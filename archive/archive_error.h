#pragma once
// The one exception type of the archive reader. Every failure carries a kind
// that the library interface turns into its numbered error code, plus a text
// for tests and diagnostics.

#include <stdexcept>
#include <string>

namespace brennic::archive {

enum class ArchiveErrorKind {
  kNotFound,       // the archive file does not exist or cannot be opened
  kUnsupported,    // not a 7z archive, or a method or feature we do not read
  kWrongPassword,  // encrypted data that no offered password decrypts
  kDamaged,        // truncated file, bad CRC, inconsistent header or stream
  kIllegalPath,    // an entry path that would leave the destination folder
  kWriteFailed,    // an output file or folder could not be created or written
  kCancelled,      // the caller asked to stop
  kGeneral,        // anything else (bad arguments, exhausted memory)
};

class ArchiveError : public std::runtime_error {
 public:
  ArchiveError(ArchiveErrorKind kind, const std::string& what)
      : std::runtime_error(what), kind_(kind) {}
  ArchiveErrorKind kind() const { return kind_; }

 private:
  ArchiveErrorKind kind_;
};

[[noreturn]] inline void throwDamaged(const std::string& what) {
  throw ArchiveError(ArchiveErrorKind::kDamaged, what);
}

}  // namespace brennic::archive
