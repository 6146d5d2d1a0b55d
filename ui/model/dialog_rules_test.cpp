#include "ui/model/dialog_rules.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/model/dialog_form.h"

namespace brennic::ui {
namespace {

const std::filesystem::path kTestData(BRENNIC_UI_TESTDATA);

TEST(DialogRulesTest, ParsesTheRuleForm) {
  using R = RuleOperator;
  const std::pair<std::string, std::optional<DialogRule>> cases[] = {
      {"IF (CheckBox1.Checked = True)  THEN  Button1.Enabled := True;",
       DialogRule{"CheckBox1", "Checked", R::kEqual, "True", "Button1", "Enabled", "True"}},
      {"IF (Edit1.Text = )  THEN  Button1.Enabled := False;",
       DialogRule{"Edit1", "Text", R::kEqual, "", "Button1", "Enabled", "False"}},
      {"IF (Edit1.Text <> Edit2.Text)  THEN  Label1.Caption := Edit1.Text;",
       DialogRule{"Edit1", "Text", R::kNotEqual, "Edit2.Text", "Label1", "Caption", "Edit1.Text"}},
      // The first four characters are skipped whatever they are.
      {"xxxxMemo1.MaxLength = 2147483647)  THEN  CheckBox1.Enabled := True;",
       DialogRule{"Memo1", "MaxLength", R::kEqual, "2147483647", "CheckBox1", "Enabled", "True"}},
      // Values keep their blanks; an operator inside a value is part of it.
      {"IF (Edit1.Text =  a <> b )  THEN  Label1.Caption := x := y ;",
       DialogRule{"Edit1", "Text", R::kEqual, " a <> b ", "Label1", "Caption", "x := y "}},
      {"IF (Label1.Font.Color = clRed)  THEN  Label1.Font.Style := [fsBold];",
       DialogRule{"Label1", "Font.Color", R::kEqual, "clRed", "Label1", "Font.Style", "[fsBold]"}},
      {"", std::nullopt},
      {"IF (", std::nullopt},
      {"IF (Edit1.Text = a) THEN Button1.Enabled := True;", std::nullopt},  // one blank
      {"IF (Edit1Text = a)  THEN  Button1.Enabled := True;", std::nullopt},
      {"IF (Edit1.Text == a)  THEN  Button1.Enabled := True;", std::nullopt},
      {"IF (Edit1.Text = a)  THEN  Button1Enabled := True;", std::nullopt},
      {"IF (Edit1.Text = a)  THEN  Button1.Enabled = True;", std::nullopt},
  };
  for (const auto& [line, rule] : cases) EXPECT_EQ(parseRuleLine(line), rule) << line;
}

class DialogRulesApplyTest : public ::testing::Test {
 protected:
  void apply(std::vector<std::string> lines) { ApplyRules(parseRules(lines), form_); }
  std::string read(std::string_view control, std::string_view property) {
    return form_.readProperty(control, property).value_or("<missing>");
  }

