#include "ui/model/dialog_templates.h"

#include <gtest/gtest.h>

#include <map>

#include "script/variable_store.h"

namespace brennic::ui {
namespace {

// A language with a few translated controls of the dialog "welcome.dfm".
class FakeLanguage final : public DialogLanguage {
 public:
  std::string current() const override { return language; }
  std::optional<std::string> translate(std::string_view owner,
                                       std::string_view key) const override {
    if (owner != "welcome.dfm") return std::nullopt;
    const auto found = texts.find(std::string(key));
    if (found == texts.end()) return std::nullopt;
    return found->second;
  }
  std::string language;
  std::map<std::string, std::string> texts = {{"Label1", "Willkommen bei $TITLE$"},
                                              {"welcome.dfm", "Installation"}};
};

class DialogTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override { variables_.SetValue("TITLE", "Norla"); }
  std::string refresh(std::string_view key, std::string_view current) {
    return RefreshText(templates_, language_, variables_, "welcome.dfm", key, current);
  }
  DialogTemplates templates_;
  FakeLanguage language_;
  TVariableManager variables_;
};

TEST_F(DialogTemplatesTest, TheFirstTextIsTheTemplateForGood) {
  EXPECT_EQ(refresh("Label1", "Welcome to $TITLE$"), "Welcome to Norla");
  variables_.SetValue("TITLE", "Norla 2");
  // The control now shows the expanded text; the template is still the first.
  EXPECT_EQ(refresh("Label1", "Welcome to Norla"), "Welcome to Norla 2");
  EXPECT_EQ(templates_.RecallText("WELCOME.DFM", "label1"), "Welcome to $TITLE$");
  EXPECT_EQ(templates_.RecallText("welcome.dfm", "Unknown"), "");
}

TEST_F(DialogTemplatesTest, ACurrentLanguageTranslatesTheRefreshedText) {
  EXPECT_EQ(refresh("Label1", "Welcome to $TITLE$"), "Welcome to Norla");
  language_.language = "German";
  EXPECT_EQ(refresh("Label1", "Welcome to Norla"), "Willkommen bei Norla");
  // A control without a translation row shows its template.
  EXPECT_EQ(refresh("Label2", "Next"), "Next");
  EXPECT_EQ(refresh("welcome.dfm", "Setup"), "Installation");
  language_.language = "";
  EXPECT_EQ(refresh("Label1", "Willkommen bei Norla"), "Welcome to Norla");
}

TEST_F(DialogTemplatesTest, AFirstRefreshUnderALanguageStoresTheTranslation) {
  language_.language = "German";
  templates_.RememberText("welcome.dfm", "Label1", "Welcome to $TITLE$", language_);
  EXPECT_EQ(templates_.RecallText("welcome.dfm", "Label1"), "Willkommen bei $TITLE$");
  // No row: the designed text is remembered rather than nothing.
  templates_.RememberText("welcome.dfm", "Memo1", "Read me", language_);
  EXPECT_EQ(templates_.RecallText("welcome.dfm", "Memo1"), "Read me");
}

TEST_F(DialogTemplatesTest, EditsShowTheirDesignedTextUnexpanded) {
  EXPECT_EQ(DesignedText(templates_, language_, "welcome.dfm", "Edit1", "$TITLE$"), "$TITLE$");
}

TEST_F(DialogTemplatesTest, ListItemsThatExpandToNothingAreRemoved) {
  variables_.SetValue("EXTRA", "");
  EXPECT_EQ(RefreshItems(templates_, language_, variables_, "welcome.dfm", "ListBox1",
                         {"Typical", "$EXTRA$", "$TITLE$ only", ""}),
            (std::vector<std::string>{"Typical", "Norla only"}));
  variables_.SetValue("EXTRA", "Extra");
  EXPECT_EQ(RefreshItems(templates_, language_, variables_, "welcome.dfm", "ListBox1",
                         {"Typical", "Norla only"}),
            (std::vector<std::string>{"Typical", "Extra", "Norla only"}));
}

}  // namespace
}  // namespace brennic::ui
