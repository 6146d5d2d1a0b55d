// Where the executable image of a PE file ends and appended data begins.
//
// Setups carry their script after the engine's image and the archive library
// carries its message file after its own; both are found here from the bytes
// of the file, without loading it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brennic::platform {

struct PeLayout {
  // Largest PointerToRawData + SizeOfRawData over all section headers.
  std::uint64_t imageEnd = 0;
  // End of the appended data: the file size, or the start of a certificate
  // table that lies at or after the image end (a file signed after its data
  // was appended).
  std::uint64_t appendedEnd = 0;

  std::uint64_t appendedSize() const { return appendedEnd - imageEnd; }
  // The appended bytes of the file this layout was read from.
  std::string_view appended(std::string_view fileBytes) const {
    return fileBytes.substr(imageEnd, appendedSize());
  }
};

// Either a layout or a message saying which header is unreadable.
struct PeLayoutResult {
  std::optional<PeLayout> layout;
  std::string error;
};

// Never reads outside `fileBytes`; truncated or inconsistent headers give an
// error, as do sections that extend past the end of the file.
PeLayoutResult readPeLayout(std::string_view fileBytes);
// The file is read through readFileContents (platform/file_contents.h).
PeLayoutResult readPeLayoutFromFile(const std::string& path);

// The bytes between image end and appended end; empty when nothing is
// appended, nullopt when the image is unreadable.
std::optional<std::string_view> appendedData(std::string_view fileBytes);

}  // namespace brennic::platform
