#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/file_contents.h"

namespace brennic::platform {
namespace {

class ScopedDescriptor {
 public:
  explicit ScopedDescriptor(int descriptor) : descriptor_(descriptor) {}
  ScopedDescriptor(const ScopedDescriptor&) = delete;
  ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;
  ~ScopedDescriptor() { close(); }
  [[nodiscard]] int get() const { return descriptor_; }
  // True when the descriptor was open and closed without error.
  bool close() {
    if (descriptor_ < 0) return false;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    return closed;
  }

 private:
  int descriptor_;
};

bool writeAll(int descriptor, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

FileContents readFileContents(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    return {missing ? FileReadStatus::kNotFound : FileReadStatus::kFailed, {}};
  }
  if (S_ISDIR(info.st_mode)) return {FileReadStatus::kNotFound, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {FileReadStatus::kFailed, {}};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {FileReadStatus::kFailed, {}};
  return {FileReadStatus::kRead, std::move(bytes)};
}

bool replaceFileContents(const std::string& path, std::string_view bytes) {
  std::vector<char> temporary(path.begin(), path.end());
  for (const char c : std::string_view(".XXXXXX")) temporary.push_back(c);
  temporary.push_back('\0');
  ScopedDescriptor file(::mkstemp(temporary.data()));
  if (file.get() < 0) return false;
  const bool written = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close();
  if (written && std::rename(temporary.data(), path.c_str()) == 0) return true;
  std::remove(temporary.data());
  return false;
}

}  // namespace brennic::platform
