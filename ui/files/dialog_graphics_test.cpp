#include "ui/files/dialog_graphics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ui/files/dialog_definition.h"
#include "ui/files/dialog_tree_nodes.h"

namespace brennic::ui {
namespace {

std::string sized(const std::string& file) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((file.size() >> (8 * i)) & 0xFF);
  return out + file;
}

std::string named(const std::string& className, const std::string& stream) {
  return std::string(1, static_cast<char>(className.size())) + className + stream;
}

const std::string kBmp = std::string("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0", 14) + std::string(40, 'x');
const std::string kIco = std::string("\0\0\1\0\1\0", 6) + std::string(22, 'i');
const std::string kPng = std::string("\x89PNG\r\n\x1A\n", 8) + "IHDR....";
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "JFIF";

TEST(DialogGraphicsTest, PictureDataSeparatesClassAndFile) {
  struct Case {
    std::string blob;
    std::string className;
    GraphicFormat format;
    std::string file;
  };
  const Case cases[] = {
      {named("TBitmap", sized(kBmp)), "TBitmap", GraphicFormat::kBitmap, kBmp},
      {named("TIcon", kIco), "TIcon", GraphicFormat::kIcon, kIco},
      {named("TPngImage", kPng), "TPngImage", GraphicFormat::kPng, kPng},
      {named("TPNGObject", sized(kPng)), "TPNGObject", GraphicFormat::kPng, kPng},
      {named("TJPEGImage", sized(kJpeg)), "TJPEGImage", GraphicFormat::kJpeg, kJpeg},
  };
  for (const Case& c : cases) {
    const auto graphic = decodePictureData(c.blob);
    ASSERT_TRUE(graphic) << c.className;
    EXPECT_EQ(graphic->className, c.className);
    EXPECT_EQ(graphic->format, c.format);
    EXPECT_EQ(graphic->fileBytes, c.file);
  }
  for (const std::string& bad :
       {std::string(), std::string("\x07TBitm", 6), named("TBitmap", "not a picture"),
        named("T Bad", kPng), sized(kBmp)}) {
    EXPECT_FALSE(decodePictureData(bad)) << bad;
  }
}

TEST(DialogGraphicsTest, GlyphAndIconDataHoldTheFileAlone) {
  EXPECT_EQ(decodeBitmapData(sized(kBmp))->fileBytes, kBmp);
  EXPECT_FALSE(decodeBitmapData(kPng));
  EXPECT_EQ(decodeIconData(kIco)->format, GraphicFormat::kIcon);
  EXPECT_FALSE(decodeIconData(sized(kBmp)));
}

TEST(DialogGraphicsTest, TheWelcomeDialogsPicturesDecode) {
  std::ifstream in(std::string(BRENNIC_UI_TESTDATA) + "/welcome.dfm", std::ios::binary);
  const DialogObject root = readDialogText(
      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "w");
  const auto picture =
      decodePictureData(root.children[0].findProperty("Picture.Data")->value.bytes());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->format, GraphicFormat::kBitmap);
  EXPECT_EQ(picture->fileBytes.size(), 70u);
  const auto glyph = decodeBitmapData(root.children[6].findProperty("Glyph.Data")->value.bytes());
  ASSERT_TRUE(glyph);
  EXPECT_EQ(glyph->fileBytes, picture->fileBytes);
}

TEST(DialogTreeNodesTest, NodesRoundTripAndOldRecordsRead) {
  const std::vector<StoredTreeNode> nodes = {
      {"Program files", 0, 1, -1, -1, {{"Help", 2, 2, -1, -1, {}}, {"Samples", 3, 3, -1, -1, {}}}},
      {"$TITLE$ tools", -1, -1, -1, -1, {}},
  };
  const std::string data = encodeTreeNodes(nodes);
  EXPECT_EQ(decodeTreeNodes(data), nodes);

  // A record without the overlay image: size 21 + text length.
  std::string old(
      "\x01\x00\x00\x00"
      "\x16\x00\x00\x00",
      8);
  old += std::string("\x05\0\0\0\x06\0\0\0\xFF\xFF\xFF\xFF\0\0\0\0\0\0\0\0", 20);
  old += std::string(
      "\x01"
      "A",
      2);
  const auto decoded = decodeTreeNodes(old);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->size(), 1u);
  EXPECT_EQ((*decoded)[0].text, "A");
  EXPECT_EQ((*decoded)[0].imageIndex, 5);
  EXPECT_EQ((*decoded)[0].selectedIndex, 6);

  for (std::size_t cut = 0; cut < data.size(); ++cut) {
    EXPECT_FALSE(decodeTreeNodes(data.substr(0, cut))) << cut;
  }
  EXPECT_FALSE(decodeTreeNodes(data + "x"));
  EXPECT_FALSE(decodeTreeNodes(std::string("\xFF\xFF\xFF\x7F", 4)));
}

}  // namespace
}  // namespace brennic::ui
