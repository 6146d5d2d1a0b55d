#include "system/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace brennic {
namespace {

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("brennic_text_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    open_.close();
    std::filesystem::remove_all(folder_);
  }
  std::string file(const std::string& name, const std::string& content) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path folder_;
  OpenTextFile open_;
};

TEST_F(TextFileTest, ReadsLineByLineAndStartsOverAfterTheEnd) {
  const std::string path = file("three.txt", "one\r\ntwo\nthree\r\n");
  OpenTextFile& open = open_;
  const std::pair<const char*, bool> expected[] = {
      {"one", false}, {"two", false}, {"three", true}, {"one", false}};
  for (const auto& [line, end] : expected) {
    // The name is matched without regard to case; the path is what opens.
    const OpenTextFile::ReadOutcome outcome = open.read("THREE.TXT", path, false);
    EXPECT_EQ(outcome.text, line);
    EXPECT_EQ(outcome.atEnd, end);
  }
  // Another file replaces the open one; coming back starts at its first line.
  const std::string other = file("other.txt", "x\ry");
  EXPECT_EQ(open.read("other", other, false).text, "x");
  EXPECT_EQ(open.read("three.txt", path, false).text, "one");
  open.closeIfOpen("Three.Txt");
  EXPECT_EQ(open.read("three.txt", path, false).text, "one");
}

TEST_F(TextFileTest, WholeFileEmptyFileAndMissingFile) {
  OpenTextFile& open = open_;
  const std::string two = file("two.txt", "a\r\nb\r\n");
  const OpenTextFile::ReadOutcome all = open.read("two", two, true);
  EXPECT_EQ(all.text, "a$NEWLINE$b");
  EXPECT_TRUE(all.atEnd);

  const std::string lines = file("lines.txt", "1\n2\n3");
  EXPECT_EQ(open.read("lines", lines, false).text, "1");
  EXPECT_EQ(open.read("lines", lines, true).text, "2$NEWLINE$3");

  const OpenTextFile::ReadOutcome empty = open.read("empty", file("empty.txt", ""), false);
  EXPECT_FALSE(empty.text);
  EXPECT_TRUE(empty.atEnd);

  const OpenTextFile::ReadOutcome missing =
      open.read("missing", (folder_ / "missing.txt").string(), false);
  EXPECT_FALSE(missing.text);
  EXPECT_TRUE(missing.atEnd);
}

TEST_F(TextFileTest, AddsLinesFirstOrLastWithCrLf) {
  const std::string path = file("log.txt", "b\nc");
  int prepared = 0;
  EXPECT_TRUE(addLineToTextFile(path, "a", true, [&] { ++prepared; }));
  EXPECT_TRUE(addLineToTextFile(path, "d\r\ne", false, [&] { ++prepared; }));
  EXPECT_EQ(contentOf(path), "a\r\nb\r\nc\r\nd\r\ne\r\n");
  EXPECT_EQ(prepared, 2);

  const std::string created = (folder_ / "new.txt").string();
  EXPECT_TRUE(addLineToTextFile(created, "", false, nullptr));
  EXPECT_EQ(contentOf(created), "\r\n");
  EXPECT_FALSE(addLineToTextFile((folder_ / "no" / "such.txt").string(), "x", false, nullptr));
}

}  // namespace
}  // namespace brennic