  DialogForm form_ = DialogForm::load((kTestData / "welcome.dfm").string());
};

TEST_F(DialogRulesApplyTest, EachOperatorDecidesWhetherTheAssignmentRuns) {
  apply({"IF (CheckBox1.Checked = True)  THEN  Button1.Caption := equal;",
         "IF (CheckBox1.Checked <> True)  THEN  Button1.Caption := differs;"});
  EXPECT_EQ(read("Button1", "Caption"), "equal");
  form_.writeProperty("CheckBox1", "Checked", "False");
  apply({"IF (CheckBox1.Checked = True)  THEN  Button1.Caption := equal;",
         "IF (CheckBox1.Checked <> True)  THEN  Button1.Caption := differs;"});
  EXPECT_EQ(read("Button1", "Caption"), "differs");
  // Texts compare exactly: letter case counts.
  apply({"IF (CheckBox1.Checked = false)  THEN  Button1.Caption := lower;"});
  EXPECT_EQ(read("Button1", "Caption"), "differs");
}

TEST_F(DialogRulesApplyTest, AnEmptyEditRuleHoldsWhileTheEditIsEmpty) {
  const std::vector<std::string> rules = {
      "IF (Edit1.Text = )  THEN  Button1.Enabled := False;",
  };
  apply(rules);
  EXPECT_EQ(read("Button1", "Enabled"), "False");
  form_.writeProperty("Button1", "Enabled", "True");
  form_.writeProperty("Edit1", "Text", "C:\\Norla");
  apply(rules);
  // No else branch: the property keeps what it had.
  EXPECT_EQ(read("Button1", "Enabled"), "True");
}

TEST_F(DialogRulesApplyTest, ValuesMayNameOtherControlsProperties) {
  form_.writeProperty("Edit1", "Text", "Norla");
  apply({"IF (Edit1.Text = Edit1.Text)  THEN  Label1.Caption := Edit1.Text;",
         "IF (Label1.Caption <> Memo1.ScrollBars)  THEN  Edit1.Hint := Memo1.ScrollBars;",
         // "1.5" names no control: it stays as written.
         "IF (Edit1.Text <> 1.5)  THEN  Button1.Caption := 1.5;",
         // A control that exists without that property: the text stays too.
         "IF (Edit1.Text <> Edit1.Nothing)  THEN  BitBtn1.Caption := Edit1.Nothing;"});
  EXPECT_EQ(read("Label1", "Caption"), "Norla");
  EXPECT_EQ(read("Edit1", "Hint"), "ssVertical");
  EXPECT_EQ(read("Button1", "Caption"), "1.5");
  EXPECT_EQ(read("BitBtn1", "Caption"), "Edit1.Nothing");
}

TEST_F(DialogRulesApplyTest, MissingControlsAndPropertiesReadEmptyAndAreNotWritten) {
  const DialogForm before = form_;
  apply({"IF (Nobody.Text = x)  THEN  Button1.Caption := never;",
         "IF (Edit1.Nothing = x)  THEN  Button1.Caption := never;",
         "IF (Edit1.Text = x)  THEN  Button1.Caption := never;",
         "IF (Nobody.Text = )  THEN  Nobody.Caption := x;",
         "IF (Edit1.Nothing = )  THEN  Button1.Nothing := x;",
         "IF (Edit1.Text = )  THEN  Edit1.MaxLength := not a number;"});
  EXPECT_EQ(form_, before);
  apply({"IF (Nobody.Text = )  THEN  Button1.Caption := missing reads empty;"});
  EXPECT_EQ(read("Button1", "Caption"), "missing reads empty");
}

TEST_F(DialogRulesApplyTest, LaterRulesWinAndReadEarlierResults) {
  apply({"IF (Edit1.Text = )  THEN  Label1.Caption := first;",
         "IF (Label1.Caption = first)  THEN  Label1.Caption := second;",
         "IF (Memo1.MaxLength = 2147483647)  THEN  CheckBox1.Enabled := False;"});
  EXPECT_EQ(read("Label1", "Caption"), "second");
  EXPECT_EQ(read("CheckBox1", "Enabled"), "True");
  form_.writeProperty("Memo1", "MaxLength", "2147483647");
  apply({"IF (Memo1.MaxLength = 2147483647)  THEN  CheckBox1.Enabled := False;"});
  EXPECT_EQ(read("CheckBox1", "Enabled"), "False");
}

TEST(DialogRuleFileTest, ReadsLinesAndRequiresTheFile) {
  const std::vector<std::string> lines = readRuleFile((kTestData / "welcome.dfm.vekf").string());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(parseRules(lines).size(), 2u);
  EXPECT_THROW(readRuleFile((kTestData / "missing.dfm.vekf").string()), DialogFormatError);
}

}  // namespace
}  // namespace brennic::ui
