#include "ui/files/dialog_graphics.h"

#include <cstddef>

#include "ui/files/dialog_syntax.h"

namespace brennic::ui {
namespace {

std::uint32_t littleEndian32(std::string_view bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  }
  return value;
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

// The file inside a class stream: the stream itself, or what follows a
// 32-bit size equal to the rest of the stream.
std::optional<StoredGraphic> fileOf(std::string_view stream, std::string className) {
  if (const auto format = sniffGraphicFormat(stream)) {
    return StoredGraphic{std::move(className), *format, std::string(stream)};
  }
  if (stream.size() >= 4 && littleEndian32(stream) == stream.size() - 4) {
    const std::string_view file = stream.substr(4);
    if (const auto format = sniffGraphicFormat(file)) {
      return StoredGraphic{std::move(className), *format, std::string(file)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<GraphicFormat> sniffGraphicFormat(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (startsWith(bytes, "BM"sv) && bytes.size() >= 14) return GraphicFormat::kBitmap;
  if (startsWith(bytes, "\x89PNG\r\n\x1A\n"sv)) return GraphicFormat::kPng;
  if (startsWith(bytes, "\xFF\xD8\xFF"sv)) return GraphicFormat::kJpeg;
  if (startsWith(bytes, "GIF87a"sv) || startsWith(bytes, "GIF89a"sv)) return GraphicFormat::kGif;
  if (startsWith(bytes, "\xD7\xCD\xC6\x9A"sv)) return GraphicFormat::kMetafile;
  if (bytes.size() >= 44 && startsWith(bytes, "\x01\x00\x00\x00"sv) &&
      bytes.substr(40, 4) == " EMF"sv) {
    return GraphicFormat::kEnhancedMetafile;
  }
  // Icon directory: reserved 0, type 1 (icon) or 2 (cursor), at least one image.
  if (bytes.size() >= 6 && startsWith(bytes, "\x00\x00"sv) &&
      (bytes.substr(2, 2) == "\x01\x00"sv || bytes.substr(2, 2) == "\x02\x00"sv) &&
      (bytes[4] != 0 || bytes[5] != 0)) {
    return GraphicFormat::kIcon;
  }
  return std::nullopt;
}

std::optional<StoredGraphic> decodePictureData(std::string_view blob) {
  if (blob.empty()) return std::nullopt;
  const auto length = static_cast<unsigned char>(blob[0]);
  if (length == 0 || blob.size() < 1u + length) return std::nullopt;
  std::string className(blob.substr(1, length));
  if (!syntax::isName(className, false)) return std::nullopt;
  return fileOf(blob.substr(1u + length), std::move(className));
}

std::optional<StoredGraphic> decodeBitmapData(std::string_view blob) {
  auto graphic = fileOf(blob, "");
  if (graphic && graphic->format != GraphicFormat::kBitmap) return std::nullopt;
  return graphic;
}

std::optional<StoredGraphic> decodeIconData(std::string_view blob) {
  auto graphic = fileOf(blob, "");
  if (graphic && graphic->format != GraphicFormat::kIcon) return std::nullopt;
  return graphic;
}

}  // namespace brennic::ui
