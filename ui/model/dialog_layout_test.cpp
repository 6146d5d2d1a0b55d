#include "ui/model/dialog_layout.h"

#include <gtest/gtest.h>

#include "ui/model/dialog_color.h"
#include "ui/model/edit_mask.h"

namespace brennic::ui {
namespace {

TEST(DialogLayoutTest, ScalesEdgesSoNeighboursStillTouch) {
  EXPECT_EQ(scaleLength(13, 144, 96), 20);  // 19.5 rounds up
  EXPECT_EQ(scaleLength(-11, 144, 96), -17);
  EXPECT_EQ(scaleLength(7, 96, 96), 7);
  EXPECT_EQ(scaleLength(7, 192, 120), 11);
  // Two controls side by side at 96 DPI stay side by side at 144.
  const LayoutRect a = scaleRect({8, 8, 8 + 75, 8 + 25}, 144, 96);
  const LayoutRect b = scaleRect({83, 8, 83 + 75, 8 + 25}, 144, 96);
  EXPECT_EQ(a.right, b.left);
  EXPECT_EQ(a, (LayoutRect{12, 12, 125, 50}));
}

TEST(DialogLayoutTest, ReadsAlignAndAnchors) {
  EXPECT_EQ(parseAlign("alClient"), Align::kClient);
  EXPECT_EQ(parseAlign("ALBOTTOM"), Align::kBottom);
  EXPECT_EQ(parseAlign("alCustom"), Align::kNone);
  EXPECT_EQ(parseAnchors("[akLeft,akTop]"), (Anchors{true, true, false, false}));
  EXPECT_EQ(parseAnchors("[akRight, akBottom]"), (Anchors{false, false, true, true}));
  EXPECT_EQ(parseAnchors("[]"), (Anchors{false, false, false, false}));
}

TEST(DialogLayoutTest, AlignedBandsFillTheAreaInTheToolkitsOrder) {
  // Designed in a 200 x 100 panel; laid out in one of 300 x 150 whose border
  // leaves (2,2)-(298,148).
  const LayoutChild children[] = {
      {{0, 80, 200, 100}, Align::kBottom, {}, true},  // status band
      {{0, 0, 200, 20}, Align::kTop, {}, true},       // title band
      {{0, 20, 50, 80}, Align::kLeft, {}, true},     {{50, 20, 200, 80}, Align::kClient, {}, true},
      {{0, 20, 200, 30}, Align::kTop, {}, false},  // hidden: takes no band
      {{0, 0, 10, 10}, Align::kRight, {}, true},
  };
  const std::vector<LayoutRect> placed = arrangeChildren(children, {2, 2, 298, 148}, 100, 50);
  EXPECT_EQ(placed[0], (LayoutRect{2, 128, 298, 148}));
  EXPECT_EQ(placed[1], (LayoutRect{2, 2, 298, 22}));
  EXPECT_EQ(placed[2], (LayoutRect{2, 22, 52, 128}));
  EXPECT_EQ(placed[5], (LayoutRect{288, 22, 298, 128}));
  EXPECT_EQ(placed[3], (LayoutRect{52, 22, 288, 128}));
}

TEST(DialogLayoutTest, AnchoredControlsFollowTheParentsGrowth) {
  const LayoutChild children[] = {
      {{10, 10, 60, 30}, Align::kNone, {true, true, false, false}, true},
      {{10, 10, 60, 30}, Align::kNone, {false, false, true, true}, true},
      {{10, 10, 60, 30}, Align::kNone, {true, true, true, true}, true},
      {{10, 10, 60, 30}, Align::kNone, {false, false, false, false}, true},
  };
  const std::vector<LayoutRect> placed = arrangeChildren(children, {0, 0, 0, 0}, 40, 20);
  EXPECT_EQ(placed[0], (LayoutRect{10, 10, 60, 30}));
  EXPECT_EQ(placed[1], (LayoutRect{50, 30, 100, 50}));
  EXPECT_EQ(placed[2], (LayoutRect{10, 10, 100, 50}));
  EXPECT_EQ(placed[3], (LayoutRect{30, 20, 80, 40}));
}

TEST(DialogColorTest, NamesSystemColoursAndIntegers) {
  EXPECT_EQ(parseDialogColor("clRed"), DialogColor::fromRgb(0x0000FF));
  EXPECT_EQ(parseDialogColor("CLBTNFACE"), DialogColor::system(15));
  EXPECT_EQ(parseDialogColor("16744448"), DialogColor::fromRgb(0xFF8000));
  // System colours in both markings the toolkit's versions stored.
  EXPECT_EQ(parseDialogColor("-16777201"), DialogColor::system(15));
  EXPECT_EQ(parseDialogColor("-2147483633"), DialogColor::system(15));
  EXPECT_EQ(parseDialogColor("clNone")->kind, DialogColor::Kind::kNone);
  EXPECT_EQ(parseDialogColor("536870912")->kind, DialogColor::Kind::kDefault);
  EXPECT_FALSE(parseDialogColor("clPlaid"));
  EXPECT_FALSE(parseDialogColor("33554432"));  // a palette-relative colour
}

TEST(EditMaskTest, ParsesFieldsAndPlaces) {
  const std::optional<EditMask> mask = EditMask::parse("!\\(999\\) 000-0000;1;_");
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->emptyEditText(), "(___) ___-____");
  EXPECT_TRUE(mask->savesLiterals());
  EXPECT_EQ(EditMask::parse(">LL-00;0;*")->emptyEditText(), "**-**");
  EXPECT_FALSE(EditMask::parse(""));
  EXPECT_FALSE(EditMask::parse(";1;_"));
}

TEST(EditMaskTest, TypingSkipsLiteralsRefusesMisfitsAndStopsAtTheEnd) {
  const EditMask mask = *EditMask::parse(">LL-00;0;_");
  std::string edit = mask.emptyEditText();
  std::size_t caret = 0;
  for (char c : std::string("ab")) caret = *mask.type(edit, caret, c);
  EXPECT_EQ(edit, "AB-__");
  EXPECT_EQ(caret, 3u);  // past the literal
  EXPECT_FALSE(mask.type(edit, caret, 'x'));
  caret = *mask.type(edit, caret, '4');
  caret = *mask.type(edit, caret, '2');
  EXPECT_EQ(caret, mask.length());  // no character left to select
  EXPECT_EQ(edit, "AB-42");
  EXPECT_FALSE(mask.type(edit, caret, '7'));
  EXPECT_EQ(mask.textOf(edit), "AB42");
  mask.clear(edit, 1, 4);
  EXPECT_EQ(edit, "A_-_2");
  EXPECT_EQ(mask.textOf(edit), "A  2");
  EXPECT_EQ(mask.previousInput(3), 1u);
  EXPECT_FALSE(mask.previousInput(0));
}

TEST(EditMaskTest, TextToEditTextAndBack) {
  const EditMask saved = *EditMask::parse("00/00/0000;1;_");
  EXPECT_EQ(saved.editTextOf("24/12/2024"), "24/12/2024");
  EXPECT_EQ(saved.editTextOf("2412"), "24/12/____");
  EXPECT_EQ(saved.editTextOf("ab/12"), "12/__/____");  // letters refused, digits fill in order
  EXPECT_EQ(saved.textOf("24/12/____"), "24/12/    ");
  const EditMask lower = *EditMask::parse("<ccc;0; ");
  EXPECT_EQ(lower.editTextOf("ABC"), "abc");
  EXPECT_EQ(EditMask::parse("#9;1;_")->editTextOf("-5"), "-5");
}

}  // namespace
}  // namespace brennic::ui
