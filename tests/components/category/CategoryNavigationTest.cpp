// Moving the highlight with the keyboard, and what Enter and Space select.

#include "components/category/CategoryFixture.h"
#include "platform/user/VirtualKeys.h"

namespace zutest {
namespace {

class CategoryNavigationTest : public CategoryTest {
 protected:
  // A focused group 200 pixels high, the pointer elsewhere.
  TZuCategoryGroup* FocusedGroup(Integer Count) {
    // Keys reach only the focused window, and a pointer over a category would highlight it. With
    // the focus here and the pointer away, each test begins without a highlight.
    TZuCategoryGroup* group = PlaceGroup(Count, 200);
    group->SetFocus();
    Pump();
    return group;
  }
};

TEST_F(CategoryNavigationTest, ArrowsStepOverCategoriesThatCannotTakeTheHighlight) {
  TZuCategoryGroup* group = FocusedGroup(5);
  Item(group, 0)->SetVisible(false);
  Item(group, 2)->SetEnabled(false);
  Press(win::VK_DOWN);
  EXPECT_EQ(HighlightedIndex(group), 1) << "nothing selected: the first that can take it";
  Press(win::VK_DOWN);
  EXPECT_EQ(HighlightedIndex(group), 3);
  // Two presses from 3: the first reaches 4, the second finds nothing further and must not wrap
  // round.
  Press(win::VK_DOWN);
  Press(win::VK_DOWN);
  EXPECT_EQ(HighlightedIndex(group), 4) << "at the last the highlight stays";
  Press(win::VK_UP);
  EXPECT_EQ(HighlightedIndex(group), 3);
  // Home passes over the hidden category 0 just as Down did, so the first reachable one is 1.
  Press(win::VK_HOME);
  EXPECT_EQ(HighlightedIndex(group), 1);
  Press(win::VK_END);
  EXPECT_EQ(HighlightedIndex(group), 4);
}

TEST_F(CategoryNavigationTest, WithoutAHighlightTheSelectionIsTheStart) {
  TZuCategoryGroup* group = FocusedGroup(6);
  // The mode is set before the two selections are made, because a switch of mode deselects.
  group->SetSingleSelected(false);
  Item(group, 1)->SetSelected(true);
  Item(group, 3)->SetSelected(true);
  Press(win::VK_DOWN);
  EXPECT_EQ(HighlightedIndex(group), 4) << "forward from the last selection";
  // Without this the Up key would step from 4 to 3 and never look at the selection.
  group->HighLightCategory(nullptr);
  Press(win::VK_UP);
  EXPECT_EQ(HighlightedIndex(group), 0) << "backward from the first selection";
}

// The view moves by the nine categories' height, 180, which takes the new highlight out at the
// top; bringing it back leaves it 10 pixels below the top edge.
TEST_F(CategoryNavigationTest, PageDownMovesEightCategoriesAndScrollsTheirHeight) {
  // Categories are 20 pixels high, so category 8 begins at 160. Scrolled by 180 it would lie at
  // -20; position 150 puts it at 160 - 150 = 10.
  TZuCategoryGroup* group = FocusedGroup(40);
  Press(win::VK_NEXT);
  EXPECT_EQ(HighlightedIndex(group), 8) << "nine counted from the first, inclusive";
  EXPECT_EQ(group->GetVertScrollBar()->GetPosition(), 180 - 30);
  EXPECT_EQ(group->GetCategoryDrawRect(Item(group, 8)).top, 10);
  Press(win::VK_NEXT);
  EXPECT_EQ(HighlightedIndex(group), 16);
  Press(win::VK_PRIOR);
  EXPECT_EQ(HighlightedIndex(group), 8);
}

TEST_F(CategoryNavigationTest, PagingWithNothingSelectedStaysInsideTheList) {
  TZuCategoryGroup* group = FocusedGroup(12);
  // Counting is inclusive, so nine back from 11 is 11 - 8 = 3.
  EXPECT_NO_THROW(Press(win::VK_PRIOR));
  EXPECT_EQ(HighlightedIndex(group), 3) << "nine back from the last";
  // Dropping the highlight makes Page Down count from 0 again; from 3 it would reach 11.
  group->HighLightCategory(nullptr);
  EXPECT_NO_THROW(Press(win::VK_NEXT));
  EXPECT_EQ(HighlightedIndex(group), 8);
}

TEST_F(CategoryNavigationTest, EnterSelectsTheHighlightOrWithThePointerInsideTheFirstSelection) {
  TZuCategoryGroup* group = FocusedGroup(5);
  Press(win::VK_DOWN);
  Press(win::VK_DOWN);
  Press(win::VK_RETURN);
  EXPECT_EQ(Selected(group), std::vector<Integer>{1});
  Press(win::VK_TAB);
  EXPECT_EQ(group->GetHighlightedCategory(), nullptr) << "Tab drops the highlight";

  // Leaving single selection must also drop category 1. If it stayed, the selection would be 1 and
  // 2, Space would toggle 1 off, and 2 would remain at the end.
  group->SetSingleSelected(false);
  Item(group, 2)->SetSelected(true);
  MoveTo(group, Middle(group, 4));
  // Tab was pressed above, so the focus is taken back before the next key.
  group->SetFocus();
  Pump();
  EXPECT_EQ(HighlightedIndex(group), 4);
  Press(win::VK_SPACE);
  EXPECT_TRUE(Selected(group).empty()) << "the first selected one toggles off, not the highlight";
}

}  // namespace
}  // namespace zutest
