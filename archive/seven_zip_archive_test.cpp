#include "archive/seven_zip_archive.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "archive/archive_error.h"
#include "archive/archive_test_support.h"
#include "archive/text_conversion.h"

namespace brennic::archive {
namespace {

using test::MemorySink;
using test::readBytes;
using test::testDataPath;

class FixedPasswords final : public PasswordSource {
 public:
  explicit FixedPasswords(std::vector<std::u16string> passwords)
      : passwords_(std::move(passwords)) {}
  std::optional<std::u16string> nextPassword() override {
    if (next_ == passwords_.size()) return std::nullopt;
    return passwords_[next_++];
  }
  std::size_t offered() const { return next_; }

 private:
  std::vector<std::u16string> passwords_;
  std::size_t next_ = 0;
};

std::unique_ptr<SevenZipArchive> openTestArchive(const std::string& name,
                                                 PasswordSource* passwords = nullptr) {
  return std::make_unique<SevenZipArchive>(openInputFile(testDataPath(name)), passwords);
}

std::map<std::string, std::string> extractAll(SevenZipArchive& archive) {
  MemorySink sink(archive);
  archive.extract(std::vector<bool>(archive.entries().size(), true), sink);
  return sink.files;
}

ArchiveErrorKind failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ArchiveError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no ArchiveError";
  return ArchiveErrorKind::kGeneral;
}

bool usesMethod(const std::string& name, std::uint64_t method) {
  auto archive = openTestArchive(name);
  for (const Folder& folder : archive->streams().folders) {
    for (const Coder& coder : folder.coders) {
      if (coder.methodId == method) return true;
    }
  }
  return false;
}

TEST(SevenZipArchiveTest, ExtractsWhatTheCommandLineWroteAtEveryLevel) {
  const auto expected = test::sourceFiles();
  ASSERT_EQ(expected.size(), 5u);
  for (const std::string name :
       {"level0.7z", "level1.7z", "level2.7z", "level3.7z", "level4.7z", "level5.7z", "level6.7z",
        "level7.7z", "level8.7z", "level9.7z", "nonsolid5.7z", "nonsolid9.7z", "lzma.7z"}) {
    SCOPED_TRACE(name);
    auto archive = openTestArchive(name);
    EXPECT_EQ(extractAll(*archive), expected);
  }
}

TEST(SevenZipArchiveTest, LargeStreamsWithSmallDictionariesDecode) {
  const auto big = readBytes(testDataPath("big.bin"));
  for (const std::string name : {"big_lzma2.7z", "big_lzma.7z"}) {
    SCOPED_TRACE(name);
    auto archive = openTestArchive(name);
    const auto files = extractAll(*archive);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.at("big.bin") == std::string(big.begin(), big.end()));
  }
}

TEST(SevenZipArchiveTest, ListsFoldersEmptyFilesAndNestedNames) {
  auto archive = openTestArchive("level5.7z");
  std::map<std::string, const FileRecord*> byName;
  for (const auto& f : archive->entries()) byName[utf16ToUtf8(f.name)] = &f;
  ASSERT_TRUE(byName.count("emptydir"));
  EXPECT_TRUE(byName["emptydir"]->isDirectory);
  ASSERT_TRUE(byName.count("sub/empty.txt"));
  EXPECT_FALSE(byName["sub/empty.txt"]->isDirectory);
  EXPECT_FALSE(byName["sub/empty.txt"]->hasStream);
  ASSERT_TRUE(byName.count("sub/deeper/a.txt"));
  EXPECT_EQ(byName["sub/deeper/a.txt"]->size, 5u);
  EXPECT_TRUE(byName["sub/deeper/a.txt"]->modified.has_value());
  EXPECT_TRUE(byName.count("sub/Grüße.txt"));
}

TEST(SevenZipArchiveTest, FixturesCoverEveryMethod) {
  // Without these the level tests above would not reach every decoder.
  EXPECT_TRUE(usesMethod("level0.7z", method::kCopy));
  EXPECT_TRUE(usesMethod("level5.7z", method::kLzma2));
  EXPECT_TRUE(usesMethod("level5.7z", method::kBcjX86));
  EXPECT_TRUE(usesMethod("level9.7z", method::kBcj2));
  EXPECT_TRUE(usesMethod("level9.7z", method::kLzma));
  EXPECT_TRUE(usesMethod("lzma.7z", method::kLzma));
}

