#include "ui/files/dialog_tree_nodes.h"

#include "ui/files/dialog_definition.h"

namespace brennic::ui {
namespace {

constexpr std::size_t kInfoWithOverlay = 25;  // before the text bytes
constexpr std::size_t kInfoWithoutOverlay = 21;

class NodeReader {
 public:
  explicit NodeReader(std::string_view data) : data_(data) {}

  bool readNodes(std::vector<StoredTreeNode>& nodes, std::int32_t count, int depth) {
    if (count < 0 || depth > kMaxDialogNesting) return false;
    // Each node takes at least a size and the shorter info record.
    if (static_cast<std::size_t>(count) > left() / (4 + kInfoWithoutOverlay)) return false;
    for (std::int32_t i = 0; i < count; ++i) {
      StoredTreeNode node;
      std::int32_t children = 0;
      if (!readNode(node, children) || !readNodes(node.children, children, depth + 1)) {
        return false;
      }
      nodes.push_back(std::move(node));
    }
    return true;
  }

  bool readInt(std::int32_t& value) {
    if (left() < 4) return false;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
      bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[at_ + i])) << (8 * i);
    }
    at_ += 4;
    value = static_cast<std::int32_t>(bits);
    return true;
  }

  bool atEnd() const { return at_ == data_.size(); }

 private:
  std::size_t left() const { return data_.size() - at_; }

  bool readNode(StoredTreeNode& node, std::int32_t& children) {
    std::int32_t size = 0;
    if (!readInt(size) || size < 0 || static_cast<std::size_t>(size) > left()) return false;
    const std::string_view info = data_.substr(at_, static_cast<std::size_t>(size));
    at_ += static_cast<std::size_t>(size);
    auto textFits = [&](std::size_t fixed) {
      return info.size() > fixed - 1 &&
             info.size() == fixed + static_cast<unsigned char>(info[fixed - 1]);
    };
    const bool withOverlay = textFits(kInfoWithOverlay);
    if (!withOverlay && !textFits(kInfoWithoutOverlay)) return false;
    const std::size_t fixed = withOverlay ? kInfoWithOverlay : kInfoWithoutOverlay;
    NodeReader fields(info);
    fields.readInt(node.imageIndex);
    fields.readInt(node.selectedIndex);
    fields.readInt(node.stateIndex);
    if (withOverlay) fields.readInt(node.overlayIndex);
    std::int32_t pointer = 0;
    fields.readInt(pointer);
    fields.readInt(children);
    node.text = std::string(info.substr(fixed));
    return true;
  }

  std::string_view data_;
  std::size_t at_ = 0;
};

void putInt(std::string& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void encodeNode(std::string& out, const StoredTreeNode& node) {
  const std::string text = node.text.substr(0, 255);
  putInt(out, static_cast<std::int32_t>(kInfoWithOverlay + text.size()));
  putInt(out, node.imageIndex);
  putInt(out, node.selectedIndex);
  putInt(out, node.stateIndex);
  putInt(out, node.overlayIndex);
  putInt(out, 0);
  putInt(out, static_cast<std::int32_t>(node.children.size()));
  out += static_cast<char>(text.size());
  out += text;
  for (const StoredTreeNode& child : node.children) encodeNode(out, child);
}

}  // namespace

std::optional<std::vector<StoredTreeNode>> decodeTreeNodes(std::string_view itemsData) {
  NodeReader reader(itemsData);
  std::int32_t count = 0;
  std::vector<StoredTreeNode> nodes;
  if (!reader.readInt(count) || !reader.readNodes(nodes, count, 0) || !reader.atEnd()) {
    return std::nullopt;
  }
  return nodes;
}

std::string encodeTreeNodes(const std::vector<StoredTreeNode>& nodes) {
  std::string out;
  putInt(out, static_cast<std::int32_t>(nodes.size()));
  for (const StoredTreeNode& node : nodes) encodeNode(out, node);
  return out;
}

}  // namespace brennic::ui
