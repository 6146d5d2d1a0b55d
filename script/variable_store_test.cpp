#include "script/variable_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace brennic {
namespace {

using Vars = std::vector<std::pair<std::string, std::string>>;

void fill(TVariableManager& store, const Vars& vars) {
  for (const auto& [name, value] : vars) store.SetValue(name, value);
}

TEST(VariableStore, NamesIgnoreCaseAndKeepFirstSpelling) {
  TVariableManager store;
  store.SetValue("Title", "one");
  store.SetValue("TITLE", "two");
  store.SetValue("", "ignored");
  EXPECT_EQ(store.GetValue("title"), "two");
  EXPECT_TRUE(store.Exists("tItLe"));
  EXPECT_FALSE(store.Exists(""));
  EXPECT_FALSE(store.Exists("TITLE2"));
  EXPECT_EQ(store.GetValue("missing"), "");

  std::vector<std::string> list{"stale"};
  EXPECT_EQ(store.ListAll(list), 2u);
  EXPECT_EQ(list, (std::vector<std::string>{"Title", "two"}));

  // Only ASCII letters fold: bytes above 0x7F are distinct names.
  store.SetValue("\xE9", "e-acute");
  EXPECT_FALSE(store.Exists("\xC9"));

  store.SetValue("EMPTY", "");
  EXPECT_TRUE(store.Exists("empty"));
  store.Clear();
  EXPECT_EQ(store.ListAll(list), 0u);
  EXPECT_TRUE(list.empty());
}

struct ExpandCase {
  const char* input;
  const char* expected;
};

// Variables A = x, C = $A$ (no B), as in the algorithm's own examples, plus a
// few that show where the scan resumes.
TEST(VariableStore, ExpandFollowsTheScanRules) {
  TVariableManager store;
  fill(store, {{"A", "x"},
               {"C", "$A$"},
               {"TITLE", "Product"},
               {"EMPTY", ""},
               {"D", "$"},
               {"E", "$A"},
               {"AY", "joined"},
               {"SPACE NAME", "spaced"}});
  const ExpandCase cases[] = {
      {"$A$ and $B$", "x and $B$"},
      {"$$A$", "$x"},
      {"5$ or $A$", "5$ or x"},
      {"$C$", "x"},
      {"no dollar here", "no dollar here"},
      {"", ""},
      {"$", "$"},
      {"$A", "$A"},
      {"cost: $A", "cost: $A"},
      {"$$", "$$"},
      {"$title$", "Product"},
      {"[$EMPTY$]", "[]"},
      {"$B$A$", "$Bx"},
      {"$A$$A$", "xx"},
      {"$SPACE NAME$", "spaced"},
      // An inserted value's "$" may pair with one from the surrounding text.
      {"$D$A$", "x"},
      {"$E$Y$", "joined"},
      {"$C$$C$", "xx"},
  };
  for (const auto& c : cases) EXPECT_EQ(store.Expand(c.input), c.expected) << c.input;
}

TEST(VariableStore, ExpandQuotedWrapsEachInsertedValue) {
  TVariableManager store;
  fill(store, {{"A", "x"}, {"Q", "say \"hi\""}, {"C", "$A$"}, {"EMPTY", ""}});
  EXPECT_EQ(store.ExpandQuoted("$A$ = $B$"), "\"x\" = $B$");
  EXPECT_EQ(store.ExpandQuoted("$Q$"), "\"say \"hi\"\"");
  EXPECT_EQ(store.ExpandQuoted("$C$"), "\"\"x\"\"");
  EXPECT_EQ(store.ExpandQuoted("$EMPTY$"), "\"\"");
}

// Values that refer back to themselves stop after one insertion; nesting that
// merely repeats a variable expands in full.
TEST(VariableStore, SelfReferenceTerminates) {
  TVariableManager store;
  fill(store, {{"SELF", "$SELF$"},
               {"P", "<$Q$>"},
               {"Q", "($P$)"},
               {"GROW", "x$GROW$"},
               {"LOWER", "$lower$!"},
               {"HALF", "$HALF"},
               {"A", "x"},
               {"C", "$A$"},
               {"D", "$C$$C$"},
               {"TWICE", "$D$-$D$"}});
  const ExpandCase cases[] = {
      {"$SELF$", "$SELF$"},
      {"$P$", "<($P$)>"},
      {"$Q$", "(<$Q$>)"},
      {"$GROW$", "x$GROW$"},
      {"$GROW$ $GROW$", "x$GROW$ x$GROW$"},
      {"$LOWER$", "$lower$!"},
      // The reference starts inside HALF's own value: it is left alone.
      {"$HALF$$", "$HALF$"},
      {"$D$", "xx"},
      {"$TWICE$", "xx-xx"},
  };
  for (const auto& c : cases) EXPECT_EQ(store.Expand(c.input), c.expected) << c.input;
}

TEST(VariableStore, ExponentialNestingExpandsUpToTheLimit) {
  TVariableManager store;
  // L0 = "x", Ln = $Ln-1$$Ln-1$: L10 is 1024 x's.
  store.SetValue("L0", "x");
  auto level = [](int i) { return std::string("L").append(std::to_string(i)); };
  for (int i = 1; i <= 10; ++i) {
    const std::string inner = std::string("$").append(level(i - 1)).append("$");
    store.SetValue(level(i), inner + inner);
  }
  EXPECT_EQ(store.Expand("$L10$"), std::string(1024, 'x'));

  store.setExpansionLimit(100);
  const std::string limited = store.Expand("$L10$ tail");
  // Insertion stops at the limit; what is left stays as written.
  EXPECT_LT(limited.size(), 200u);
  EXPECT_EQ(limited.substr(limited.size() - 5), " tail");
  EXPECT_NE(limited.find("$L"), std::string::npos);
  EXPECT_EQ(store.Expand("$L0$"), "x");
}

TEST(VariableStore, ConcurrentWritersAndExpanders) {
  TVariableManager store;
  store.SetValue("PATH", "$DIR$\\$FILE$");
  store.SetValue("DIR", "C:\\App");
  store.SetValue("FILE", "a.txt");
  std::atomic<bool> bad{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      const std::string own = std::string("W").append(std::to_string(t));
      for (int i = 0; i < 2000; ++i) {
        store.SetValue("ZETH_thProgress", std::to_string(i));
        store.SetValue(own, std::to_string(i));
        if (store.Expand("$PATH$") != "C:\\App\\a.txt") bad = true;
        std::vector<std::string> list;
        store.ListAll(list);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_FALSE(bad);
  EXPECT_EQ(store.GetValue("W3"), "1999");
}

}  // namespace
}  // namespace brennic
