#include "components/component_commands.h"

#include <gtest/gtest.h>

#include <map>

#include "components/component_lists.h"
#include "script/handler_context.h"
#include "script/host.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

// Translates texts found in its table, keyed by text and slot.
class TranslatingControl : public ScriptControl {
 public:
  bool wizardActive() const override { return false; }
  void reportDialogResult(DialogResult) override {}
  void terminateScript(std::optional<int>) override {}
  std::string translate(std::size_t, std::string_view text, int slot) const override {
    const auto it = table.find({std::string(text), slot});
    return it == table.end() ? std::string(text) : it->second;
  }
  Host& host() const override { return headless; }

  std::map<std::pair<std::string, int>, std::string> table;
  mutable HeadlessHost headless;
};

class ComponentCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.add(componentCommands());
    context.emplace(script, runContext, control, 0);
    lists().clear(std::vector<std::string>{"ZETH-PREDEF-COMPONENT", "100", "Main", "500"});
    lists().definePredefined();
  }

  void run(const std::string& command, std::vector<std::string> parameters) {
    script = buildScript({{command, std::move(parameters)}});
    const CommandEntry* entry = table.find(command);
    ASSERT_NE(entry, nullptr) << command;
    context.emplace(script, runContext, control, 0);
    entry->handler(*context);
  }
  ComponentLists& lists() { return componentListsOf(*context); }
  std::string get(std::string_view name) { return GetVariable(variables, name); }
  std::string state(const std::string& name) {
    run("Get Component State", {name, "STATE"});
    return get("STATE");
  }

  DispatchTable table;
  CompiledScript script = buildScript({});
  RunContext runContext;
  TVariableManager& variables = runContext.variables();
  TranslatingControl control;
  std::optional<HandlerContext> context;
};

TEST_F(ComponentCommandsTest, DefineDoesNotDeselectButSetComponentStateDoes) {
  variables.SetValue("ON", "true");
  run("Define Component", {"Main", "$ON$", "Program files"});
  run("Define Component", {"Main", "FALSE", "Program files"});
  EXPECT_EQ(state("main"), "TRUE");
  run("Set Component State", {"Main", "FALSE"});
  EXPECT_EQ(state("Main"), "FALSE");
  EXPECT_EQ(state("Never defined"), "FALSE");
}

TEST_F(ComponentCommandsTest, DeletedReadsFalseAndDefiningAgainRestoresIt) {
  run("Define Component", {"Main", "TRUE", ""});
  run("Delete Component", {"Main"});
  EXPECT_EQ(state("Main"), "FALSE");
  run("Set Component State", {"Main", "TRUE"});
  EXPECT_EQ(state("Main"), "FALSE");
  run("Define Component", {"Main", "FALSE", ""});
  EXPECT_EQ(state("Main"), "TRUE");
}

TEST_F(ComponentCommandsTest, ResultsAreWrittenOnlyWhenNamed) {
  run("Define Component", {"Main", "TRUE", ""});
  run("Get Component State", {"Main", ""});
  run("Get Component Space", {"Main", ""});
  std::vector<std::string> all;
  EXPECT_EQ(variables.ListAll(all), 0u);
  run("Get Component State", {"Main", "state"});
  EXPECT_TRUE(VariableExists(variables, "STATE"));
}

TEST_F(ComponentCommandsTest, SpaceCommandsReadAndWriteSizes) {
  run("Define Component", {"Main", "TRUE", ""});
  run("Define Component", {"Docs", "FALSE", ""});
  variables.SetValue("SIZE", "4096");
  run("Set Component Space", {"Docs", "$SIZE$"});
  run("Set Component Space", {"Docs", "12 KB"});
  run("Set Component Space", {"Absent", "1"});
  run("Get Component Space", {"Docs", "SPACE"});
  EXPECT_EQ(get("SPACE"), "4096");
  run("Get Component Space", {"", "SPACE"});
  EXPECT_EQ(get("SPACE"), "600");
  run("Set Component State", {"Docs", "-1"});
  run("Get Component Space", {"", "SPACE"});
  EXPECT_EQ(get("SPACE"), "4696");
  EXPECT_FALSE(lists().exists("Absent"));
}

TEST_F(ComponentCommandsTest, ASizeThatIsNoNumberIsARuntimeError) {
  run("Define Component", {"100", "TRUE", ""});  // finds the predefined size line
  EXPECT_THROW(run("Get Component Space", {"100", "SPACE"}), ScriptRuntimeError);
  EXPECT_THROW(run("Get Component Space", {"", "SPACE"}), ScriptRuntimeError);
}

TEST_F(ComponentCommandsTest, NamesAndDescriptionsAreTranslatedOnlyWithALanguage) {
  control.table[{"Main", 1}] = "$PREFIX$Haupt";
  control.table[{"Program files", 2}] = "Programmdateien";
  variables.SetValue("PREFIX", "Das ");
  run("Define Component", {"Main", "TRUE", "Program files"});
  EXPECT_TRUE(lists().exists("Main"));
  EXPECT_FALSE(lists().exists("Das Haupt"));

  variables.SetValue("LANGUAGE", "German");
  run("Define Component", {"Main", "TRUE", "Program files"});
  EXPECT_EQ(lists().description("Das Haupt"), "Programmdateien");
  EXPECT_EQ(lists().sizeOf("Das Haupt"), 500);  // inherited from the untranslated name
  run("Set Component Choice", {"Main", "FALSE"});
  EXPECT_TRUE(lists().isChoiceDisabled("Das Haupt"));
  run("Set Component Visibility", {"Main", "FALSE"});
  EXPECT_TRUE(lists().isHidden("Das Haupt"));
  run("Set Component Visibility", {"Main", "TRUE"});
  EXPECT_FALSE(lists().isHidden("Das Haupt"));
}

}  // namespace
}  // namespace brennic
