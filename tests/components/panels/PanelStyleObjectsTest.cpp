// The panel style objects: which setters compare, how a nested change reaches a style's clients,
// the Assign orders and counts, the wrappers, the watched image list and the header image.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/GraphicsUnit.h"
#include "platform/vcl/graphics/PngImage.h"
#include "src/panels/ZuPanelStyles.h"

namespace zutest {
namespace {

using namespace zu;

// Tests the style objects on their own, without a panel, by counting the notifications they raise.
// A setting's change calls its object's OnChange; inside a group style it travels up and reaches
// registered clients as a category number. A client here does nothing but keep those numbers in
// the order they came, while CountChanges listens at a single object. The later tests draw header
// images into small bitmaps and compare column colours to see where a picture is cut, repeated or
// squeezed.
struct Client : IStyleableControl {
  vcl::HResult QueryInterface(const vcl::TGUID&, void** obj) override {
    *obj = nullptr;
    return vcl::E_NOINTERFACE;
  }
  // Answers -1 as there is no reference count: the object lives on the stack and must be
  // unregistered before it goes.
  vcl::Integer _AddRef() override { return -1; }
  vcl::Integer _Release() override { return -1; }
  void StyledElementChanged(vcl::Integer id) override { Heard.push_back(id); }
  std::vector<vcl::Integer> Heard;
};

// Puts a counting handler in place of the object's own while action runs, then restores it. The
// handler refers to a local variable, so it must not stay behind.
int CountChanges(TChangeablePersistent& object, const std::function<void()>& action) {
  int changes = 0;
  const vcl::TNotifyEvent saved = object.GetOnChange();
  object.SetOnChange([&](vcl::TObject*) { ++changes; });
  action();
  object.SetOnChange(saved);
  return changes;
}

TEST(PanelStyleObjectsTest, ComparingSettersStayQuietOnTheirOwnValueOthersAlwaysNotify) {
  TZuPanelBodyGradient gradient;
  EXPECT_EQ(CountChanges(gradient, [&] { gradient.SetStartColor(vcl::clWindow); }), 0);
  EXPECT_EQ(CountChanges(gradient, [&] { gradient.SetStartColor(vcl::clRed); }), 1);
  TZuPanelBodyStyle body;
  EXPECT_EQ(CountChanges(body, [&] { body.SetBorderColor(body.GetBorderColor()); }), 1);
  TZuPanelHeaderButton button;
  EXPECT_EQ(CountChanges(button, [&] { button.SetMinimize(-1); }), 0);
  EXPECT_EQ(CountChanges(button, [&] { button.SetImageList(nullptr); }), 1);
  TZuPanelAnimationStyle animation;
  // 20 is the speed it already has, yet the setter notifies.
  EXPECT_EQ(CountChanges(animation, [&] { animation.SetSpeed(20); }), 1);
}

TEST(PanelStyleObjectsTest, StepsAreAtLeastOneAndStretchPointsBelowMinusOneAreIgnored) {
  TZuPanelAnimationStyle animation;
  animation.SetSteps(0);
  EXPECT_EQ(animation.GetSteps(), 1u);
  TZuPanelHeaderImage image;
  image.SetStretchPointAt(4);
  // -2 is dropped and leaves the 4 in place, while -1 is a proper value and goes in.
  image.SetStretchPointAt(-2);
  EXPECT_EQ(image.GetStretchPointAt(), 4);
  image.SetStretchPointAt(-1);
  EXPECT_EQ(image.GetStretchPointAt(), -1);
}

TEST(PanelStyleObjectsTest, ANestedChangeNotifiesTheStylesClientsWithTheCategory) {
  Client client;
  TZuGroupBaseStyle style(nullptr);
  style.RegisterClient(&client);
  style.GetHeader()->GetFont()->SetSize(12);
  style.GetBody()->GetGradient()->SetEnabled(true);
  style.GetItems()->SetAlignOffset(4);
  style.GetGroup()->GetGradient()->SetTopColor(vcl::clRed);
  style.GetAnimation()->SetEnabled(true);
  // The button is part of the header, so its change arrives as seHeader.
  style.GetHeader()->GetButton()->SetRightOffset(3);
  EXPECT_EQ(client.Heard,
            (std::vector<vcl::Integer>{seHeader, seBody, seItems, seGroup, seAnimation, seHeader}));
  // A group-base setter adds one notification of its own to those of the copy.
  client.Heard.clear();
  TZuPanelAnimationStyle other;
  style.SetAnimation(&other);
  // Three come from the copy and the fourth from the style's setter.
  EXPECT_EQ(client.Heard, std::vector<vcl::Integer>(4, seAnimation));
  style.UnRegisterClient(&client);
}

TEST(PanelStyleObjectsTest, AssignCopiesEverySettingThroughItsSetters) {
  TZuPanelHeaderStyle source;
  source.SetHeight(31);
  source.SetBorderWidth(2);
  source.SetBorderColor(vcl::clRed);
  source.SetEdgeWidth(3);
  source.SetShowButton(false);
  source.GetGradient()->SetEndColor(vcl::clLime);
  source.GetFont()->SetStyle({vcl::fsBold});
  source.GetButton()->SetMaximizeHot(3);
  source.GetFocusRect()->SetVertMargin(5);
  source.GetHeaderImage()->SetDoStretch(true);
  TZuPanelHeaderStyle target;
  // The settings above include some from nested parts such as the gradient and the button, because
  // the copy has to go down into them.
  target.Assign(&source);
  EXPECT_EQ(target.GetHeight(), 31);
  EXPECT_EQ(target.GetBorderWidth(), 2);
  EXPECT_EQ(target.GetBorderColor(), vcl::clRed);
  EXPECT_EQ(target.GetEdgeWidth(), 3);
  EXPECT_FALSE(target.GetShowButton());
  EXPECT_EQ(target.GetGradient()->GetEndColor(), vcl::clLime);
  EXPECT_TRUE(target.GetFont()->GetStyle().Contains(vcl::fsBold));
  EXPECT_EQ(target.GetButton()->GetMaximizeHot(), 3);
  EXPECT_EQ(target.GetFocusRect()->GetVertMargin(), 5);
  EXPECT_TRUE(target.GetHeaderImage()->GetDoStretch());
}

TEST(PanelStyleObjectsTest, GradientsNotifyOnceMoreAfterCopyingTheirColours) {
  TZuPanelBodyGradient body, sameBody;
  // Equal colours pass the comparing setters silently, so what is left is the closing
  // notification. With Enabled differing below it becomes two.
  EXPECT_EQ(CountChanges(body, [&] { body.Assign(&sameBody); }), 1);
  sameBody.SetEnabled(true);
  EXPECT_EQ(CountChanges(body, [&] { body.Assign(&sameBody); }), 2);
  TZuPanelHeaderGradient header, sameHeader;
  EXPECT_EQ(CountChanges(header, [&] { header.Assign(&sameHeader); }), 1);
  TZuGroupGradient group, sameGroup;
  // The group gradient raises two even when both sides are equal.
  EXPECT_EQ(CountChanges(group, [&] { group.Assign(&sameGroup); }), 2);
}

TEST(PanelStyleObjectsTest, AssigningAnUnrelatedClassRaisesTheAssignmentError) {
  TZuPanelBodyStyle body;
  TZuPanelHeaderStyle header;
  EXPECT_THROW(body.Assign(&header), vcl::EConvertError);
  EXPECT_THROW(header.Assign(nullptr), vcl::EConvertError);
}

TEST(PanelStyleObjectsTest, TheButtonForgetsAFreedImageListAndNoLongerWatchesAnOldOne) {
  TZuPanelHeaderButton button;
  auto* first = new vcl::TImageList(nullptr);
  auto* second = new vcl::TImageList(nullptr);
  button.SetImageList(first);
  button.SetImageList(second);
  first->Free();
  // The button stopped watching the first list when it got the second, so freeing the first must
  // not clear the reference.
  EXPECT_EQ(button.GetImageList(), second);
  int changes = 0;
  button.SetOnChange([&](vcl::TObject*) { ++changes; });
  second->Free();
  EXPECT_EQ(button.GetImageList(), nullptr);
  EXPECT_EQ(changes, 1);
  button.SetImageList(nullptr);
}

TEST(PanelStyleObjectsTest, WrappersViewTheStylesPartsAndTheGroupWrapperTakesItsOnChange) {
  TZuGroupBaseStyle style(nullptr);
  TZuGroupBaseStyleWrapper wrapper(&style);
  // The wrapper hands out the style's own objects, not copies, so the pointers are equal.
  EXPECT_EQ(wrapper.GetPanels()->GetHeader(), style.GetHeader());
  EXPECT_EQ(wrapper.GetGroup(), style.GetGroup());
  int changes = 0;
  wrapper.SetOnChange([&](vcl::TObject*) { ++changes; });
  // A style without clients raises no OnChange at all.
  style.GetItems()->SetColor(vcl::clRed);
  EXPECT_EQ(changes, 0);
  Client client;
  style.RegisterClient(&client);
  // The colour is red already; the setter notifies all the same, and now that a client is
  // registered OnChange is raised too.
  style.GetItems()->SetColor(vcl::clRed);
  EXPECT_EQ(changes, 1);
  style.UnRegisterClient(&client);

  TZuGroupBaseStyle source(nullptr);
  source.GetBody()->SetBorderWidth(4);
  source.GetGroup()->GetGradient()->SetTopColor(vcl::clYellow);
  wrapper.GetPanels()->AssignStyle(&source);
  EXPECT_EQ(style.GetBody()->GetBorderWidth(), 4);
  // Assigning through the panels wrapper leaves the group's gradient alone; the whole wrapper is
  // needed to copy it, as below.
  EXPECT_EQ(style.GetGroup()->GetGradient()->GetTopColor(), vcl::clWindow);
  TZuGroupBaseStyleWrapper sourceWrapper(&source);
  wrapper.Assign(&sourceWrapper);
  EXPECT_EQ(style.GetGroup()->GetGradient()->GetTopColor(), vcl::clYellow);
}

class HeaderImageTest : public ::testing::Test {
 protected:
  void SetUp() override { vcl::InitGraphicsUnit(); }

