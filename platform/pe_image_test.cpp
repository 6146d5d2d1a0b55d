#include "platform/pe_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pe_image_test_support.h"

namespace brennic::platform {
namespace {

using test::makeImage;
using test::malformedImages;
using test::Section;

TEST(PeImage, ImageEndIsTheLargestSectionEndForBothHeaderSizes) {
  // Sections listed out of file order: the largest end is in the middle.
  const std::vector<Section> sections = {{0x400, 0x200}, {0xA00, 0x400}, {0x600, 0x200}};
  for (std::uint16_t optionalSize : {224, 240}) {
    const std::string image = makeImage(optionalSize, sections, 0xE00 + 5);
    PeLayoutResult result = readPeLayout(image);
    ASSERT_TRUE(result.layout) << result.error;
    EXPECT_EQ(result.layout->imageEnd, 0xE00u) << optionalSize;
    EXPECT_EQ(result.layout->appendedEnd, 0xE05u);
    EXPECT_EQ(appendedData(image)->size(), 5u);
  }
}

TEST(PeImage, CertificateTableAfterTheImageEndsTheAppendedData) {
  // Signed after the payload was appended: payload 0xE00..0xE40, table from 0xE40.
  const std::vector<Section> sections = {{0x400, 0xA00}};
  for (std::uint16_t optionalSize : {224, 240}) {
    const std::string image = makeImage(optionalSize, sections, 0xE80, 0xE40, 0x40);
    PeLayoutResult result = readPeLayout(image);
    ASSERT_TRUE(result.layout) << result.error;
    EXPECT_EQ(result.layout->imageEnd, 0xE00u);
    EXPECT_EQ(result.layout->appendedEnd, 0xE40u);
  }
  // A table inside the image or past the file is not an end marker.
  for (std::uint32_t offset : {0x500u, 0x2000u}) {
    PeLayoutResult result = readPeLayout(makeImage(224, sections, 0xE80, offset, 0x40));
    ASSERT_TRUE(result.layout);
    EXPECT_EQ(result.layout->appendedEnd, 0xE80u) << offset;
  }
}

TEST(PeImage, MalformedImagesGiveErrors) {
  for (const std::string& bytes : malformedImages()) {
    PeLayoutResult result = readPeLayout(bytes);
    EXPECT_FALSE(result.layout);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(appendedData(bytes));
  }
  // Every prefix of a valid image is handled without reading out of bounds.
  const std::string good = makeImage(224, {{0x400, 0x200}}, 0x600);
  for (std::size_t length = 0; length < 0x200; ++length) {
    EXPECT_FALSE(readPeLayout(good.substr(0, length)).layout) << length;
  }
}

}  // namespace
}  // namespace brennic::platform
