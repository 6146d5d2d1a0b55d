// Binary dialog definitions: any bytes read or fail with DialogFormatError,
// and what reads survives both writers. The signature is added to inputs
// that lack it so the fuzzer spends its time past it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/dialog_fuzz_support.h"
#include "ui/files/dialog_graphics.h"
#include "ui/files/dialog_tree_nodes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brennic::ui;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.rfind("TPF0", 0) != 0) bytes.insert(0, "TPF0");
  try {
    fuzz::checkDefinition(readDialogBinary(bytes, "fuzz.dfm"));
  } catch (const DialogFormatError&) {
  }
  // The blob decoders take any bytes.
  const std::string_view blob(reinterpret_cast<const char*>(data), size);
  decodePictureData(blob);
  decodeBitmapData(blob);
  decodeIconData(blob);
  if (const auto nodes = decodeTreeNodes(blob)) {
    fuzz::check(decodeTreeNodes(encodeTreeNodes(*nodes)) == nodes);
  }
  return 0;
}
