// What the group shows of its categories in each state, and how little it paints.

#include "components/category/CategoryFixture.h"
#include "platform/user/Painting.h"

namespace zutest {
namespace {

constexpr TColor kBody = 0x00E0F0FF;

class CategoryPaintTest : public CategoryTest {
 protected:
  TZuCategoryGroup* LookGroup() {
    TZuCategoryGroup* group = PlaceGroup(4);
    group->SetBodyColor(kBody);
    group->GetStates()->GetHighlited()->SetShadowColor(clMaroon);
    group->GetStates()->GetSelected()->SetBorderColor(clNavy);
    return group;
  }
  // Counts the categories drawn, by index.
  void CountDrawing(TZuCategoryGroup* Group) {
    Group->FOnDrawCategory = [this](TObject*, TCanvas*, TZuCategoryGroupItem* item, const TRect&,
                                    bool&) { Drawn.push_back(item->GetIndex()); };
  }
  std::vector<Integer> Drawn;
};

TEST_F(CategoryPaintTest, EachStateHasItsOwnBodyBorderAndShadow) {
  TZuCategoryGroup* group = LookGroup();
  Item(group, 2)->SetSelected(true);
  MoveTo(group, Middle(group, 0));
  const auto shot = Shot(group);
  // Category 0, highlighted and raised: body 5..152 x 0..17 in a grey border, the maroon
  // shadow one pixel further right and down.
  EXPECT_EQ(shot.At(5, 9), clGray);
  EXPECT_EQ(shot.At(152, 9), clGray);
  EXPECT_EQ(shot.At(140, 9), clSilver);
  EXPECT_EQ(shot.At(153, 9), clMaroon);
  EXPECT_EQ(shot.At(80, 18), clMaroon);
  EXPECT_EQ(shot.At(154, 9), kBody);
  // Category 1, normal: nothing but its caption on the background.
  EXPECT_EQ(shot.At(6, 29), kBody);
  EXPECT_EQ(shot.At(140, 29), kBody);
  EXPECT_EQ(shot.At(153, 29), kBody);
  // Category 2, selected: flat, in its navy border, no shadow.
  EXPECT_EQ(shot.At(6, 49), clNavy);
  EXPECT_EQ(shot.At(153, 49), clNavy);
  EXPECT_EQ(shot.At(140, 49), clSilver);
  EXPECT_EQ(shot.At(154, 49), kBody);
  EXPECT_EQ(shot.At(80, 59), kBody);
}

TEST_F(CategoryPaintTest, ALongCaptionIsCutWithAnEllipsisButKeptWhole) {
  TZuCategoryGroup* group = LookGroup();
  const String caption(200, 'W');
  Item(group, 0)->SetCaption(caption);
  Item(group, 0)->SetSelected(true);
  const auto shot = Shot(group);
  EXPECT_EQ(Item(group, 0)->GetCaption(), caption);
  // The text stays inside the category's text area, 5 pixels in from its border.
  Integer rightmostInk = 0;
  for (Integer x = 0; x < shot.Width; ++x)
    for (Integer y = 2; y < 18; ++y)
      if (shot.At(x, y) == clBlack) rightmostInk = std::max(rightmostInk, x);
  EXPECT_GT(rightmostInk, 100);
  EXPECT_LT(rightmostInk, 150);
}

TEST_F(CategoryPaintTest, AHighlightChangeDrawsOnlyTheTwoCategoriesAndInvalidatesNothing) {
  TZuCategoryGroup* group = LookGroup();
  MoveTo(group, Middle(group, 1));
  CountDrawing(group);
  MoveTo(group, Middle(group, 2));
  EXPECT_EQ(Drawn, (std::vector<Integer>{1, 2}));
  win::RECT pending;
  EXPECT_FALSE(win::GetUpdateRect(group->GetHandle(), &pending, win::FALSE));
  EXPECT_EQ(Shot(group).At(140, 49), clSilver) << "drawn highlighted on the window";
}

TEST_F(CategoryPaintTest, APaintDrawsOnlyTheCategoriesInView) {
  TZuCategoryGroup* group = PlaceGroup(1000, 200);
  CountDrawing(group);
  group->GetVertScrollBar()->SetPosition(505);
  group->Invalidate();
  Pump();
  std::vector<Integer> expected;
  for (Integer i = 25; i <= 35; ++i) expected.push_back(i);  // rows 500 .. 720 meet 505 .. 705
  EXPECT_EQ(Drawn, expected);
}

TEST_F(CategoryPaintTest, TheBackgroundImageIsStretchedOverTheClientArea) {
  TZuCategoryGroup* group = PlaceGroup(0);
  TBitmap halves;
  halves.SetSize(2, 1);
  halves.GetCanvas()->SetPixel(0, 0, clRed);
  halves.GetCanvas()->SetPixel(1, 0, clBlue);
  group->GetBackGroundImage()->SetGraphic(&halves);
  const auto shot = Shot(group);
  EXPECT_EQ(shot.At(10, 150), clRed);
  EXPECT_EQ(shot.At(70, 10), clRed);
  EXPECT_EQ(shot.At(90, 10), clBlue);
  EXPECT_EQ(shot.At(150, 190), clBlue);
}

}  // namespace
}  // namespace zutest
