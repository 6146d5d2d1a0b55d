#include "ui/win32/dialog_surface_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "ui/model/dialog_form.h"
#include "ui/win32/image_list_pool_win32.h"

namespace brennic::ui {
namespace {

// Records the timers' ticks; every other event is ignored.
class TimerTicks final : public DialogEvents {
 public:
  void controlClicked(ControlIndex) override {}
  void controlChanged(ControlIndex) override {}
  void keyReleased(ControlIndex, int) override {}
  void treeIconMouseUp(ControlIndex, ScreenPoint) override {}
  void checkListItemToggled(ControlIndex) override {}
  void watchedControlScrolled(ControlIndex) override {}
  bool hotSpotClicked(ControlIndex, std::string_view) override { return false; }
  void metaRefresh(ControlIndex, int, std::string_view) override {}
  bool closeQuery() override { return true; }
  void systemCommand(int) override {}
  void minimized() override {}
  void timerElapsed(DialogTimer timer) override { ticks.push_back(timer); }

  std::vector<DialogTimer> ticks;
};

class DialogSurfaceWin32Test : public ::testing::Test {
 protected:
  DialogSurfaceWin32Test()
      : form_(DialogForm::load(BRENNIC_GUI_DIALOGS "/kinds.dfm")),
        factory_(pool_),
        surface_(factory_.createSurface(form_, events_)) {}

  ControlIndex index(std::string_view name) const { return *form_.indexOf(name); }

  TimerTicks events_;
  DialogForm form_;
  TImageListPool pool_;
  Win32DialogSurfaceFactory factory_;
  std::unique_ptr<DialogSurface> surface_;
};

TEST_F(DialogSurfaceWin32Test, WindowsAreMadeOnFirstNeedAndPendingTimersStartWithThem) {
  TimerTicks events;
  std::unique_ptr<DialogSurface> surface = factory_.createSurface(form_, events);
  surface->startTimer(DialogTimer::kProgress, 10);
  surface->startTimer(DialogTimer::kPageRefresh, 10);
  surface->stopTimer(DialogTimer::kPageRefresh);
  surface->hide();
  EXPECT_EQ(surface->window(), 0U);
  EXPECT_FALSE(surface->visible());
  EXPECT_FALSE(surface->minimized());

  EXPECT_EQ(surface->text(index("Edit1")), "C:\\Program Files\\Norla");
  ASSERT_NE(surface->window(), 0U);
  EXPECT_FALSE(surface->visible());
  const ULONGLONG deadline = ::GetTickCount64() + 20000;
  while (events.ticks.empty() && ::GetTickCount64() < deadline) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  }
  ASSERT_FALSE(events.ticks.empty());
  EXPECT_EQ(events.ticks.front(), DialogTimer::kProgress);
  EXPECT_EQ(std::count(events.ticks.begin(), events.ticks.end(), DialogTimer::kPageRefresh), 0);
}

TEST_F(DialogSurfaceWin32Test, EveryControlWithAWindowAndItsDesignedValues) {
  EXPECT_FALSE(surface_->visible());
  for (ControlIndex i = 0; i < form_.components().size(); ++i) {
    const bool glass = form_.components()[i].kind() == ControlKind::kVistaGlass;
    EXPECT_EQ(surface_->controlWindow(i) != 0, !glass) << form_.components()[i].name();
  }
  EXPECT_EQ(surface_->items(index("ListBox1")), (std::vector<std::string>{"English", "Deutsch",
                                                                          "Fran\xE7"
                                                                          "ais"}));
  EXPECT_NE(surface_->window(), 0U);
  EXPECT_EQ(surface_->progress(index("ProgressBar1")), (ProgressValues{0, 100, 60}));
  EXPECT_EQ(surface_->progress(index("Gauge1")).position, 40);
  EXPECT_EQ(surface_->text(index("Edit1")), "C:\\Program Files\\Norla");
  const std::vector<SurfaceTreeNode> nodes = surface_->treeNodes(index("TreeView1"));
  ASSERT_EQ(nodes.size(), 4U);
  EXPECT_EQ(nodes[2].text, "Help files");
  EXPECT_EQ(nodes[2].parent, std::optional<std::size_t>(0));
}

TEST_F(DialogSurfaceWin32Test, ChangesReachTheWindowsAndReadBack) {
  const ControlIndex edit = index("Edit1");
  surface_->setText(edit, "D:\\Apps");
  EXPECT_EQ(surface_->readProperty("Edit1", "Text"), "D:\\Apps");
  EXPECT_EQ(surface_->writeProperty("Button1", "Enabled", "True"), PropertyWrite::kWritten);
  EXPECT_TRUE(surface_->enabled(index("Button1")));
  EXPECT_EQ(surface_->writeProperty("TrackBar1", "Position", "x"), PropertyWrite::kRejected);
  EXPECT_EQ(surface_->writeProperty("Nothing1", "Text", "x"), PropertyWrite::kMissing);
  surface_->setChecked(index("CheckBox1"), true);
  EXPECT_EQ(surface_->readProperty("CheckBox1", "Checked"), "True");
  surface_->setItemChecks(index("CheckListBox1"), {false, true, false});
  EXPECT_EQ(surface_->itemChecks(index("CheckListBox1")), (std::vector<bool>{false, true, false}));
  surface_->setTreeNodes(index("TreeView1"), {{"A", 1, std::nullopt}, {"B", 0, 0}},
                         TreeImages::kComponentStates);
  surface_->selectTreeNode(index("TreeView1"), 1);
  EXPECT_EQ(surface_->selectedTreeNode(index("TreeView1")), std::optional<std::size_t>(1));
  EXPECT_EQ(surface_->treeNodes(index("TreeView1"))[1], (SurfaceTreeNode{"B", 0, 0}));
  surface_->setFolder(index("DirectoryListBox1"), "C:\\windows\\");
  EXPECT_EQ(surface_->folder(index("DirectoryListBox1")), "C:\\windows");
  surface_->setCaption("Other");
  EXPECT_EQ(surface_->caption(), "Other");
}

}  // namespace
}  // namespace brennic::ui
