#include "ui/model/dialog_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

namespace brennic::ui {
namespace {

const std::string kWelcome = std::string(BRENNIC_UI_TESTDATA) + "/welcome.dfm";

DialogForm formOf(std::string_view text) {
  return DialogForm::fromDefinition(readDialogText(text, "test.dfm"), "test.dfm");
}

TEST(DialogFormTest, BuildsTheWelcomeDialog) {
  const DialogForm form = DialogForm::load(kWelcome);
  EXPECT_EQ(form.source(), "welcome.dfm");
  EXPECT_EQ(form.form().kind(), ControlKind::kForm);
  EXPECT_EQ(form.form().displayText(), "Welcome to $TITLE$");
  EXPECT_EQ(form.pixelsPerInch(), 96);
  EXPECT_EQ(form.textHeight(), 13);

  std::vector<std::tuple<std::string, ControlKind, int>> seen;
  for (const DialogComponent& c : form.components())
    seen.emplace_back(c.name(), c.kind(), c.parent());
  const std::vector<std::tuple<std::string, ControlKind, int>> expected = {
      {"Image1", ControlKind::kImage, kOnForm},       {"Label1", ControlKind::kLabel, kOnForm},
      {"Edit1", ControlKind::kEdit, kOnForm},         {"Memo1", ControlKind::kMemo, kOnForm},
      {"ComboBox1", ControlKind::kComboBox, kOnForm}, {"Panel1", ControlKind::kPanel, kOnForm},
      {"CheckBox1", ControlKind::kRzCheckBox, 5},     {"BitBtn1", ControlKind::kBitBtn, kOnForm},
      {"Button1", ControlKind::kButton, kOnForm},
  };
  EXPECT_EQ(seen, expected);

  const DialogComponent& edit = *form.find("edit1");
  EXPECT_EQ(edit.hint(), "TARGETDIR");
  EXPECT_EQ(edit.tag(), 2);
  EXPECT_EQ(edit.displayText(), "");
  EXPECT_EQ(form.find("Label1")->displayText(), "Welcome to the '$TITLE$' setup\r\nsecond line");
  EXPECT_EQ(form.find("Memo1")->items(),
            (std::vector<std::string>{
                "Read me first.", "A long line that the writer continued on the next line", ""}));
  EXPECT_EQ(form.find("ComboBox1")->items(),
            (std::vector<std::string>{"Typical", "$CUSTOMNAME$", "Complete"}));
  // Tab order by TabOrder: Memo1 0, Edit1 1, ComboBox1 2, Panel1 3, Button1 4, BitBtn1 5.
  EXPECT_EQ(form.tabOrder(kOnForm), (std::vector<std::size_t>{3, 2, 4, 5, 8, 7}));
  EXPECT_EQ(form.tabOrder(5), (std::vector<std::size_t>{6}));
  // Label1 has its own font; the check box takes its panel's, which takes the form's.
  EXPECT_EQ(form.fontSource(1), 1);
  EXPECT_EQ(form.fontSource(6), kOnForm);
  EXPECT_EQ(form.colorSource(2), 2);  // an edit has its own colour
  EXPECT_EQ(form.colorSource(1), kOnForm);
}

TEST(DialogFormTest, TextAndBinaryOfTheWelcomeDialogGiveTheSameModel) {
  const DialogObject text = readDialogDefinitionFile(kWelcome);
  const DialogForm fromText = DialogForm::fromDefinition(text, "welcome.dfm");
  const DialogForm fromBinary = DialogForm::fromDefinition(
      readDialogDefinition(writeDialogBinary(text), "welcome.dfm"), "welcome.dfm");
  EXPECT_EQ(fromBinary, fromText);
}

TEST(DialogFormTest, ReadsPropertiesAsTextWithTheKindsDefaults) {
  const DialogForm form = DialogForm::load(kWelcome);
  struct Case {
    std::string control;
    std::string property;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"Edit1", "Text", ""},
      {"Edit1", "MaxLength", "0"},
      {"Edit1", "ReadOnly", "False"},
      {"EDIT1", "tag", "2"},
      {"Edit1", "Color", "clWindow"},
      {"Edit1", "TabOrder", "1"},
      {"Memo1", "ReadOnly", "True"},
      {"Memo1", "ScrollBars", "ssVertical"},
      {"Memo1", "MaxLength", "0"},
      {"Memo1", "Lines",
       "Read me first.\r\nA long line that the writer continued on the next line\r\n"},
      {"ComboBox1", "Style", "csDropDownList"},
      {"CheckBox1", "Checked", "True"},
      {"Label1", "Font.Style", "[fsBold]"},
      {"Label1", "Font.Name", "MS Sans Serif"},
      {"Label1", "Anchors", "[akLeft,akTop]"},
      {"Label1", "Visible", "True"},
      {"Button1", "Default", "True"},
      {"Button1", "Enabled", "True"},
      {"Label1", "TabOrder", std::nullopt},  // a label has no window
      {"Edit1", "NoSuchProperty", std::nullopt},
      {"NoSuchControl", "Text", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form.readProperty(c.control, c.property), c.text) << c.control << "." << c.property;
  }
  EXPECT_EQ(form.form().text("ClientWidth"), "497");
  EXPECT_EQ(form.form().text("BorderStyle"), "bsDialog");
}

TEST(DialogFormTest, WritesPropertiesFromText) {
  DialogForm form = DialogForm::load(kWelcome);
  struct Case {
    std::string control;
    std::string property;
    std::string text;
    PropertyWrite result;
    std::string readBack;
  };
  const Case cases[] = {
      {"Memo1", "MaxLength", "2147483647", PropertyWrite::kWritten, "2147483647"},
      {"Edit1", "MaxLength", "many", PropertyWrite::kRejected, "0"},
      {"Button1", "Enabled", "false", PropertyWrite::kWritten, "False"},
      {"Button1", "Enabled", "maybe", PropertyWrite::kRejected, "False"},
      {"Edit1", "Text", "C:\\Norla", PropertyWrite::kWritten, "C:\\Norla"},
      {"Label1", "Font.Style", "[fsBold, fsItalic]", PropertyWrite::kWritten, "[fsBold,fsItalic]"},
      {"Label1", "Font.Color", "$FF", PropertyWrite::kWritten, "255"},
      {"Label1", "Alignment", "taCenter", PropertyWrite::kWritten, "taCenter"},
      {"Memo1", "Lines", "one\r\ntwo", PropertyWrite::kWritten, "one\r\ntwo"},
      {"CheckBox1", "Checked", "False", PropertyWrite::kWritten, "False"},
      {"Edit1", "NoSuchProperty", "1", PropertyWrite::kMissing, ""},
      {"Image1", "Picture.Data", "x", PropertyWrite::kRejected, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form.writeProperty(c.control, c.property, c.text), c.result)
        << c.control << "." << c.property;
    EXPECT_EQ(form.readProperty(c.control, c.property).value_or(""), c.readBack)
        << c.control << "." << c.property;
  }
  EXPECT_EQ(form.find("CheckBox1")->text("State"), "cbUnchecked");
  EXPECT_EQ(form.writeProperty("Nobody", "Text", "x"), PropertyWrite::kMissing);

  // Moving Button1 to the front shifts the others.
  EXPECT_EQ(form.writeProperty("Button1", "TabOrder", "0"), PropertyWrite::kWritten);
  EXPECT_EQ(form.tabOrder(kOnForm), (std::vector<std::size_t>{8, 3, 2, 4, 5, 7}));
  EXPECT_EQ(form.readProperty("Memo1", "TabOrder"), "1");
  EXPECT_EQ(form.writeProperty("Button1", "TabOrder", "-1"), PropertyWrite::kRejected);
}

TEST(DialogFormTest, EveryControlClassHasAKind) {
  std::string text = "object Form1: TPoolTemplate\n";
  for (const ControlKindInfo& info : controlClassKinds()) {
    text += "object " + std::string(info.className.substr(1)) +
            "1: " + std::string(info.className) + "\nend\n";
  }
  text += "object cmpFormDesigner: TAnythingTheKitUses\nend\n";
  text += "object Designer: TRFDesigner\nend\n";
  text += "end\n";
  const DialogForm form = formOf(text);
  ASSERT_EQ(form.components().size(), kControlClassCount + 2);
  for (std::size_t i = 0; i < kControlClassCount; ++i) {
    EXPECT_EQ(form.components()[i].kind(), controlClassKinds()[i].kind);
    EXPECT_EQ(controlKindOfClass(controlClassKinds()[i].className), controlClassKinds()[i].kind);
  }
  EXPECT_EQ(form.find("cmpFormDesigner")->kind(), ControlKind::kDesignerComponent);
  EXPECT_FALSE(form.find("cmpFormDesigner")->bound());
  EXPECT_EQ(form.find("Designer")->kind(), ControlKind::kDesignerComponent);
  for (std::string_view shownAsDesigned :
       {"Bevel1", "PageControl1", "UpDown1", "FilterComboBox1", "RzFormShape1", "VistaGlass1"}) {
    EXPECT_FALSE(form.find(shownAsDesigned)->bound()) << shownAsDesigned;
  }
  EXPECT_TRUE(form.find("Edit1")->bound());
}

TEST(DialogFormTest, KindsAnswerTheirPropertiesDefaults) {
  const DialogForm form = formOf(
      "object F: TPoolTemplate\n"
      "object E: TEdit end object C: TRzCheckBox end object R: TRzRadioButton end\n"
      "object M: TMemo end object B: TComboBox end object P: TProgressBar end\n"
      "object G: TGauge end object K: TTrackBar end object L: TListBox end\n"
      "object H: TFlashFrame end\n"
      "end");
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"E", "Text", ""},
      {"E", "MaxLength", "0"},
      {"E", "ReadOnly", "False"},
      {"C", "Checked", "False"},
      {"R", "Checked", "False"},
      {"M", "Lines", ""},
      {"M", "ScrollBars", "ssNone"},
      {"M", "ReadOnly", "False"},
      {"M", "MaxLength", "0"},
      {"M", "WordWrap", "True"},
      {"M", "Alignment", "taLeftJustify"},
      {"B", "Style", "csDropDown"},
      {"B", "Items", ""},
      {"P", "Min", "0"},
      {"P", "Max", "100"},
      {"P", "Position", "0"},
      {"G", "MinValue", "0"},
      {"G", "MaxValue", "100"},
      {"G", "Progress", "0"},
      {"K", "Position", "0"},
      {"K", "Max", "10"},
      {"L", "MultiSelect", "False"},
      {"H", "AutoRegisterFlash", "True"},
      {"H", "Loop", "False"},
      {"E", "Hint", ""},
      {"E", "Visible", "True"},
  };
  for (const auto& [control, property, text] : cases) {
    EXPECT_EQ(form.readProperty(control, property), text) << control << "." << property;
  }
  EXPECT_EQ(form.form().text("ClientWidth"), "462");
  EXPECT_EQ(form.form().text("ClientHeight"), "181");
  EXPECT_EQ(form.form().text("Position"), "poScreenCenter");
  EXPECT_EQ(form.pixelsPerInch(), 96);
}

TEST(DialogFormTest, DefinitionsThatMakeNoDialogAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"object F: TPoolTemplate\n  object G: TStringGrid\n  end\nend",
       "test.dfm:2: unknown control class TStringGrid"},
      {"object F: TPoolTemplate\n  object E: TEdit\n    object L: TLabel\n    end\n  end\nend",
       "test.dfm:3: TLabel L is inside a TEdit, which cannot hold controls"},
      {"object F: TPoolTemplate\n  object E: TEdit\n  end\n  object e: TMemo\n  end\nend",
       "test.dfm:4: a component named e already exists"},
      {"object F: TPoolTemplate\n  object P: TPanel\n    object D: TRFDesigner\n    end\n  end\n"
       "end",
       "test.dfm:3: TRFDesigner D must be placed on the form itself"},
  };
  for (const auto& [text, message] : cases) {
    try {
      formOf(text);
      ADD_FAILURE() << text;
    } catch (const DialogFormatError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

}  // namespace
}  // namespace brennic::ui
