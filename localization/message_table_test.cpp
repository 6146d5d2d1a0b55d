#include "localization/message_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace brennic {
namespace {

TEST(MessageTableTest, DefaultsKeepTheirExactTexts) {
  MessageTable table;
  const std::pair<int, std::string> cases[] = {
      {0, ""},
      {kMsgSetupResourceNotFound, "Setup resource not found"},
      {kMsgRuntimeErrorInInstall, "Runtime error in install: "},
      {20, "Runtime error in setup script:"},
      {kMsgDownloadStatusBase, ""},
      {kMsgDownloadStatusBase + 1, "Locating resource"},
      {kMsgDownloadStatusBase + kMaxDownloadStatus, "Accept ranges"},
      {kMsgPendingOperations,
       "A previously executed setup still has pending operations on the system. Please restart "
       "your computer before attempting to install this product."},
      {kMsgPreparingCaption, "Brennic Wizard"},
      {kMsgProxyInformation, " Proxy Information (optional) "},
      {kMsgProxyPassword, "Proxy Pass&word:"},
      {kMsgEntireFeatureUnavailable, "Entire feature will be &unavailable"},
      {-1, ""},
      {kMessageCount, ""},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(table.text(number), text) << number;
}

// A translation block whose line n reads "<tag> n".
std::vector<std::string> block(const std::string& tag, int lines = kTranslationBlockLines) {
  std::vector<std::string> result;
  for (int n = 1; n <= lines; ++n) result.push_back(tag + " " + std::to_string(n));
  return result;
}

class MessageFileTest : public ::testing::Test {
 protected:
  std::filesystem::path path_ =
      std::filesystem::path(::testing::TempDir()) / "message_table_test.loc";
  void TearDown() override { std::filesystem::remove(path_); }

  // Writes lines joined by CR LF, as the authoring tool does.
  void write(const std::vector<std::vector<std::string>>& parts) {
    std::ofstream out(path_, std::ios::binary);
    for (const auto& part : parts) {
      for (const auto& line : part) out << line << "\r\n";
    }
  }
};

TEST_F(MessageFileTest, BlockLinesGoToTheirMessages) {
  write({block("first")});
  MessageTable table;
  ASSERT_TRUE(table.loadFile(path_.string(), "English"));

  const std::pair<int, int> lineToMessage[] = {
      {1, 1},   {22, 22}, {23, 66}, {39, 82}, {40, 23}, {41, 83}, {42, 84},  {43, 24},  {48, 29},
      {49, 85}, {53, 89}, {54, 30}, {88, 64}, {89, 90}, {90, 91}, {112, 65}, {113, 92}, {115, 94},
  };
  for (const auto& [line, message] : lineToMessage) {
    EXPECT_EQ(table.text(message), "first " + std::to_string(line)) << "block line " << line;
  }
  std::set<std::string> shown;
  for (int m = 0; m < kMessageCount; ++m) shown.insert(table.text(m));
  for (int skipped = 91; skipped <= 111; ++skipped) {
    EXPECT_FALSE(shown.contains("first " + std::to_string(skipped))) << skipped;
  }
  EXPECT_EQ(table.text(0), "");
  EXPECT_EQ(shown.size(), static_cast<std::size_t>(kMessageCount));  // every message replaced
}

TEST_F(MessageFileTest, SectionIsChosenByTheUsersLanguage) {
  write({block("first"), {"German"}, block("de"), {"French"}, block("fr"), {""}, block("none")});
  const std::pair<std::string, std::string> cases[] = {
      {"German", "de"},                       // stops at the matching section
      {"gERMAN", "de"},                       // names compare without letter case
      {"French", "fr"}, {"Italian", "none"},  // no match: the last section read stays
      {"", "none"},  // an empty name line matches a user language without a name
  };
  for (const auto& [user, tag] : cases) {
    MessageTable table;
    ASSERT_TRUE(table.loadFile(path_.string(), user)) << user;
    EXPECT_EQ(table.text(1), tag + " 1") << user;
    EXPECT_EQ(table.text(94), tag + " 115") << user;
  }
}

TEST_F(MessageFileTest, FileWithOnlyTheFirstBlockAppliesItForAnyUser) {
  write({block("first")});
  MessageTable table;
  ASSERT_TRUE(table.loadFile(path_.string(), "German"));
  EXPECT_EQ(table.text(kMsgOkButton), "first 38");
}

TEST_F(MessageFileTest, IncompleteSectionIsIgnored) {
  write({block("first"), {"German"}, block("de", 60)});
  MessageTable table;
  ASSERT_TRUE(table.loadFile(path_.string(), "German"));
  EXPECT_EQ(table.text(1), "first 1");
  EXPECT_EQ(table.text(94), "first 115");

  write({block("first"), {"German"}});  // a name without its block
  ASSERT_TRUE(table.loadFile(path_.string(), "German"));
  EXPECT_EQ(table.text(1), "first 1");
}

TEST_F(MessageFileTest, BrokenFilesLeaveTheTableUntouched) {
  const std::vector<std::vector<std::vector<std::string>>> broken = {
      {},                            // empty file
      {block("short", 114)},         // first block cut short
      {{std::string(100000, 'x')}},  // not a text file of lines
  };
  for (const auto& parts : broken) {
    write(parts);
    MessageTable table;
    EXPECT_FALSE(table.loadFile(path_.string(), "English"));
    EXPECT_EQ(table.text(kMsgSetupResourceNotFound), "Setup resource not found");
    EXPECT_EQ(table.text(kMsgEntireFeatureUnavailable), "Entire feature will be &unavailable");
  }
  MessageTable table;
  LoadOutcome missing = table.loadFile(path_.string() + ".absent", "English");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find(".absent"), std::string::npos);
}

TEST_F(MessageFileTest, WrittenBlockLoadsBackToTheSameTexts) {
  const auto marked = [](int number) { return "text of " + std::to_string(number); };
  write({TranslationBlockLines(marked)});
  MessageTable table;
  ASSERT_TRUE(table.loadFile(path_.string(), ""));
  EXPECT_EQ(table.text(0), "");
  for (int m = 1; m < kMessageCount; ++m) EXPECT_EQ(table.text(m), marked(m));
}

TEST_F(MessageFileTest, LinesEndingInLineFeedAloneAreRead) {
  std::ofstream(path_, std::ios::binary) << [] {
    std::string text;
    for (const auto& line : block("lf")) text += line + "\n";
    return text;
  }();
  MessageTable table;
  ASSERT_TRUE(table.loadFile(path_.string(), ""));
  EXPECT_EQ(table.text(1), "lf 1");
  EXPECT_EQ(table.text(94), "lf 115");
}

}  // namespace
}  // namespace brennic
