// TTreeView: the system's tree view with the designed nodes.
#include <cstring>

#include "ui/files/dialog_tree_nodes.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

// The component tree's state images are this square at 96 DPI.
constexpr int kStateImageDesignSize = 16;

class TreeView final : public ViewControl, public TreeControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    DWORD style = commonStyle() | TVS_INFOTIP;
    if (c.flag("ShowButtons")) style |= TVS_HASBUTTONS;
    if (c.flag("ShowLines")) style |= TVS_HASLINES;
    if (c.flag("ShowRoot")) style |= TVS_LINESATROOT;
    if (!c.flag("HideSelection")) style |= TVS_SHOWSELALWAYS;
    if (!c.flag("ReadOnly")) style |= TVS_EDITLABELS;
    if (c.flag("RowSelect")) style |= TVS_FULLROWSELECT;
    if (c.flag("HotTrack")) style |= TVS_TRACKSELECT;
    const DWORD border = c.text("BorderStyle") == "bsNone" ? 0 : WS_EX_CLIENTEDGE;
    attach(createWindow(parent, WC_TREEVIEWW, "", style, border), true);
    ::SendMessageW(window(), TVM_SETINDENT,
                   static_cast<WPARAM>(scaled(static_cast<int>(c.integer("Indent")))), 0);
    if (const DialogValue* data = c.storedValue("Items.Data");
        data != nullptr && data->kind() == DialogValueKind::kBinary) {
      if (const auto nodes = decodeTreeNodes(data->bytes())) addStored(0, *nodes);
    }
  }

  void applyStyle() override {
    ViewControl::applyStyle();
    ::SendMessageW(window(), TVM_SETBKCOLOR, 0, static_cast<LPARAM>(backColor()));
    ::SendMessageW(window(), TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(textColor()));
  }

  LRESULT notify(const NMHDR& header) override {
    if (header.code == TVN_SELCHANGEDW) view_.report({name(), kind(), ControlEventKind::kChange});
    // A button pressed in the tree is followed to its release inside the
    // tree's own handling (it watches for a drag), which takes the release
    // out of the queue: the click notifications are what is left of it.
    if (header.code == NM_CLICK || header.code == NM_RCLICK) reportMouseUp();
    return 0;
  }

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    (void)window;
    (void)lParam;
    if (message == WM_KEYUP) {
      ControlEvent event{name(), kind(), ControlEventKind::kKeyUp};
      event.key = static_cast<int>(wParam);
      view_.report(event);
    }
    return std::nullopt;
  }

  void clearNodes() override {
    QuietChange quiet(view_);
    ::SendMessageW(window(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  }

  TreeNode addNode(TreeNode parent, std::string_view text, int image) override {
    QuietChange quiet(view_);
    const std::wstring wide = widen(text);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent == 0 ? TVI_ROOT : reinterpret_cast<HTREEITEM>(parent);
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<wchar_t*>(wide.c_str());
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    return static_cast<TreeNode>(
        ::SendMessageW(window(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  }

  std::vector<TreeNode> childNodes(TreeNode parent) const override {
    std::vector<TreeNode> nodes;
    auto node = parent == 0 ? next(TVGN_ROOT, 0) : next(TVGN_CHILD, parent);
    for (; node != 0; node = next(TVGN_NEXT, node)) nodes.push_back(node);
    return nodes;
  }

  TreeNode parentNode(TreeNode node) const override { return next(TVGN_PARENT, node); }

  std::string nodeText(TreeNode node) const override {
    wchar_t buffer[1024] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(node);
    item.pszText = buffer;
    item.cchTextMax = static_cast<int>(std::size(buffer));
    ::SendMessageW(window(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return narrow(buffer);
  }

  void setNodeText(TreeNode node, std::string_view text) override {
    QuietChange quiet(view_);
    const std::wstring wide = widen(text);
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(node);
    item.pszText = const_cast<wchar_t*>(wide.c_str());
    ::SendMessageW(window(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }

  int nodeImage(TreeNode node) const override {
    TVITEMW item{};
    item.mask = TVIF_IMAGE;
    item.hItem = reinterpret_cast<HTREEITEM>(node);
    ::SendMessageW(window(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return item.iImage;
  }

  void setNodeImage(TreeNode node, int image) override {
    QuietChange quiet(view_);
    TVITEMW item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = reinterpret_cast<HTREEITEM>(node);
    item.iImage = image;
    item.iSelectedImage = image;
    ::SendMessageW(window(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }

  TreeNode selectedNode() const override { return next(TVGN_CARET, 0); }

  void selectNode(TreeNode node) override {
    QuietChange quiet(view_);
    ::SendMessageW(window(), TVM_SELECTITEM, TVGN_CARET, static_cast<LPARAM>(node));
  }

  void expandAll() override {
    QuietChange quiet(view_);
    std::vector<TreeNode> pending = childNodes(0);
    while (!pending.empty()) {
      const TreeNode node = pending.back();
      pending.pop_back();
      ::SendMessageW(window(), TVM_EXPAND, TVE_EXPAND, static_cast<LPARAM>(node));
      for (TreeNode child : childNodes(node)) pending.push_back(child);
    }
  }

  std::optional<RECT> nodeScreenRect(TreeNode node) const override {
    // The message takes the node in the rectangle it fills.
    RECT rect{};
    const auto item = reinterpret_cast<HTREEITEM>(node);
    std::memcpy(&rect, &item, sizeof item);
    if (::SendMessageW(window(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)) == 0) {
      return std::nullopt;
    }
    ::MapWindowPoints(window(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  TreeNode nodeAt(POINT screen, bool* onIcon) const override {
    TVHITTESTINFO hit{};
    hit.pt = screen;
    ::ScreenToClient(window(), &hit.pt);
    const auto node = static_cast<TreeNode>(
        ::SendMessageW(window(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (onIcon != nullptr) *onIcon = (hit.flags & TVHT_ONITEMICON) != 0;
    return node;
  }

  int stateImageSize() const override { return scaled(kStateImageDesignSize); }

  void showStateImages(HIMAGELIST images) override {
    if (images == nullptr) return;
    ::SendMessageW(window(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
  }

  bool readOnly() const override {
    return (::GetWindowLongW(window(), GWL_STYLE) & TVS_EDITLABELS) == 0;
  }

  void setReadOnly(bool readOnly) override {
    const LONG style = ::GetWindowLongW(window(), GWL_STYLE);
    ::SetWindowLongW(window(), GWL_STYLE,
                     readOnly ? (style & ~TVS_EDITLABELS) : (style | TVS_EDITLABELS));
  }

 private:
  // Where the released button was: the position of the last message taken
  // from the queue, the release itself.
  void reportMouseUp() {
    const DWORD position = ::GetMessagePos();
    const POINT screen{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ControlEvent event{name(), kind(), ControlEventKind::kMouseUp};
    event.x = screen.x;
    event.y = screen.y;
    nodeAt(screen, &event.overIcon);
    view_.report(event);
  }

  TreeNode next(UINT relation, TreeNode from) const {
    return static_cast<TreeNode>(
        ::SendMessageW(window(), TVM_GETNEXTITEM, relation, static_cast<LPARAM>(from)));
  }

  void addStored(TreeNode parent, const std::vector<StoredTreeNode>& nodes) {
    for (const StoredTreeNode& stored : nodes) {
      const TreeNode node = addNode(parent, stored.text, stored.imageIndex);
      addStored(node, stored.children);
    }
  }
};

}  // namespace

std::unique_ptr<ViewControl> makeTreeView(ViewContext& view, std::size_t index) {
  return std::make_unique<TreeView>(view, index);
}

}  // namespace brennic::ui
