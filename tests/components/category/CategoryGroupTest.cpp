// The group's geometry, scrolling, image list, mouse, sound and hints.

#include "components/category/CategoryFixture.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Painting.h"
#include "platform/vcl/graphics/ImgList.h"

namespace zutest {
namespace {

using CategoryGroupTest = CategoryTest;

// With height 20 and spacing 4, each visible category starts 24 below the last, from y = 4. Hidden
// category 1 takes no place, so category 2 starts at 28, but the scroll range still counts it: 4 *
// 24 + 8 = 104.
TEST_F(CategoryGroupTest, CategoriesStackWithSpacingAndTheRangeCountsHiddenOnes) {
  TZuCategoryGroup* group = PlaceGroup(4);
  group->SetCategorySpacing(4);
  Item(group, 1)->SetVisible(false);
  EXPECT_EQ(group->GetCategoryDrawRect(Item(group, 0)), (TRect{5, 4, 155, 24}));
  EXPECT_EQ(group->GetCategoryDrawRect(Item(group, 2)), (TRect{5, 28, 155, 48}));
  EXPECT_EQ(group->GetCategoryDrawRect(Item(group, 3)), (TRect{5, 52, 155, 72}));
  EXPECT_EQ(group->GetCategoryDrawRect(Item(group, 1)), TRect{}) << "hidden";
  EXPECT_EQ(group->GetVertScrollBar()->GetRange(), 4 * 24 + 8);

  EXPECT_EQ(group->GetCategoryAtXY(10, 30), Item(group, 2));
  // Category 0 ends at 24 and category 2 starts at 28, so y = 26 hits neither.
  EXPECT_EQ(group->GetCategoryAtXY(10, 26), nullptr) << "the gap between two";
  EXPECT_EQ(group->GetCategoryAtXY(2, 30), nullptr) << "left of the offset";
  EXPECT_EQ(group->GetCategoryAtXY(10, 80), nullptr) << "below the last";
}

TEST_F(CategoryGroupTest, TheOffsetIsKeptInsideHalfTheWidthAndNeverNegative) {
  TZuCategoryGroup* group = PlaceGroup(1);
  struct Case {
    Integer width, value, stored;
  };
  // The stored values fit the absolute value, limited to half the width less ten. Width 160 gives
  // a limit of 70, so -30 becomes 30 and 100 becomes 70. Width 16 gives 8 - 10 = -2, which ends as
  // 0.
  for (const Case& c : {Case{160, -30, 30}, Case{160, 100, 70}, Case{160, 7, 7}, Case{16, 40, 0}}) {
    // The width goes first, because the limit for the offset is worked out from it.
    group->SetWidth(c.width);
    group->SetCategoryOffset(c.value);
    EXPECT_EQ(group->GetCategoryOffset(), c.stored) << c.width << " " << c.value;
  }
}

TEST_F(CategoryGroupTest, AnImageListRaisesTheHeightAndIsForgottenWhenFreed) {
  TZuCategoryGroup* group = PlaceGroup(3);
  auto* images = new TImageList(FForm);
  images->SetHeight(32);
  group->SetCategoryImages(images);
  EXPECT_EQ(group->GetCategoryHeight(), 32);
  // The range must follow the raised height: three categories of 32 pixels, with no spacing, make
  // 96.
  EXPECT_EQ(group->GetVertScrollBar()->GetRange(), 3 * 32);
  images->SetHeight(40);  // a change of the list reaches the group
  EXPECT_EQ(group->GetCategoryHeight(), 40);
  images->Free();
  EXPECT_EQ(group->GetCategoryImages(), nullptr);
  // The repaint makes the group draw without its list, which would fail if it still used the freed
  // one.
  group->Invalidate();
  Pump();
}

// The group listens to the list for changes but must not take over the list's own handler. When
// the group is freed first, it has to stop listening.
TEST_F(CategoryGroupTest, AGroupFreedFirstLeavesNoHandlerInItsImageList) {
  auto* images = new TImageList(FForm);
  images->SetOnChange([](TObject*) {});
  TZuCategoryGroup* group = PlaceGroup(2);
  group->SetCategoryImages(images);
  EXPECT_TRUE(images->GetOnChange().Assigned()) << "the list's own handler stays";
  group->Free();
  // Changing the height notifies whoever still listens, so a link left behind would call into the
  // freed group.
  EXPECT_NO_THROW(images->SetHeight(24));
}

// Thirty categories of 20 pixels make 600 in a view of 200. Category 15 moves its bottom, 320, to
// ten pixels above the view's lower edge, giving position 130. Category 12, at 240 to 260, already
// lies inside 130 to 330. Category 2 puts its top, 40, ten pixels below the upper edge, giving 30.
TEST_F(CategoryGroupTest, MakingACategoryVisibleScrollsItTenPixelsInside) {
  TZuCategoryGroup* group = PlaceGroup(30, 200);
  group->MakeVisible(Item(group, 15));  // 300..320, nearer the bottom edge
  EXPECT_EQ(group->GetVertScrollBar()->GetPosition(), 320 - 200 + 10);
  group->MakeVisible(Item(group, 12));  // in view: nothing
  EXPECT_EQ(group->GetVertScrollBar()->GetPosition(), 130);
  group->MakeVisible(Item(group, 2));  // 40..60, nearer the top edge
  EXPECT_EQ(group->GetVertScrollBar()->GetPosition(), 30);
}

TEST_F(CategoryGroupTest, OneWheelNotchScrollsOneCategoryAndTheHighlightFollows) {
  TZuCategoryGroup* group = PlaceGroup(30, 200);
  group->SetFocus();        // the wheel turns the focused window
  const TPoint at{80, 50};  // category 2
  Wheel(group, at, -1);
  EXPECT_EQ(group->GetVertScrollBar()->GetPosition(), 20);
  // The pointer rests at y = 50. Scrolled by 20 it lies over y = 70 of the content, which is
  // category 3 at 60 to 80. The highlight must change although the mouse has not moved.
  EXPECT_EQ(HighlightedIndex(group), 3) << "the category now under the pointer";
  Wheel(group, at, 3);
  // Three notches up would lead from 20 to -40, so the position stops at 0.
  EXPECT_EQ(group->GetVertScrollBar()->GetPosition(), 0) << "limited by the range";
}

TEST_F(CategoryGroupTest, AClickSelectsTheCategoryUnderThePointerAndPlaysTheClick) {
  TZuCategoryGroup* group = PlaceGroup(4);
  group->SetPlaySound(true);
  Item(group, 1)->SetEnabled(false);
  Item(group, 3)->SetVisible(false);
  ClickCategory(group, 2);
  EXPECT_EQ(Selected(group), std::vector<Integer>{2});
  EXPECT_TRUE(group->Focused());
  using Sound = std::pair<std::string, win::DWORD>;
  EXPECT_EQ(Sounds(), std::vector<Sound>{Sound("#1001", 0x40005)});

  ClickCategory(group, 1);
  // A hidden category has an empty rectangle, so ClickCategory would click the group's corner
  // instead. The fourth row would lie at 60 to 80, hence y = 70.
  Click(group, TPoint{80, 70});  // where category 3 would be
  EXPECT_EQ(Selected(group), std::vector<Integer>{2});
  EXPECT_EQ(Sounds().size(), 1u) << "no sound for a disabled or an invisible category";
  group->SetPlaySound(false);
  ClickCategory(group, 0);
  EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(CategoryGroupTest, AClickHandlerMayFreeTheCategoryOrTheGroup) {
  TZuCategoryGroup* group = PlaceGroup(3);
  group->SetAllowAllUp(false);
  // The category is freed while its own click is still being handled, so the group must not use it
  // once the handler returns.
  group->FOnCategoryClick = [](TObject*, TZuCategoryGroupItem* item) { item->Free(); };
  ClickCategory(group, 1);
  EXPECT_EQ(group->GetCategories()->GetCount(), 2);
  // The pointer had highlighted the freed category, so the group has to drop that reference as
  // well.
  EXPECT_EQ(group->GetHighlightedCategory(), nullptr);

  group->FOnCategoryClick = [](TObject* sender, TZuCategoryGroupItem*) {
    static_cast<TZuCategoryGroup*>(sender)->Free();
  };
  ClickCategory(group, 0);
  // The group was the only control on the form, so a count of zero shows that it removed itself
  // from its parent.
  EXPECT_EQ(FForm->GetControlCount(), 0) << "the group is gone, and nothing touched it after";
}

TEST_F(CategoryGroupTest, LeavingTheGroupDropsTheHighlight) {
  TZuCategoryGroup* group = PlaceGroup(3);
  MoveTo(group, Middle(group, 1));
  EXPECT_EQ(HighlightedIndex(group), 1);
  // The group covers 10 to 170 by 10 to 210 on the form, so (400, 400) is clearly outside it.
  MoveTo(FForm, TPoint{400, 400});
  EXPECT_EQ(group->GetHighlightedCategory(), nullptr);
}

TEST_F(CategoryGroupTest, TheInfoTipCoversTheCategoryInClientCoordinates) {
  TZuCategoryGroup* group = PlaceGroup(5);
  group->FOnInfoTip = [](TObject*, TZuCategoryGroupItem* item, String& tip) {
    // The handler appends to the text it is given, so the result "C3 (3)" also proves that the tip
    // starts as the category's caption and not as the group's own hint.
    tip += " (" + std::to_string(item->GetIndex()) + ")";
  };
  THintInfo info;
  info.HintControl = group;
  info.CursorPos = Middle(group, 3);
  info.HintStr = "the group's own hint";
  EXPECT_EQ(group->Perform(CM_HINTSHOW, 0, reinterpret_cast<win::LPARAM>(&info)), 0);
  const TRect r = group->GetCategoryDrawRect(Item(group, 3));
  EXPECT_EQ(info.CursorRect, r);
  EXPECT_EQ(info.HintStr, "C3 (3)");
  const TPoint corner = group->ClientToScreen(TPoint{r.left, r.top});
  // The tip is placed in screen coordinates, one cursor size right of and below the category's top
  // left corner, while CursorRect stays in client coordinates.
  EXPECT_EQ(info.HintPos.x, corner.x + win::GetSystemMetrics(win::SM_CXCURSOR));
  EXPECT_EQ(info.HintPos.y, corner.y + win::GetSystemMetrics(win::SM_CYCURSOR));
  EXPECT_EQ(info.HintMaxWidth, group->GetClientWidth());

  THintInfo below;
  // Five categories of 20 pixels end at y = 100, so y = 190 is over the empty part of the group.
  below.CursorPos = TPoint{80, 190};
  below.HintStr = "the group's own hint";
  group->Perform(CM_HINTSHOW, 0, reinterpret_cast<win::LPARAM>(&below));
  EXPECT_EQ(below.HintStr, "the group's own hint") << "no category there: left as it was";
}

TEST_F(CategoryGroupTest, WithoutAWindowOrWhileLoadingNothingIsDrawnAtOnce) {
  // The group has an owner but no parent, so it cannot create a window. Changing, hiding or
  // highlighting a category must therefore skip the drawing instead of asking for a handle.
  auto* parentless = new TZuCategoryGroup(FForm);
  AddCategories(parentless, 3);
  Integer drawn = 0;
  parentless->FOnDrawCategory = [&](TObject*, TCanvas*, TZuCategoryGroupItem*, const TRect&,
                                    bool&) { ++drawn; };
  EXPECT_NO_THROW(Item(parentless, 1)->SetCaption("changed"));
  EXPECT_NO_THROW(Item(parentless, 2)->SetVisible(false));
  EXPECT_NO_THROW(parentless->HighLightCategory(Item(parentless, 0)));
  EXPECT_EQ(drawn, 0);
  // Checked last, to show that none of the calls above created a window as a side effect.
  EXPECT_FALSE(parentless->HandleAllocated());
}

}  // namespace
}  // namespace zutest
