// Categories, their looks and the selection rules of the group.

#include <string>
#include <vector>

#include "components/category/CategoryFixture.h"
#include "platform/classes/TypInfo.h"

namespace zutest {
namespace {

using zu::TZuItemChange;

// Every OnChanging and OnChange, as "changing 3 icChecked" / "change 3 icChecked".
struct EventLog {
  std::vector<std::string> lines;
  // An item whose change OnChanging refuses, and the change refused.
  TZuCategoryGroupItem* vetoed = nullptr;

  void Attach(TZuCategoryGroup* group) {
    group->FOnChanging = [this](TObject*, TZuCategoryGroupItem* item, TZuItemChange change,
                                bool& allow) {
      // The line is logged before the veto is decided, so a refused change still leaves its
      // "changing" line, with no "change" line after it.
      lines.push_back("changing " + Line(item, change));
      if (item == vetoed) allow = false;
    };
    group->FOnChange = [this](TObject*, TZuCategoryGroupItem* item, TZuItemChange change) {
      lines.push_back("change " + Line(item, change));
    };
  }
  // The index is read when the event fires, so a line shows the category's place at that moment.
  // The change is printed by its declared enum name, which the expected strings must match
  // exactly.
  static std::string Line(TZuCategoryGroupItem* item, TZuItemChange change) {
    return std::to_string(item->GetIndex()) + " " +
           GetEnumName(EnumInfoOf<TZuItemChange>(), change);
  }
};

using CategoryItemTest = CategoryTest;

TEST_F(CategoryItemTest, NewCategoriesAreNamedByClassAndIndexAndLooksHaveTheirDefaults) {
  TZuCategoryGroup* group = PlaceGroup(0);
  TZuCategoryGroupItem* first = group->GetCategories()->Add();
  TZuCategoryGroupItem* second = group->GetCategories()->Add();
  EXPECT_EQ(first->GetCaption(), "TZuCategoryGroupItem 0");
  EXPECT_EQ(second->GetCaption(), "TZuCategoryGroupItem 1");
  // An empty caption is allowed. The display name then falls back to the class name alone, without
  // the index that a new caption carries.
  second->SetCaption("");
  EXPECT_EQ(second->GetDisplayName(), "TZuCategoryGroupItem");

  const zu::TZuCategoryGroupItemStates* states = group->GetStates();
  struct Look {
    const zu::TZuCategoryGroupItemState* state;
    bool raised;
    TColor text, body, shadow, border;
  };
  // One row per state, in the column order of Look. The highlighted state is the only raised one,
  // and in every row the shadow has the colour of the body.
  const Look looks[] = {
      {states->GetNormal(), false, clBlack, clWhite, clWhite, clWhite},
      {states->GetDisabled(), false, clGray, clSilver, clSilver, clGray},
      {states->GetSelected(), false, clBlack, clSilver, clSilver, clGray},
      {states->GetHighlited(), true, clBlack, clSilver, clSilver, clGray},
  };
  for (const Look& look : looks) {
    EXPECT_EQ(look.state->GetRaised(), look.raised);
    EXPECT_EQ(look.state->GetTextColor(), look.text);
    EXPECT_EQ(look.state->GetBodyColor(), look.body);
    EXPECT_EQ(look.state->GetShadowColor(), look.shadow);
    EXPECT_EQ(look.state->GetBorderColor(), look.border);
  }
  const zu::TZuCategorySelection* selection = group->GetSelectionParams();
  EXPECT_FALSE(selection->GetTransparent());
  EXPECT_EQ(selection->GetSelectedIndex(), -1);
  EXPECT_EQ(selection->GetEdgeWidth(), 5);
}

TEST_F(CategoryItemTest, SingleSelectionDeselectsTheOthersFirstAndReportsEachChange) {
  TZuCategoryGroup* group = PlaceGroup(5);
  // Selected before the log is attached, so that the log begins with the deselection of 1 and not
  // with this setup.
  Item(group, 1)->SetSelected(true);
  EventLog log;
  log.Attach(group);
  group->SelectCustomCategory(Item(group, 3));
  EXPECT_EQ(Selected(group), std::vector<Integer>{3});
  EXPECT_EQ(log.lines, (std::vector<std::string>{"changing 1 icChecked", "change 1 icChecked",
                                                 "changing 3 icChecked", "change 3 icChecked"}));

  // A veto for the chosen category leaves none selected: the others went first.
  log.lines.clear();
  log.vetoed = Item(group, 4);
  group->SelectCustomCategory(Item(group, 4));
  EXPECT_TRUE(Selected(group).empty());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"changing 3 icChecked", "change 3 icChecked",
                                                 "changing 4 icChecked"}));
}

