// Pictures stored in dialog definitions, separated into a file format and the
// bytes of that file, for the view to decode (BMP, ICO, PNG at least).
//
//   Picture.Data (TImage and other picture properties): a short string naming
//     the graphic class (TBitmap, TIcon, TPngImage, TPNGObject, TJPEGImage,
//     TMetafile, TGIFImage ...) followed by that class's stream.
//   Glyph.Data and other bitmap properties: the bitmap stream alone.
//   Icon.Data (the form's icon): the icon file alone.
// A class's stream is either the file itself or a 32-bit size followed by
// the file (bitmaps, JPEG images); both are recognised by the file's own
// signature, so an unusual class name does not matter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brennic::ui {

enum class GraphicFormat : std::uint8_t {
  kBitmap,  // "BM" file
  kIcon,    // .ico (or .cur) file
  kPng,
  kJpeg,
  kGif,
  kEnhancedMetafile,  // .emf
  kMetafile,          // placeable .wmf
};

struct StoredGraphic {
  std::string className;  // empty for bitmap and icon properties
  GraphicFormat format;
  std::string fileBytes;  // the complete file of that format
};

// The format whose signature `fileBytes` starts with.
std::optional<GraphicFormat> sniffGraphicFormat(std::string_view fileBytes);

// Nothing when the blob is not one of the layouts above or holds no file of a
// known format.
std::optional<StoredGraphic> decodePictureData(std::string_view blob);
std::optional<StoredGraphic> decodeBitmapData(std::string_view blob);
std::optional<StoredGraphic> decodeIconData(std::string_view blob);

}  // namespace brennic::ui