  // A picture whose columns are red, green, blue, ... so that each can be told apart.
  void UseColumns(vcl::Integer width, vcl::Integer height) {
    static const vcl::TColor colours[] = {vcl::clRed, vcl::clLime, vcl::clBlue, vcl::clYellow};
    vcl::TPNGObject* png = vcl::TPNGObject::CreateBlank(vcl::COLOR_RGB, 8, width, height);
    for (vcl::Integer y = 0; y < height; ++y)
      for (vcl::Integer x = 0; x < width; ++x) png->SetPixel(x, y, colours[x % 4]);
    // The picture takes a copy, so the PNG is freed at once. Stretching is switched on here, and
    // the tests choose the cut with SetStretchPointAt.
    Image.GetImage()->SetGraphic(png);
    png->Free();
    Image.SetDoStretch(true);
  }
  // What DrawTo paints into a header of that size, one colour per column of row 0.
  std::vector<vcl::TColor> Draw(vcl::Integer width, vcl::Integer height) {
    // A new bitmap is white, which is what columns outside the picture show.
    vcl::TBitmap bitmap;
    bitmap.SetSize(width, height);
    Image.DrawTo(bitmap.GetCanvas(), width, height);
    std::vector<vcl::TColor> row;
    for (vcl::Integer x = 0; x < width; ++x) row.push_back(bitmap.GetCanvas()->GetPixel(x, 0));
    return row;
  }