// In multiple mode SelectCustomCategory is a toggle: choosing 1, 2 and then 1 again leaves only 2.
TEST_F(CategoryItemTest, MultipleSelectionTogglesAndAllowAllUpDecidesWhetherNoneMayBeLeft) {
  TZuCategoryGroup* group = PlaceGroup(4);
  group->SetSingleSelected(false);
  group->SelectCustomCategory(Item(group, 1));
  group->SelectCustomCategory(Item(group, 2));
  EXPECT_EQ(Selected(group), (std::vector<Integer>{1, 2}));
  group->SelectCustomCategory(Item(group, 1));
  EXPECT_EQ(Selected(group), std::vector<Integer>{2});
  group->SelectCustomCategory(Item(group, 2));
  EXPECT_TRUE(Selected(group).empty()) << "AllowAllUp lets the last one go";

  // From here the last selected category cannot be toggled off. The first call selects 0 and the
  // second would clear it, but the group puts it back.
  group->SetAllowAllUp(false);
  group->SelectCustomCategory(Item(group, 0));
  group->SelectCustomCategory(Item(group, 0));
  EXPECT_EQ(Selected(group), std::vector<Integer>{0}) << "the only selection comes back";

  group->SetSingleSelected(true);
  EXPECT_TRUE(Selected(group).empty()) << "switching the mode deselects everything";
}

TEST_F(CategoryItemTest, HiddenAndDisabledCategoriesCannotBeChosenAndShowingOneSelectsIt) {
  TZuCategoryGroup* group = PlaceGroup(4);
  Item(group, 1)->SetEnabled(false);
  Item(group, 2)->SetVisible(false);
  // A disabled category, a hidden one and a null pointer are all ignored without an error, so the
  // selection stays empty.
  group->SelectCustomCategory(Item(group, 1));
  group->SelectCustomCategory(Item(group, 2));
  group->SelectCustomCategory(nullptr);
  EXPECT_TRUE(Selected(group).empty());

  // Selected while hidden, the category takes the selection over when it is shown again.
  Item(group, 0)->SetSelected(true);
  // SetSelected on the item does not refuse a hidden category as SelectCustomCategory does. That
  // is how two categories can be selected together here although the group is still in single
  // mode.
  Item(group, 2)->SetSelected(true);
  EXPECT_EQ(Selected(group), (std::vector<Integer>{0, 2}));
  // Becoming visible enforces the single selection again, and the category just shown wins over 0.
  Item(group, 2)->SetVisible(true);
  EXPECT_EQ(Selected(group), std::vector<Integer>{2});
}

TEST_F(CategoryItemTest, SettersIgnoreTheValueTheyHaveAndAVetoChangesNothing) {
  TZuCategoryGroup* group = PlaceGroup(2);
  EventLog log;
  log.Attach(group);
  // "C0" is the caption PlaceGroup has already given this category, and it is visible already, so
  // neither setter may raise an event.
  Item(group, 0)->SetCaption("C0");
  Item(group, 0)->SetVisible(true);
  EXPECT_TRUE(log.lines.empty());

  // Each setter asks OnChanging before it stores anything. After the veto the four old values must
  // still be there, and the log holds four questions in the order of the calls and no "change"
  // line.
  log.vetoed = Item(group, 1);
  Item(group, 1)->SetCaption("new");
  Item(group, 1)->SetImageIndex(3);
  Item(group, 1)->SetEnabled(false);
  Item(group, 1)->SetVisible(false);
  EXPECT_EQ(Item(group, 1)->GetCaption(), "C1");
  EXPECT_EQ(Item(group, 1)->GetImageIndex(), -1);
  EXPECT_TRUE(Item(group, 1)->GetEnabled());
  EXPECT_TRUE(Item(group, 1)->GetVisible());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"changing 1 icText", "changing 1 icImage",
                                                 "changing 1 icEnabled", "changing 1 icVisible"}));
}

TEST_F(CategoryItemTest, AssigningCategoriesCopiesThePublishedProperties) {
  TZuCategoryGroup* source = PlaceGroup(3);
  // Each property is moved off its initial value on one of the source's items, so a property that
  // is not copied shows up as the default in the copy.
  Item(source, 1)->SetTag(7);
  Item(source, 1)->SetImageIndex(2);
  Item(source, 2)->SetEnabled(false);
  Item(source, 0)->SetVisible(false);
  // The target begins with more categories than the source. Ending with three shows that
  // assignment replaces the old list and neither appends to it nor leaves a remainder.
  TZuCategoryGroup* copy = PlaceGroup(5);
  copy->SetCategories(source->GetCategories());
  // A wrong count ends the test here, before the lines below ask for items that may not exist.
  ASSERT_EQ(copy->GetCategories()->GetCount(), 3);
  EXPECT_EQ(Item(copy, 1)->GetCaption(), "C1");
  EXPECT_EQ(Item(copy, 1)->GetTag(), 7);
  EXPECT_EQ(Item(copy, 1)->GetImageIndex(), 2);
  EXPECT_FALSE(Item(copy, 2)->GetEnabled());
  EXPECT_FALSE(Item(copy, 0)->GetVisible());
}

}  // namespace
}  // namespace zutest
