#include "ui/win32/view_picture_win32.h"

#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/file_contents.h"
#include "ui/model/picture_scaling.h"

namespace brennic::ui {
namespace {

using Microsoft::WRL::ComPtr;

// The imaging factory of Windows 7 (the newer one adds nothing needed here).
constexpr CLSID kImagingFactory = {
    0xcacaf262, 0x9370, 0x4615, {0xa1, 0x3b, 0x9f, 0x55, 0x39, 0xda, 0x4c, 0x0a}};
// GUID_WICPixelFormat32bppPBGRA
constexpr GUID kPremultipliedBgra = {
    0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, 0x10}};

// Pictures larger than this many pixels on a side are refused: a stored
// header could otherwise ask for gigabytes.
constexpr UINT kMaxSide = 8192;

ComPtr<IWICImagingFactory> imagingFactory() {
  ComPtr<IWICImagingFactory> factory;
  ::CoCreateInstance(kImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                     IID_PPV_ARGS(factory.GetAddressOf()));
  return factory;
}

std::optional<Picture> fromSource(IWICImagingFactory& factory, IWICBitmapSource& source) {
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory.CreateFormatConverter(converter.GetAddressOf())) ||
      FAILED(converter->Initialize(&source, kPremultipliedBgra, WICBitmapDitherTypeNone, nullptr,
                                   0.0, WICBitmapPaletteTypeCustom))) {
    return std::nullopt;
  }
  UINT width = 0;
  UINT height = 0;
  if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 ||
      width > kMaxSide || height > kMaxSide) {
    return std::nullopt;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size() * 4),
                                   reinterpret_cast<BYTE*>(pixels.data())))) {
    return std::nullopt;
  }
  return Picture::fromPixels(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

// The frame of a multi-image file (icons) nearest to the preferred size, the
// largest when none is preferred.
ComPtr<IWICBitmapFrameDecode> bestFrame(IWICBitmapDecoder& decoder, int preferredSize) {
  UINT count = 0;
  if (FAILED(decoder.GetFrameCount(&count)) || count == 0) return nullptr;
  ComPtr<IWICBitmapFrameDecode> best;
  long bestScore = std::numeric_limits<long>::max();
  for (UINT i = 0; i < count; ++i) {
    ComPtr<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(decoder.GetFrame(i, frame.GetAddressOf())) ||
        FAILED(frame->GetSize(&width, &height))) {
      continue;
    }
    const long side = static_cast<long>(std::max(width, height));
    // Larger images scale down better than smaller ones scale up.
    const long score = preferredSize <= 0      ? -side
                       : side >= preferredSize ? side - preferredSize
                                               : (preferredSize - side) * 4;
    if (score < bestScore) {
      bestScore = score;
      best = frame;
    }
  }
  return best;
}

std::optional<Picture> decodeWithImaging(std::string_view bytes, int preferredSize) {
  ComPtr<IWICImagingFactory> factory = imagingFactory();
  if (!factory || bytes.size() > std::numeric_limits<DWORD>::max()) return std::nullopt;
  ComPtr<IWICStream> stream;
  if (FAILED(factory->CreateStream(stream.GetAddressOf())) ||
      FAILED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                          static_cast<DWORD>(bytes.size())))) {
    return std::nullopt;
  }
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.GetAddressOf()))) {
    return std::nullopt;
  }
  ComPtr<IWICBitmapFrameDecode> frame = bestFrame(*decoder.Get(), preferredSize);
  if (!frame) return std::nullopt;
  return fromSource(*factory.Get(), *frame.Get());
}

// Metafiles are played onto a canvas of a colour they are unlikely to use,
// which then becomes transparent.
std::optional<Picture> renderMetafile(HENHMETAFILE metafile, int width, int height) {
  constexpr COLORREF kCanvas = RGB(0xFE, 0x01, 0xFD);
  if (metafile == nullptr || width <= 0 || height <= 0 || width > static_cast<int>(kMaxSide) ||
      height > static_cast<int>(kMaxSide)) {
    if (metafile != nullptr) ::DeleteEnhMetaFile(metafile);
    return std::nullopt;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = ::CreateCompatibleDC(nullptr);
  HBITMAP canvas = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::optional<Picture> result;
  if (canvas != nullptr) {
    HGDIOBJ old = ::SelectObject(dc, canvas);
    const RECT area{0, 0, width, height};
    HBRUSH background = ::CreateSolidBrush(kCanvas);
    ::FillRect(dc, &area, background);
    ::DeleteObject(background);
    ::PlayEnhMetaFile(dc, metafile, &area);
    ::GdiFlush();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::memcpy(pixels.data(), bits, pixels.size() * 4);
    for (std::uint32_t& pixel : pixels) pixel |= 0xFF000000u;
    ::SelectObject(dc, old);
    ::DeleteObject(canvas);
    Picture picture = Picture::fromPixels(width, height, std::move(pixels));
    picture.makeTransparent(kCanvas);
    result = std::move(picture);
  }
  ::DeleteDC(dc);
  ::DeleteEnhMetaFile(metafile);
  return result;
}

std::optional<Picture> decodeEnhancedMetafile(std::string_view bytes) {
  if (bytes.size() < sizeof(ENHMETAHEADER)) return std::nullopt;
  HENHMETAFILE metafile = ::SetEnhMetaFileBits(static_cast<UINT>(bytes.size()),
                                               reinterpret_cast<const BYTE*>(bytes.data()));
  if (metafile == nullptr) return std::nullopt;
  ENHMETAHEADER header{};
  ::GetEnhMetaFileHeader(metafile, sizeof header, &header);
  return renderMetafile(metafile, header.rclBounds.right - header.rclBounds.left + 1,
                        header.rclBounds.bottom - header.rclBounds.top + 1);
}

// A placeable metafile: a 22-byte header with the picture's bounds and its
// units per inch, then the metafile itself.
std::optional<Picture> decodePlaceableMetafile(std::string_view bytes) {
  constexpr std::size_t kHeaderSize = 22;
  if (bytes.size() <= kHeaderSize) return std::nullopt;
  auto word = [&](std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[offset]) |
                                     (static_cast<unsigned char>(bytes[offset + 1]) << 8));
  };
  const int unitsPerInch = static_cast<std::uint16_t>(word(14));
  if (unitsPerInch == 0) return std::nullopt;
  const int width = ::MulDiv(word(10) - word(6), 96, unitsPerInch);
  const int height = ::MulDiv(word(12) - word(8), 96, unitsPerInch);
  const std::string_view body = bytes.substr(kHeaderSize);
  METAFILEPICT picture{MM_ANISOTROPIC, width * 2540 / 96, height * 2540 / 96, nullptr};
  HENHMETAFILE metafile =
      ::SetWinMetaFileBits(static_cast<UINT>(body.size()),
                           reinterpret_cast<const BYTE*>(body.data()), nullptr, &picture);
  return renderMetafile(metafile, width, height);
}

}  // namespace

