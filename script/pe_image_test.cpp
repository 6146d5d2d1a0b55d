#include "script/pe_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "script/compiled_script.h"

namespace brennic {
namespace {

struct Section {
  std::uint32_t rawPointer;
  std::uint32_t rawSize;
};

void put(std::string& bytes, std::size_t offset, std::uint32_t value, unsigned width) {
  if (bytes.size() < offset + width) bytes.resize(offset + width, '\0');
  for (unsigned i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

// A minimal image: DOS header with e_lfanew = 0x80, PE signature, file
// header, optional header of the given size (PE32 for 224, PE32+ for 240),
// section table, then zero bytes up to `fileSize`.
std::string makeImage(std::uint16_t optionalSize, const std::vector<Section>& sections,
                      std::size_t fileSize, std::uint32_t certificateOffset = 0,
                      std::uint32_t certificateSize = 0) {
  std::string bytes(fileSize, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  const std::size_t pe = 0x80;
  put(bytes, 60, pe, 4);
  bytes.replace(pe, 4, std::string("PE\0\0", 4));
  const std::size_t fileHeader = pe + 4;
  put(bytes, fileHeader + 2, static_cast<std::uint32_t>(sections.size()), 2);
  put(bytes, fileHeader + 16, optionalSize, 2);
  const std::size_t optional = fileHeader + 20;
  const bool plus = optionalSize == 240;
  put(bytes, optional, plus ? 0x20b : 0x10b, 2);
  put(bytes, optional + (plus ? 108 : 92), 16, 4);  // NumberOfRvaAndSizes
  const std::size_t security = optional + (plus ? 112 : 96) + 4 * 8;
  put(bytes, security, certificateOffset, 4);
  put(bytes, security + 4, certificateSize, 4);
  std::size_t table = optional + optionalSize;
  for (const Section& s : sections) {
    put(bytes, table + 16, s.rawSize, 4);
    put(bytes, table + 20, s.rawPointer, 4);
    table += 40;
  }
  if (bytes.size() < fileSize) bytes.resize(fileSize, '\0');
  return bytes;
}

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
  const std::string good = makeImage(224, {{0x400, 0x200}}, 0x600);
  std::string hugeCount = good;
  put(hugeCount, 0x84 + 2, 0xFFFF, 2);
  std::string farHeader = good;
  put(farHeader, 60, 0xFFFFFFF0u, 4);
  std::string hugeOptional = good;
  put(hugeOptional, 0x84 + 16, 0xFFFF, 2);
  std::string noSignature = good;
  noSignature[0x80] = 'X';
  std::string pastEnd = makeImage(240, {{0x400, 0xFFFFFFFFu}}, 0x600);
  const std::string cases[] = {"",          "MZ",      good.substr(0, 0x90),
                               hugeCount,   farHeader, hugeOptional,
                               noSignature, pastEnd,   makeImage(224, {}, 0x600)};
  for (const std::string& bytes : cases) {
    PeLayoutResult result = readPeLayout(bytes);
    EXPECT_FALSE(result.layout);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(appendedData(bytes));
    EXPECT_THROW(loadAppendedScript(bytes), ScriptFormatError);
  }
  // Every prefix of a valid image is handled without reading out of bounds.
  for (std::size_t length = 0; length < 0x200; ++length) {
    EXPECT_FALSE(readPeLayout(good.substr(0, length)).layout) << length;
  }
}

TEST(PeImage, LoadAppendedScriptSeparatesEngineAndScript) {
  const std::string engine = makeImage(240, {{0x400, 0x200}}, 0x600);
  EXPECT_FALSE(loadAppendedScript(engine).has_value());
  ScriptSections sections;
  sections.commands = {"End"};
  sections.identifiers = {"{1}"};
  sections.flags = {""};
  sections.mediaBlocks = {""};
  sections.buildMode = 3;
  std::optional<CompiledScript> script =
      loadAppendedScript(engine + CompiledScript(sections).serialize());
  ASSERT_TRUE(script);
  EXPECT_EQ(script->sections(), sections);
  EXPECT_THROW(loadAppendedScript(engine + "Set Variable\r\n"), ScriptFormatError);
}

}  // namespace
}  // namespace brennic
