#include "components/component_role_texts.h"

#include <gtest/gtest.h>

#include "components/component_lists.h"

namespace brennic {
namespace {

TEST(ComponentRoleTextsTest, DriveRoots) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Program Files\\Norla\\", "C:\\"},
      {"d:", "d:\\"},
      {"\\\\server\\share\\apps\\norla", "\\\\server\\share\\"},
      {"\\\\server\\share", "\\\\server\\share\\"},
      {"\\\\server\\", ""},
      {"\\\\server", ""},
      {"relative\\folder", ""},
      {"", ""},
  };
  for (const auto& [path, root] : cases) EXPECT_EQ(driveRootOf(path), root) << path;
}

TEST(ComponentRoleTextsTest, FreeSpaceOfTheTargetDrive) {
  std::vector<std::string> asked;
  const auto query = [&](const std::string& root) -> std::optional<std::uint64_t> {
    asked.push_back(root);
    if (root == "Q:\\") return std::nullopt;
    return root == "C:\\" ? 5000 : UINT64_MAX;
  };
  EXPECT_EQ(TargetDriveFreeSpace("", query), -1);
  EXPECT_EQ(TargetDriveFreeSpace("folder", query), -1);
  EXPECT_EQ(TargetDriveFreeSpace("C:\\App\\", query), 5000);
  EXPECT_EQ(TargetDriveFreeSpace("Q:\\App\\", query), -1);
  EXPECT_EQ(TargetDriveFreeSpace("D:\\", query), INT64_MAX);
  EXPECT_EQ(asked, (std::vector<std::string>{"C:\\", "Q:\\", "D:\\"}));
}

TEST(ComponentRoleTextsTest, TextsOfTheSelectedComponent) {
  ComponentLists lists;
  lists.clear(std::vector<std::string>{"ZETH-PREDEF-COMPONENT", "1048576"});
  lists.definePredefined();
  lists.define("Main", true, "Program files");
  lists.setSize("Main", 2048);
  const auto text = [&](int role, std::int64_t freeSpace = 3 * 1048576) {
    return componentRoleText(role, lists, "main", freeSpace);
  };
  EXPECT_EQ(text(kRoleComponentDescription), "Program files");
  EXPECT_EQ(text(kRoleComponentSize), "2,048 bytes");
  EXPECT_EQ(text(kRoleRequiredSpace), "1,026 KB");
  EXPECT_EQ(text(kRoleFreeSpace), "3,072 KB");
  EXPECT_EQ(text(kRoleSpaceLeft), "2,046 KB");
  EXPECT_EQ(text(kRoleSpaceLeft, -1), "-1,050,625 bytes");
  EXPECT_EQ(text(kRoleComponentView), std::nullopt);
  EXPECT_EQ(text(7), std::nullopt);

  lists.define("1048576", true, "");  // its size line is a component name: no number
  EXPECT_EQ(componentRoleText(kRoleComponentSize, lists, "1048576", 0), "");
  EXPECT_EQ(text(kRoleRequiredSpace), "");
  EXPECT_EQ(text(kRoleSpaceLeft), "");
  EXPECT_EQ(text(kRoleFreeSpace), "3,072 KB");
}

}  // namespace
}  // namespace brennic