  TZuPanelHeaderImage Image;
};

TEST_F(HeaderImageTest, ThePictureIsCutAtTheStretchPointAndItsColumnRepeated) {
  UseColumns(3, 23);
  Image.SetStretchPointAt(1);
  const std::vector<vcl::TColor> row = Draw(200, 23);
  EXPECT_EQ(row[0], vcl::clRed);
  // Column 0 stays at the left, columns 1 and 2 move to the right end at 198 and 199, and column 1
  // fills the 197 between.
  for (int x = 1; x < 198; ++x) ASSERT_EQ(row[x], vcl::clLime) << x;
  EXPECT_EQ(row[198], vcl::clLime);
  EXPECT_EQ(row[199], vcl::clBlue);
}

TEST_F(HeaderImageTest, AStretchPointPastThePictureRepeatsItsLastColumn) {
  UseColumns(3, 23);
  Image.SetStretchPointAt(10);
  const std::vector<vcl::TColor> row = Draw(50, 23);
  EXPECT_EQ(row[0], vcl::clRed);
  EXPECT_EQ(row[1], vcl::clLime);
  // A cut at 10 is past the last column, 2, so that one is repeated from its own place to the end.
  for (int x = 2; x < 50; ++x) ASSERT_EQ(row[x], vcl::clBlue) << x;
}

TEST_F(HeaderImageTest, WithoutStretchingOrInANarrowHeaderThePictureIsDrawnWhole) {
  UseColumns(4, 5);
  Image.SetStretchPointAt(-1);
  std::vector<vcl::TColor> row = Draw(8, 5);
  EXPECT_EQ(row[3], vcl::clYellow);
  EXPECT_EQ(row[4], vcl::clWhite);
  Image.SetStretchPointAt(1);
  row = Draw(2, 5);
  // Four columns squeezed into two keep columns 0 and 2: red and blue.
  EXPECT_EQ(row, (std::vector<vcl::TColor>{vcl::clRed, vcl::clBlue}));
}

TEST_F(HeaderImageTest, AColumnKeepsItsAlphaAndFollowsANewPicture) {
  UseColumns(3, 2);
  Image.SetStretchPointAt(1);
  EXPECT_EQ(Draw(10, 2)[5], vcl::clLime);
  // A new picture replaces the column made for the old one.
  vcl::TPNGObject* png = vcl::TPNGObject::CreateBlank(vcl::COLOR_RGBALPHA, 8, 3, 2);
  png->SetPixel(1, 0, vcl::clBlue);
  // Fully transparent: had the column lost its alpha, blue would show instead of the white
  // beneath.
  png->AlphaScanline(0)[1] = 0;
  Image.GetImage()->SetGraphic(png);
  png->Free();
  vcl::TBitmap bitmap;
  bitmap.SetSize(10, 2);
  bitmap.GetCanvas()->GetBrush()->SetColor(vcl::clWhite);
  bitmap.GetCanvas()->FillRect(vcl::TRect{0, 0, 10, 2});
  Image.DrawTo(bitmap.GetCanvas(), 10, 2);
  EXPECT_EQ(bitmap.GetCanvas()->GetPixel(5, 0), vcl::clWhite);
  // Row 1 was never coloured or made transparent, so it is drawn as opaque black.
  EXPECT_EQ(bitmap.GetCanvas()->GetPixel(5, 1), vcl::clBlack);
}

}  // namespace
}  // namespace zutest
