#include "components/size_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "localization/message_table.h"

namespace brennic {
namespace {

TEST(SizeTextTest, UnitsAndGrouping) {
  const std::pair<std::int64_t, std::string> cases[] = {
      {0, "0 bytes"},
      {999, "999 bytes"},
      {1000, "1,000 bytes"},
      {1048575, "1,048,575 bytes"},
      {1048576, "1,024 KB"},
      {1073741823, "1,048,575 KB"},
      {1073741824, "1,024 MB"},
      {5368709120, "5,120 MB"},
      {INT64_MAX, "8,796,093,022,207 MB"},
      {-1, "-1 bytes"},
      {-999, "-999 bytes"},
      {-1234567, "-1,234,567 bytes"},
      {-5368709120, "-5,368,709,120 bytes"},
      {INT64_MIN, "-9,223,372,036,854,775,808 bytes"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(SizeText(bytes), text) << bytes;
}

TEST(SizeTextTest, UnitsComeFromTheMessageTable) {
  std::ostringstream file;
  for (const std::string& line : TranslationBlockLines([](int number) {
         return number == kMsgBytes ? "Byte" : number == kMsgKilobytes ? "KByte" : "MByte";
       })) {
    file << line << "\r\n";
  }
  ASSERT_TRUE(processMessageTable().loadText(file.str(), ""));
  EXPECT_EQ(SizeText(12), "12 Byte");
  EXPECT_EQ(SizeText(2 * 1048576), "2,048 KByte");
  processMessageTable().reset();
  EXPECT_EQ(SizeText(12), "12 bytes");
}

}  // namespace
}  // namespace brennic
