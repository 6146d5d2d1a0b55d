// Dialog rules: any rule file parses, and applying it to a dialog neither
// fails nor writes anything but values its properties can take.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/dialog_fuzz_support.h"
#include "ui/model/dialog_rules.h"
#include "ui/model/property_text.h"

namespace {

constexpr std::string_view kDialog =
    "object F: TPoolTemplate\n"
    "  object Edit1: TEdit\n    Hint = 'TARGETDIR'\n    TabOrder = 1\n  end\n"
    "  object Memo1: TMemo\n    Lines.Strings = (\n      'a'\n      'b')\n  end\n"
    "  object CheckBox1: TRzCheckBox\n    State = cbChecked\n  end\n"
    "  object Panel1: TPanel\n    object Button1: TButton\n      Caption = 'x'\n    end\n  end\n"
    "  object ComboBox1: TComboBox\n    Style = csDropDownList\n  end\n"
    "  object Label1: TLabel\n    Font.Style = [fsBold]\n  end\n"
    "end\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brennic::ui;
  static const DialogObject definition = readDialogText(kDialog, "rules.dfm");
  DialogForm form = DialogForm::fromDefinition(definition, "rules.dfm");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<DialogRule> rules = parseRules(splitLines(text));
  ApplyRules(rules, form);
  ApplyRules(rules, form);
  // Whatever the rules wrote still reads as text.
  for (const DialogComponent& component : form.components()) {
    for (const DialogProperty& property : component.storedProperties()) {
      valueToText(property.value);
    }
  }
  for (std::size_t i = 0; i < form.components().size(); ++i) {
    fuzz::check(form.tabOrder(form.components()[i].parent()).size() <= form.components().size());
  }
  return 0;
}