TEST(SevenZipArchiveTest, EmptyArchiveHasNoEntries) {
  auto archive = openTestArchive("empty.7z");
  EXPECT_TRUE(archive->entries().empty());
  EXPECT_TRUE(extractAll(*archive).empty());
}

TEST(SevenZipArchiveTest, SelectedFileOfASolidBlockComesOutAlone) {
  auto archive = openTestArchive("level7.7z");
  std::vector<bool> selected(archive->entries().size(), false);
  for (std::size_t i = 0; i < selected.size(); ++i) {
    selected[i] = utf16ToUtf8(archive->entries()[i].name) == "text.txt";
  }
  MemorySink sink(*archive);
  archive->extract(selected, sink);
  ASSERT_EQ(sink.files.size(), 1u);
  EXPECT_EQ(sink.files["text.txt"], test::sourceFiles()["text.txt"]);
}

TEST(SevenZipArchiveTest, EncryptedDataAndHeadersNeedTheRightPassword) {
  const auto expected = test::sourceFiles();
  for (const std::string name : {"encrypted.7z", "encrypted_headers.7z", "encrypted_copy.7z"}) {
    SCOPED_TRACE(name);
    FixedPasswords right({u"secret"});
    auto archive = openTestArchive(name, &right);
    EXPECT_EQ(extractAll(*archive), expected);

    EXPECT_EQ(failureOf([&] { openTestArchive(name); }), ArchiveErrorKind::kWrongPassword);
    FixedPasswords wrong({u"Secret", u"wrong"});
    EXPECT_EQ(failureOf([&] { openTestArchive(name, &wrong); }), ArchiveErrorKind::kWrongPassword);
    EXPECT_EQ(wrong.offered(), 2u);

    // A later password is tried when an earlier one fails.
    FixedPasswords retry({u"wrong", u"secret"});
    EXPECT_EQ(extractAll(*openTestArchive(name, &retry)), expected);
  }
}

TEST(SevenZipArchiveTest, NonArchivesAndMissingFilesAreRefused) {
  EXPECT_EQ(failureOf([] { openTestArchive("src/text.txt"); }), ArchiveErrorKind::kUnsupported);
  EXPECT_EQ(failureOf([] { openTestArchive("does-not-exist.7z"); }), ArchiveErrorKind::kNotFound);
}

// Truncations and flipped bits anywhere must end in an error or, where the
// flip hit bytes nothing reads, in the right content: never in wrong bytes,
// a crash or a hang.
TEST(SevenZipArchiveTest, DamagedArchivesFailCleanly) {
  const auto expected = test::sourceFiles();
  for (const std::string name : {"level0.7z", "level5.7z", "level9.7z", "encrypted_headers.7z"}) {
    SCOPED_TRACE(name);
    const auto original = readBytes(testDataPath(name));
    auto attempt = [&](std::vector<std::uint8_t> bytes) {
      FixedPasswords passwords({u"secret"});
      try {
        SevenZipArchive archive(std::make_unique<MemoryInputFile>(std::move(bytes)), &passwords);
        EXPECT_EQ(extractAll(archive), expected);
      } catch (const ArchiveError&) {
      }
    };
    for (const std::size_t length : {std::size_t{0}, std::size_t{5}, std::size_t{31},
                                     std::size_t{32}, original.size() / 2, original.size() - 1}) {
      SCOPED_TRACE(length);
      attempt(std::vector<std::uint8_t>(original.begin(),
                                        original.begin() + static_cast<std::ptrdiff_t>(length)));
    }
    for (std::size_t k = 0; k < 24; ++k) {
      // Spread over the signature header, the data and the header at the end.
      const std::size_t pos = k < 8    ? k * 4
                              : k < 16 ? original.size() * (k - 7) / 9
                                       : original.size() - 1 - (k - 16) * 7;
      SCOPED_TRACE(pos);
      auto bytes = original;
      bytes[pos] ^= static_cast<std::uint8_t>(1u << (k % 8));
      attempt(std::move(bytes));
    }
  }
}

}  // namespace
}  // namespace brennic::archive
