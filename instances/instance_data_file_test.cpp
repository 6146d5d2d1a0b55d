#include "instances/instance_data_file.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

InstanceData sampleData() {
  InstanceData data;
  data.components.names = {"ZETH-PREDEF-COMPONENT", "Main", "Tools\\Docs"};
  data.components.states = {"TRUE", "TRUE", "FALSE"};
  data.components.deleted = {"Old"};
  data.components.hidden = {"Tools\\Docs"};
  data.components.choiceDisabled = {"Main", "Extra"};
  data.components.sizes = {"ZETH-PREDEF-COMPONENT", "18894937", "Main", "0"};
  data.targetFolder = "C:\\Program Files\\Norla\\";
  data.allUsers = "TRUE";
  data.startMenu = "Norla";
  data.dataFolder = "C:\\PROGRA~1\\Norla\\data\\";
  data.persisted = {{"SERIAL", "1234"}, {"NOTES", "two\r\nlines"}, {"EMPTY", ""}};
  data.sixtyFourBitMode = "x64";
  data.trailer = {"OVERRIDECACHE", "D:\\Cache\\"};
  return data;
}

constexpr std::string_view kSampleText =
    "ZETH-PREDEF-COMPONENT\r\nMain\r\nTools\\Docs\r\n$\r\n"
    "TRUE\r\nTRUE\r\nFALSE\r\n$\r\n"
    "Old\r\n$\r\n"
    "Tools\\Docs\r\n$\r\n"
    "Main\r\nExtra\r\n$\r\n"
    "ZETH-PREDEF-COMPONENT\r\n18894937\r\nMain\r\n0\r\n$\r\n"
    "C:\\Program Files\\Norla\\\r\nTRUE\r\nNorla\r\nC:\\PROGRA~1\\Norla\\data\\\r\n"
    "SERIAL\r\n1234\r\nNOTES\r\ntwo$NEWLINE$lines\r\nEMPTY\r\n\r\n"
    "ZETH64WOW\r\nx64\r\n"
    "OVERRIDECACHE\r\nD:\\Cache\\\r\n";

TEST(InstanceDataFileTest, WritesEverySectionInOrderAndReadsItBack) {
  EXPECT_EQ(formatInstanceData(sampleData()), kSampleText);
  InstanceData expected = sampleData();
  expected.persisted[1].second = "two$NEWLINE$lines";  // kept as stored; it expands back
  EXPECT_EQ(parseInstanceData(kSampleText), expected);
}

TEST(InstanceDataFileTest, NoTextCanSplitOrEndAList) {
  InstanceData data = sampleData();
  data.components.names = {"$", "A\nB"};
  data.components.states = {"TRUE", "FALSE"};
  data.components.hidden = {"$", "C"};
  data.components.sizes = {"$", "1", "A\nB", "2"};
  data.targetFolder = "X\rY";
  data.persisted = {{"ZETH64WOW", "Win32"}, {"", "lost"}, {"KEEP", "a\n\rb"}};
  const InstanceData read = parseInstanceData(formatInstanceData(data));
  EXPECT_EQ(read.components.names, std::vector<std::string>{"A$NEWLINE$B"});
  EXPECT_EQ(read.components.states, std::vector<std::string>{"FALSE"});
  EXPECT_EQ(read.components.hidden, std::vector<std::string>{"C"});
  EXPECT_EQ(read.components.sizes, (std::vector<std::string>{"A$NEWLINE$B", "2"}));
  EXPECT_EQ(read.targetFolder, "X$NEWLINE$Y");
  EXPECT_EQ(read.persisted, (VariableValues{{"KEEP", "a$NEWLINE$$NEWLINE$b"}}));
  EXPECT_EQ(read.sixtyFourBitMode, "x64");
}

TEST(InstanceDataFileTest, ReadsOtherLineEndsAndTrailingEmptyLines) {
  std::string unix;
  for (const char c : kSampleText) {
    if (c != '\r') unix += c;
  }
  EXPECT_EQ(parseInstanceData(unix), parseInstanceData(kSampleText));
  EXPECT_EQ(parseInstanceData(std::string(kSampleText) + "\r\n\r\n"),
            parseInstanceData(kSampleText));
}

TEST(InstanceDataFileTest, EveryCutShortFileIsRefused) {
  const std::string text(kSampleText);
  // Only the loss of the final LF leaves the contents whole.
  for (std::size_t length = 0; length + 1 < text.size(); ++length) {
    EXPECT_THROW((void)parseInstanceData(text.substr(0, length)), InstanceDataError) << length;
  }
  EXPECT_EQ(parseInstanceData(text.substr(0, text.size() - 1)), parseInstanceData(text));
}

TEST(InstanceDataFileTest, MalformedFilesAreRefused) {
  const std::string lists = "A\r\nB\r\n$\r\nTRUE\r\nFALSE\r\n$\r\n$\r\n$\r\n$\r\n";
  const std::string place = "C:\\T\\\r\nTRUE\r\nS\r\n\r\n";
  const std::string trailer = "ZETH64WOW\r\nWin32\r\nOVERRIDECACHE\r\n\r\n";
  ASSERT_NO_THROW((void)parseInstanceData(lists + "A\r\n1\r\n$\r\n" + place + trailer));
  const std::string cases[] = {
      "A\r\nB\r\n$\r\nTRUE\r\n$\r\n$\r\n$\r\n$\r\n$\r\n" + place + trailer,  // states short
      lists + "A\r\n1\r\nB\r\n$\r\n" + place + trailer,                      // odd sizes
      lists + "$\r\n" + place + "\r\nvalue\r\n" + trailer,                   // empty name
      lists + "$\r\n" + place + "NAME\r\nvalue\r\n",                         // no trailer
      lists + "$\r\n" + place + "ZETH64WOW\r\nwin32\r\nOVERRIDECACHE\r\n\r\n",
      lists + "$\r\n" + place + "ZETH64WOW\r\nx64\r\n\r\nC:\\\r\n",  // unnamed trailer
      lists + "$\r\n" + place + trailer + "MORE\r\nx\r\n",
      std::string("\0\xff\r\n", 4),
      "",
  };
  for (const std::string& text : cases) {
    EXPECT_THROW((void)parseInstanceData(text), InstanceDataError) << text;
  }
}

TEST(InstanceDataFileTest, RefreshKeepsTheLeadingLinesAndRewritesTheRest) {
  const std::string old = std::string(kSampleText.substr(0, kSampleText.find("SERIAL"))) +
                          "GONE\r\nold\r\nZETH64WOW\r\nbroken";
  const std::string refreshed =
      refreshInstanceDataText(old, {{"SERIAL", "99"}}, "Win32", {"OVERRIDECACHE", ""});
  EXPECT_EQ(refreshed, std::string(kSampleText.substr(0, kSampleText.find("SERIAL"))) +
                           "SERIAL\r\n99\r\nZETH64WOW\r\nWin32\r\nOVERRIDECACHE\r\n\r\n");

  const std::size_t dataFolderEnd = kSampleText.find("SERIAL") - 2;
  EXPECT_THROW((void)refreshInstanceDataText(kSampleText.substr(0, dataFolderEnd), {}, "Win32",
                                             {"OVERRIDECACHE", ""}),
               InstanceDataError);
}

}  // namespace
}  // namespace brennic
