#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "archive/archive_error.h"
#include "archive/output_folder.h"
#include "archive/text_conversion.h"

namespace brennic::archive {
namespace {

[[noreturn]] void writeFailed(const std::string& path) {
  throw ArchiveError(ArchiveErrorKind::kWriteFailed, "cannot write " + path);
}

// Windows file times count 100 ns units from 1601.
constexpr std::uint64_t kUnixEpochAsFileTime = 116444736000000000ull;

class PosixFile final : public EntryOutput {
 public:
  PosixFile(int fd, std::string path, const FileRecord& record)
      : fd_(fd), path_(std::move(path)), modified_(record.modified) {}
  ~PosixFile() override {
    if (fd_ >= 0) {
      ::close(fd_);
      ::unlink(path_.c_str());
    }
  }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  void write(const std::uint8_t* data, std::size_t size) override {
    while (size > 0) {
      const ssize_t n = ::write(fd_, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) writeFailed(path_);
      data += n;
      size -= static_cast<std::size_t>(n);
    }
  }

  void commit() override {
    if (modified_ && *modified_ >= kUnixEpochAsFileTime) {
      const std::uint64_t units = *modified_ - kUnixEpochAsFileTime;
      timespec times[2];
      times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(units / 10000000);
      times[0].tv_nsec = times[1].tv_nsec = static_cast<long>(units % 10000000) * 100;
      ::futimens(fd_, times);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) writeFailed(path_);
  }

 private:
  int fd_;
  std::string path_;
  std::optional<std::uint64_t> modified_;
};

class PosixOutputFolder final : public OutputFolder {
 public:
  explicit PosixOutputFolder(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
    makeAll(root_);
  }

  void createFolders(const PathComponents& path) override {
    std::string current = root_;
    for (const auto& component : path) {
      current += '/' + utf16ToUtf8(component);
      makeOne(current);
    }
  }

  bool fileExists(const PathComponents& path) override {
    struct stat info {};
    return ::lstat(join(path).c_str(), &info) == 0;
  }

  std::unique_ptr<EntryOutput> createFile(const PathComponents& path,
                                          const FileRecord& record) override {
    const std::string full = join(path);
    // Never follow a link planted at the target: replace it.
    ::unlink(full.c_str());
    const int fd =
        ::open(full.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) writeFailed(full);
    return std::make_unique<PosixFile>(fd, full, record);
  }

  std::string displayPath(const PathComponents& path) override { return join(path); }

 private:
  std::string join(const PathComponents& path) const {
    std::string full = root_;
    for (const auto& component : path) full += '/' + utf16ToUtf8(component);
    return full;
  }
  static void makeOne(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) writeFailed(path);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) writeFailed(path);
  }
  static void makeAll(const std::string& path) {
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
      if (pos == path.size() || path[pos] == '/') makeOne(path.substr(0, pos));
    }
  }

  std::string root_;
};

}  // namespace

std::unique_ptr<OutputFolder> openOutputFolder(const std::string& root) {
  if (root.empty()) throw ArchiveError(ArchiveErrorKind::kWriteFailed, "no destination folder");
  return std::make_unique<PosixOutputFolder>(root);
}

}  // namespace brennic::archive
