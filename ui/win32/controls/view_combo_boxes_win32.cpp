// TComboBox, the system's combo box in its three styles, and
// TFilterComboBox, a drop-down list of file filters that sets the mask of
// the file list box it names.
#include <algorithm>

#include "script/text_case.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

struct Filter {
  std::string description;
  std::string mask;
};

// "Text files (*.txt)|*.txt|All files (*.*)|*.*"
std::vector<Filter> parseFilter(std::string_view text) {
  std::vector<Filter> filters;
  while (!text.empty()) {
    const std::size_t bar = text.find('|');
    Filter filter;
    filter.description = std::string(text.substr(0, bar));
    text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    const std::size_t next = text.find('|');
    filter.mask = std::string(text.substr(0, next));
    text = next == std::string_view::npos ? std::string_view() : text.substr(next + 1);
    if (filter.mask.empty()) filter.mask = "*.*";
    filters.push_back(std::move(filter));
  }
  return filters;
}

class ComboBoxControl final : public ViewControl, public TextControl, public ItemListControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    const std::string style = filter() ? "csDropDownList" : c.text("Style");
    DWORD windowStyle = commonStyle() | WS_VSCROLL | CBS_AUTOHSCROLL;
    if (equalsIgnoringAsciiCase(style, "csDropDownList")) {
      windowStyle |= CBS_DROPDOWNLIST;
      list_ = true;
    } else if (equalsIgnoringAsciiCase(style, "csSimple")) {
      windowStyle |= CBS_SIMPLE;
      simple_ = true;
    } else {
      windowStyle |= CBS_DROPDOWN;
    }
    if (c.flag("Sorted")) windowStyle |= CBS_SORT;
    const std::string letters = c.text("CharCase");
    if (equalsIgnoringAsciiCase(letters, "ecUpperCase")) windowStyle |= CBS_UPPERCASE;
    if (equalsIgnoringAsciiCase(letters, "ecLowerCase")) windowStyle |= CBS_LOWERCASE;
    attach(createWindow(parent, L"ComboBox", "", windowStyle), false);
    if (filter()) {
      filters_ = parseFilter(c.text("Filter"));
      std::vector<std::string> descriptions;
      for (const Filter& f : filters_) descriptions.push_back(f.description);
      setItems(descriptions);
      setItemIndex(filters_.empty() ? -1 : 0);
      return;
    }
    if (c.integer("MaxLength") > 0) {
      ::SendMessageW(window(), CB_LIMITTEXT, static_cast<WPARAM>(c.integer("MaxLength")), 0);
    }
    setItems(c.items());
    const std::int64_t index = c.integer("ItemIndex");
    if (index >= 0) {
      setItemIndex(static_cast<int>(index));
    } else {
      setText(c.text("Text"));
    }
  }

  void connect() override {
    if (filter()) fileList_ = as<FileListControl>(view_.controlNamed(component().text("FileList")));
    applyFilter();
  }

  // The drop-down part of a combo box is part of its height.
  std::optional<LayoutRect> autoSized(const LayoutRect& placed) const override {
    if (simple_) return std::nullopt;
    const auto itemHeight = static_cast<int>(::SendMessageW(window(), CB_GETITEMHEIGHT, 0, 0));
    const int rows =
        static_cast<int>(std::max<std::int64_t>(component().integer("DropDownCount"), 1));
    LayoutRect sized = placed;
    sized.bottom += itemHeight * rows + 2;
    return sized;
  }

  std::string text() const override { return windowText(window()); }

  void setText(std::string_view text) override {
    QuietChange quiet(view_);
    if (!list_) {
      setWindowText(window(), text);
      return;
    }
    const std::wstring wide = widen(text);
    const auto found = ::SendMessageW(window(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(wide.c_str()));
    ::SendMessageW(window(), CB_SETCURSEL, found == CB_ERR ? static_cast<WPARAM>(-1) : found, 0);
  }

  std::vector<std::string> items() const override {
    std::vector<std::string> texts;
    const auto count = static_cast<int>(::SendMessageW(window(), CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) texts.push_back(itemText(i));
    return texts;
  }

  void setItems(const std::vector<std::string>& items) override {
    QuietChange quiet(view_);
    const std::string kept = list_ ? std::string() : windowText(window());
    ::SendMessageW(window(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
      ::SendMessageW(window(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    }
    if (!list_) setWindowText(window(), kept);
  }

  int itemIndex() const override {
    const auto index = static_cast<int>(::SendMessageW(window(), CB_GETCURSEL, 0, 0));
    return index == CB_ERR ? -1 : index;
  }

  void setItemIndex(int index) override {
    QuietChange quiet(view_);
    ::SendMessageW(window(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }

  std::vector<int> selectedItems() const override {
    const int index = itemIndex();
    return index >= 0 ? std::vector<int>{index} : std::vector<int>{};
  }

  void command(WORD code, HWND from) override {
    (void)from;
    if (code == CBN_SELCHANGE) {
      // The edit part shows the picked item only after this notification;
      // the handlers read the text now.
      const int index = itemIndex();
      if (!list_ && index >= 0) {
        QuietChange quiet(view_);
        setWindowText(window(), itemText(index));
      }
      applyFilter();
      view_.report({name(), kind(), ControlEventKind::kClick});
      view_.report({name(), kind(), ControlEventKind::kChange});
    } else if (code == CBN_EDITCHANGE) {
      view_.report({name(), kind(), ControlEventKind::kChange});
    }
  }

 private:
  bool filter() const { return kind() == ControlKind::kFilterComboBox; }

  void applyFilter() {
    const int index = itemIndex();
    if (fileList_ != nullptr && index >= 0 && index < static_cast<int>(filters_.size())) {
      fileList_->setMask(filters_[static_cast<std::size_t>(index)].mask);
    }
  }

  std::string itemText(int index) const {
    const auto length = ::SendMessageW(window(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::SendMessageW(window(), CB_GETLBTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return narrow(text);
  }

  bool list_ = false;
  bool simple_ = false;
  std::vector<Filter> filters_;
  FileListControl* fileList_ = nullptr;
};

}  // namespace

std::unique_ptr<ViewControl> makeComboBox(ViewContext& view, std::size_t index) {
  return std::make_unique<ComboBoxControl>(view, index);
}

}  // namespace brennic::ui
