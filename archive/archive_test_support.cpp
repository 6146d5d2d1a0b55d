#include "archive/archive_test_support.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "archive/crc32.h"
#include "archive/text_conversion.h"

namespace brennic::archive::test {

std::string testDataPath(const std::string& name) {
  std::string path = std::string(BRENNIC_ARCHIVE_TESTDATA) + "/" + name;
#ifdef _WIN32
  std::replace(path.begin(), path.end(), '/', '\\');
  path = "Z:" + path;
#endif
  return path;
}

namespace {
std::filesystem::path fromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
}  // namespace

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(fromUtf8(path), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> sourceFiles() {
  std::map<std::string, std::string> files;
  const std::filesystem::path root = fromUtf8(testDataPath("src"));
  for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
    if (!item.is_regular_file()) continue;
    auto relative = item.path().lexically_relative(root).generic_u8string();
    files[std::string(relative.begin(), relative.end())] = readText(item.path());
  }
  return files;
}

std::vector<std::uint8_t> withRenamedEntry(const std::u16string& name) {
  std::vector<std::uint8_t> bytes = readBytes(testDataPath("plain_header.7z"));
  const std::u16string original = u"plain.txt";
  if (name.size() != original.size()) throw std::logic_error("names must have the same length");
  std::vector<std::uint8_t> needle;
  for (char16_t c : original) {
    needle.push_back(static_cast<std::uint8_t>(c));
    needle.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  auto at = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
  if (at == bytes.end()) throw std::logic_error("name not found");
  for (char16_t c : name) {
    *at++ = static_cast<std::uint8_t>(c);
    *at++ = static_cast<std::uint8_t>(c >> 8);
  }
  auto le64 = [&](std::size_t offset) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return v;
  };
  auto put32 = [&](std::size_t offset, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  const std::size_t headerOffset = 32 + static_cast<std::size_t>(le64(12));
  const std::size_t headerSize = static_cast<std::size_t>(le64(20));
  put32(28, crc32(bytes.data() + headerOffset, headerSize));
  put32(8, crc32(bytes.data() + 12, 20));
  return bytes;
}

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  path_ =
      std::filesystem::temp_directory_path() /
      ("brennic-archive-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this) % 100000) +
       "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_ / "out");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::text() const {
  auto text = (path_ / "out").u8string();
  return std::string(text.begin(), text.end());
}

namespace {

class StringOutput final : public EntryOutput {
 public:
  StringOutput(std::map<std::string, std::string>& files, std::string name)
      : files_(files), name_(std::move(name)) {}
  void write(const std::uint8_t* data, std::size_t size) override {
    data_.append(reinterpret_cast<const char*>(data), size);
  }
  void commit() override { files_[name_] = std::move(data_); }

 private:
  std::map<std::string, std::string>& files_;
  std::string name_;
  std::string data_;
};

}  // namespace

std::unique_ptr<EntryOutput> MemorySink::open(std::size_t index) {
  const FileRecord& record = archive_.entries()[index];
  std::string name = utf16ToUtf8(record.name);
  std::replace(name.begin(), name.end(), '\\', '/');
  if (record.isDirectory) {
    folders.push_back(name);
    return nullptr;
  }
  return std::make_unique<StringOutput>(files, name);
}

}  // namespace brennic::archive::test
