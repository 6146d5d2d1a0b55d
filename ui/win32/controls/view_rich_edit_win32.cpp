// TRichEdit: the system's rich edit control (version 4.1 where the system
// has it, else 2.0), filled with plain lines or loaded from a rich text file.
#include <richedit.h>

#include <algorithm>

#include "platform/file_contents.h"
#include "platform/system_library.h"
#include "script/text_case.h"
#include "ui/model/property_text.h"
#include "ui/win32/controls/view_edit_base_win32.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

// The newest rich edit class the system offers, loaded once for the process.
const wchar_t* richEditClass() {
  static platform::ScopedModule newer = platform::loadSystemLibrary("msftedit.dll");
  static platform::ScopedModule older = platform::loadSystemLibrary("riched20.dll");
  WNDCLASSW found{};
  if (newer && ::GetClassInfoW(nullptr, L"RICHEDIT50W", &found)) return L"RICHEDIT50W";
  return L"RichEdit20W";
}

struct StreamSource {
  const std::string* bytes;
  std::size_t offset;
};

DWORD CALLBACK readStream(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* source = reinterpret_cast<StreamSource*>(cookie);
  const std::size_t left = source->bytes->size() - source->offset;
  const std::size_t count = std::min(left, static_cast<std::size_t>(std::max<LONG>(wanted, 0)));
  source->bytes->copy(reinterpret_cast<char*>(buffer), count, source->offset);
  source->offset += count;
  *given = static_cast<LONG>(count);
  return 0;
}

class RichEditControl final : public EditBase, public RichTextControl {
 public:
  using EditBase::EditBase;

  void create(HWND parent) override {
    setMultiLine(true);
    attach(createWindow(parent, richEditClass(), "", editStyle(true), editExtendedStyle()), true);
    ::SendMessageW(window(), EM_SETEVENTMASK, 0, ENM_CHANGE);
    if (component().flag("PlainText")) {
      ::SendMessageW(window(), EM_SETTEXTMODE, TM_PLAINTEXT, 0);
    }
    setMaxLength(component().integer("MaxLength"));
    setText(joinLines(component().items()));
  }

  void applyStyle() override {
    EditBase::applyStyle();
    ::SendMessageW(window(), EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(backColor()));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = textColor();
    ::SendMessageW(window(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  }

  void setMaxLength(std::int64_t length) override {
    EditBase::setMaxLength(length);
    // A rich edit's default limit is small; 0 means none, as for the memo.
    if (length <= 0) ::SendMessageW(window(), EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
  }

  std::string text() const override { return windowText(window()); }

  void setText(std::string_view text) override {
    QuietChange quiet(view_);
    setWindowText(window(), joinLines(splitLines(text)));
  }

  bool loadRichText(const std::string& file) override {
    const platform::FileContents contents = platform::readFileContents(file);
    if (contents.status != platform::FileReadStatus::kRead) return false;
    QuietChange quiet(view_);
    const bool rich = contents.bytes.rfind("{\\rtf", 0) == 0;
    StreamSource source{&contents.bytes, 0};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, readStream};
    ::SendMessageW(window(), EM_STREAMIN, rich ? SF_RTF : SF_TEXT,
                   reinterpret_cast<LPARAM>(&stream));
    return stream.dwError == 0;
  }
};

}  // namespace

std::unique_ptr<ViewControl> makeRichEdit(ViewContext& view, std::size_t index) {
  return std::make_unique<RichEditControl>(view, index);
}

}  // namespace brennic::ui
