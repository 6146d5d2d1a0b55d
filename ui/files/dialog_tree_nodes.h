// The designed nodes of a tree view, stored as its "Items.Data" binary value:
//   nodes = count:int32 { node }
//   node  = size:int32 info[size] { node }        (info's count children follow)
//   info  = image, selected image, state image, overlay image: int32,
//           data: 32-bit pointer (meaningless on disk), count: int32,
//           text: short string (length byte + bytes)
// Older files lack the overlay image; each record's size tells which layout
// it has (size = 25 + text length, or 21 + text length without the overlay).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brennic::ui {

struct StoredTreeNode {
  std::string text;  // code-page bytes
  std::int32_t imageIndex = -1;
  std::int32_t selectedIndex = -1;
  std::int32_t stateIndex = -1;
  std::int32_t overlayIndex = -1;
  std::vector<StoredTreeNode> children;
  friend bool operator==(const StoredTreeNode&, const StoredTreeNode&) = default;
};

// The top-level nodes, or nothing when the data does not follow the layout
// (or nests deeper than the definition nesting cap).
std::optional<std::vector<StoredTreeNode>> decodeTreeNodes(std::string_view itemsData);

// The layout above with overlay images; for tests and tools.
std::string encodeTreeNodes(const std::vector<StoredTreeNode>& nodes);

}  // namespace brennic::ui