Picture::Picture(const Picture& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}

Picture& Picture::operator=(const Picture& other) {
  if (this != &other) {
    dropCache();
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
  }
  return *this;
}

Picture::~Picture() { dropCache(); }

void Picture::dropCache() const {
  if (cached_ != nullptr) ::DeleteObject(cached_);
  cached_ = nullptr;
  cachedWidth_ = cachedHeight_ = 0;
}

std::optional<Picture> Picture::decode(GraphicFormat format, std::string_view fileBytes,
                                       int preferredSize) {
  switch (format) {
    case GraphicFormat::kEnhancedMetafile:
      return decodeEnhancedMetafile(fileBytes);
    case GraphicFormat::kMetafile:
      return decodePlaceableMetafile(fileBytes);
    default:
      return decodeWithImaging(fileBytes, preferredSize);
  }
}

std::optional<Picture> Picture::decode(const StoredGraphic& graphic, int preferredSize) {
  return decode(graphic.format, graphic.fileBytes, preferredSize);
}

std::optional<Picture> Picture::load(const std::string& file, int preferredSize) {
  const platform::FileContents contents = platform::readFileContents(file);
  if (contents.status != platform::FileReadStatus::kRead) return std::nullopt;
  const std::optional<GraphicFormat> format = sniffGraphicFormat(contents.bytes);
  if (!format) return std::nullopt;
  return decode(*format, contents.bytes, preferredSize);
}

Picture Picture::fromPixels(int width, int height, std::vector<std::uint32_t> pixels) {
  Picture picture;
  picture.width_ = width;
  picture.height_ = height;
  picture.pixels_ = std::move(pixels);
  return picture;
}

COLORREF Picture::bottomLeftColor() const {
  if (empty()) return 0;
  const std::uint32_t pixel = pixels_[static_cast<std::size_t>(height_ - 1) * width_];
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

void Picture::makeTransparent(COLORREF color) {
  const std::uint32_t opaque =
      0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
  for (std::uint32_t& pixel : pixels_) {
    if (pixel == opaque) pixel = 0;
  }
  dropCache();
}

Picture Picture::part(int left, int top, int width, int height) const {
  left = std::clamp(left, 0, width_);
  top = std::clamp(top, 0, height_);
  width = std::clamp(width, 0, width_ - left);
  height = std::clamp(height, 0, height_ - top);
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(top + y) * width_ + left;
    pixels.insert(pixels.end(), row, row + width);
  }
  return fromPixels(width, height, std::move(pixels));
}

Picture Picture::grayed() const {
  std::vector<std::uint32_t> pixels = pixels_;
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    const std::uint32_t gray =
        (((pixel >> 16) & 0xFF) * 30 + ((pixel >> 8) & 0xFF) * 59 + (pixel & 0xFF) * 11) / 100;
    // Lightened towards white, in premultiplied terms.
    const std::uint32_t light = std::min(alpha, (gray + alpha * 2) / 3);
    pixel = (alpha << 24) | (light << 16) | (light << 8) | light;
  }
  return fromPixels(width_, height_, std::move(pixels));
}

HBITMAP Picture::bitmap(int width, int height) const {
  if (empty() || width <= 0 || height <= 0) return nullptr;
  if (cached_ != nullptr && cachedWidth_ == width && cachedHeight_ == height) return cached_;
  dropCache();
  std::vector<std::uint32_t> scaled;
  const std::vector<std::uint32_t>* source = &pixels_;
  if (width != width_ || height != height_) {
    scaled = scalePixels(pixels_, width_, height_, width, height);
    if (scaled.empty()) return nullptr;
    source = &scaled;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  cached_ = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (cached_ == nullptr) return nullptr;
  std::memcpy(bits, source->data(), source->size() * 4);
  cachedWidth_ = width;
  cachedHeight_ = height;
  return cached_;
}

void Picture::draw(HDC dc, const RECT& target) const {
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  HBITMAP source = bitmap(width, height);
  if (source == nullptr) return;
  HDC memory = ::CreateCompatibleDC(dc);
  HGDIOBJ old = ::SelectObject(memory, source);
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ::GdiAlphaBlend(dc, target.left, target.top, width, height, memory, 0, 0, width, height, blend);
  ::SelectObject(memory, old);
  ::DeleteDC(memory);
}

}  // namespace brennic::ui
