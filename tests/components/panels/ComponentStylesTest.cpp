// The ready-made looks: their settings, the images they read from the library's resources, the
// vendor look's geometry on a panel, the XP look with and without themes, and a missing image.

#include "components/panels/PanelFixture.h"
#include "platform/classes/Resources.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/user/Window.h"
#include "platform/vcl/forms/Themes.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "src/package/ZuResources.h"
#include "src/panels/ZuComponentStyles.h"

namespace zutest {
namespace {

// Packs the channels as a GDI colour reference does, red in the low byte: Rgb(30, 73, 189) is
// 0xBD491E. Nothing is masked, so each argument must lie between 0 and 255.
constexpr vcl::TColor Rgb(int r, int g, int b) { return vcl::TColor(r | g << 8 | b << 16); }

class ComponentStylesTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    // The looks below read their images from these resources while they are constructed, so the
    // registration has to come before a test creates a style.
    zu::RegisterPackageResources();
  }
  void TearDown() override {
    // The theme switch is not part of the fixture's own objects, so it is turned off here for the
    // next test. Doing it in TearDown also covers a test that stops early at a failed ASSERT.
    vcl::ThemeServices().SetThemesEnabled(false);
    PanelFixture::TearDown();
  }
  // Passes the bitmap's device context in WParam of WM_PAINT, which makes the control draw into
  // the bitmap instead of onto its window. The bitmap must have the control's size before the
  // message is sent. The caller owns the result.
  static vcl::TBitmap* PaintOf(vcl::TWinControl* control) {
    auto* shot = new vcl::TBitmap;
    shot->SetSize(control->GetWidth(), control->GetHeight());
    control->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(shot->GetCanvas()->GetHandle()),
                     0);
    return shot;
  }
};

TEST_F(ComponentStylesTest, ThePlainLookIsFlatWithBoldCaptions) {
  auto* style = new zu::TZuCustomComponentStyle(Host);
  EXPECT_EQ(style->GetBody()->GetBorderColor(), vcl::clBtnFace);
  EXPECT_EQ(style->GetBody()->GetBodyColor(), vcl::clWindow);
  EXPECT_EQ(style->GetHeader()->GetBorderColor(), vcl::clBtnFace);
  EXPECT_EQ(style->GetHeader()->GetGradient()->GetStartColor(), vcl::clBtnFace);
  EXPECT_EQ(style->GetHeader()->GetGradient()->GetEndColor(), vcl::clBtnFace);
  EXPECT_TRUE(style->GetHeader()->GetFont()->GetStyle().Contains(vcl::fsBold));
  EXPECT_TRUE(style->GetHeader()->GetFocusFont()->GetStyle().Contains(vcl::fsBold));
  EXPECT_EQ(style->GetGroup()->GetGradient()->GetBottomColor(), vcl::clWindow);
  EXPECT_FALSE(style->GetAnimation()->GetEnabled());
  // The panels part hands out the style's own header object and not a copy, so a change made
  // through either path shows in both.
  EXPECT_EQ(style->GetPanels()->GetHeader(), style->GetHeader());
}

// SetPanels takes over the values for body, header, items and animation. The group gradient lies
// outside the panels part, so the red set on the source must not arrive and the target keeps
// clWindow.
TEST_F(ComponentStylesTest, AssigningAnotherStylesPanelsLeavesTheGroupSettings) {
  auto* target = new zu::TZuCustomComponentStyle(Host);
  auto* source = new zu::TZuCustomComponentStyle(Host);
  source->GetBody()->SetBorderWidth(3);
  source->GetHeader()->SetHeight(40);
  source->GetItems()->SetAlignOffset(2);
  source->GetAnimation()->SetSteps(9);
  source->GetGroup()->GetGradient()->SetTopColor(vcl::clRed);
  target->SetPanels(source->GetPanels());
  EXPECT_EQ(target->GetBody()->GetBorderWidth(), 3);
  EXPECT_EQ(target->GetHeader()->GetHeight(), 40);
  EXPECT_EQ(target->GetItems()->GetAlignOffset(), 2);
  EXPECT_EQ(target->GetAnimation()->GetSteps(), 9u);
  EXPECT_EQ(target->GetGroup()->GetGradient()->GetTopColor(), vcl::clWindow);
}

TEST_F(ComponentStylesTest, TheVendorLookReadsItsFaceAndFourButtons) {
  auto* style = new zu::TZuQuorvaneComponentStyle(Host);
  zu::TZuPanelHeaderStyle* header = style->GetHeader();
  EXPECT_EQ(header->GetHeight(), 23);
  EXPECT_EQ(header->GetEdgeWidth(), 3);
  EXPECT_EQ(header->GetFont()->GetColor(), vcl::clWhite);
  EXPECT_TRUE(header->GetFocusFont()->GetStyle().Contains(vcl::fsBold));
  EXPECT_EQ(header->GetHeaderImage()->GetImage()->GetWidth(), 3);
  EXPECT_EQ(header->GetHeaderImage()->GetImage()->GetHeight(), 23);
  // The button numbers checked below are indexes into this list, so the button has to refer to the
  // style's own list of four images, 0 to 3.
  ASSERT_EQ(header->GetButton()->GetImageList(), style->GetImageList());
  EXPECT_EQ(style->GetImageList()->GetCount(), 4);
  EXPECT_EQ(style->GetImageList()->GetWidth(), 16);
  EXPECT_EQ(header->GetButton()->GetMinimizeHot(), 2);
  EXPECT_EQ(header->GetButton()->GetMaximize(), 1);
  // The hexadecimal values have blue in the high byte: 0xAB4D2A is red 42, green 77, blue 171.
  EXPECT_EQ(style->GetBody()->GetBorderColor(), vcl::TColor(0xAB4D2A));
  EXPECT_EQ(style->GetGroup()->GetGradient()->GetTopColor(), vcl::TColor(0xC97534));
  EXPECT_TRUE(style->GetAnimation()->GetEnabled());
}

TEST_F(ComponentStylesTest, AVendorPanelHasTheOutlinedFaceRoundCornersAndLightChevrons) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 100);
  // The pixel positions below depend on this width: with 170 pixels the last column is 169.
  panel->SetWidth(170);
  panel->SetCustomStyle(new zu::TZuQuorvaneComponentStyle(Host));
  zu::TZuPanelHeader* header = panel->GetHeader();
  ASSERT_EQ(header->GetHeight(), 23);
  // PaintOf gives up ownership of its bitmap, so the smart pointer frees it even when a later
  // ASSERT leaves the test.
  std::unique_ptr<vcl::TBitmap> shot(PaintOf(header));
  vcl::TCanvas* canvas = shot->GetCanvas();
  const vcl::TColor outline = Rgb(30, 73, 189);
  EXPECT_EQ(canvas->GetPixel(0, 10), outline);
  EXPECT_EQ(canvas->GetPixel(169, 10), outline);
  EXPECT_EQ(canvas->GetPixel(80, 0), outline);
  EXPECT_EQ(canvas->GetPixel(80, 1), Rgb(162, 221, 255));
  EXPECT_EQ(canvas->GetPixel(80, 22), Rgb(38, 95, 203));
  // The rounded corners are outside the face.
  EXPECT_NE(canvas->GetPixel(0, 0), outline);
  EXPECT_NE(canvas->GetPixel(169, 0), outline);
  // The collapse button: 16 x 16 at (170 - 16 - 4, (23 - 16) / 2), an up chevron at (7, 4).
  const vcl::TColor chevron = Rgb(210, 229, 255);
  // The button starts at (150, 3), since 170 - 16 - 4 = 150 and 7 / 2 is cut to 3. The tip is
  // therefore at (157, 7), and the left arm reaches (154, 10), three pixels across and three down.
  // The third probe, (157, 9), lies between the arms and must not have their colour.
  EXPECT_EQ(canvas->GetPixel(150 + 7, 3 + 4), chevron);
  EXPECT_EQ(canvas->GetPixel(150 + 4, 3 + 7), chevron);
  EXPECT_NE(canvas->GetPixel(150 + 7, 3 + 6), chevron);
  // GetWindowRgn copies into a region that already exists, so an empty one is created first. The
  // copy belongs to the test, which deletes it at the end.
  const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(win::GetWindowRgn(panel->GetHandle(), region), win::ERROR);
  // In the top row the window shape leaves out the corner pixel at x = 0, while x = 1 already
  // belongs to the panel.
  EXPECT_FALSE(win::PtInRegion(region, 0, 0));
  EXPECT_TRUE(win::PtInRegion(region, 1, 0));
  win::DeleteObject(region);
}

TEST_F(ComponentStylesTest, AVendorLookWithoutItsFaceHasNoImagesAtAll) {
  // The bytes are held here so that the resource can be put back after it is unregistered. The
  // check for null comes before the removal because the pointer is dereferenced later.
  const vcl::TResourceBytes saved =
      vcl::FindResource(vcl::HInstance, "QUORVANE_HEADER_IMAGE", zu::kStyleDataResourceType);
  ASSERT_NE(saved, nullptr);
  vcl::UnregisterResource(zu::kStyleDataResourceType, "QUORVANE_HEADER_IMAGE");
  auto* style = new zu::TZuQuorvaneComponentStyle(Host);
  // The style read its resources in its constructor, so the image can be restored at once. Doing
  // so before the first check keeps a failure from leaving later tests without it.
  vcl::RegisterResource(zu::kStyleDataResourceType, "QUORVANE_HEADER_IMAGE", *saved);
  EXPECT_FALSE(style->GetHeader()->GetHeaderImage()->ContainsImage());
  // The button images are still registered, yet a missing face leaves the list empty and the
  // button without a list. Plain settings such as the height of 23 do not depend on the images and
  // are still applied.
  EXPECT_EQ(style->GetImageList()->GetCount(), 0);
  EXPECT_EQ(style->GetHeader()->GetButton()->GetImageList(), nullptr);
  EXPECT_EQ(style->GetHeader()->GetHeight(), 23);
}

// Themes are off unless a test turns them on, so the style fills its list with four images 18
// pixels wide. Its group image element is null then, which callers of GetObjectStyleElement have
// to expect.
TEST_F(ComponentStylesTest, WithoutThemesTheXPLookUsesItsFallbackButtons) {
  auto* style = new zu::TZuXPComponentStyle(Host);
  EXPECT_FALSE(style->StyleEnabled());
  EXPECT_EQ(style->GetImageList()->GetCount(), 4);
  EXPECT_EQ(style->GetImageList()->GetWidth(), 18);
  zu::TZuPanelHeaderButton* button = style->GetHeader()->GetButton();
  EXPECT_EQ(button->GetImageList(), style->GetImageList());
  EXPECT_EQ(button->GetMinimize(), 2);
  EXPECT_EQ(button->GetMaximizePressed(), 3);
  EXPECT_EQ(button->GetRightOffset(), 2);
  EXPECT_EQ(style->GetObjectStyleElement(zu::seGroupImage), nullptr);
  EXPECT_FALSE(style->StyledElementEnabled(zu::seGroupImage));
  EXPECT_EQ(style->GetHeader()->GetGradient()->GetStartColor(), vcl::clBtnFace);
}

TEST_F(ComponentStylesTest, WithThemesTheXPLookDrawsTheExplorerBarParts) {
  // Themes must be on before the style is constructed, because the number of images it loads, six
  // here against four without themes, is settled by then.
  vcl::ThemeServices().SetThemesEnabled(true);
  auto* style = new zu::TZuXPComponentStyle(Host);
  EXPECT_TRUE(style->StyleEnabled());
  EXPECT_EQ(style->GetImageList()->GetCount(), 6);
  EXPECT_EQ(style->GetHeader()->GetEdgeWidth(), 4);
  EXPECT_EQ(style->GetHeader()->GetHeaderImage()->GetImage()->GetWidth(), 200);
  EXPECT_EQ(style->GetBody()->GetBodyImage()->GetWidth(), 400);
  auto* group = dynamic_cast<vcl::TBitmap*>(style->GetObjectStyleElement(zu::seGroupImage));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetWidth(), 200);
  EXPECT_EQ(group->GetHeight(), 500);
  EXPECT_EQ(style->GetHeader()->GetButton()->GetMaximizePressed(), 5);
  // A group with the style shows the themed background.
  zu::TZuGroup* owner = PlaceGroup(100);
  owner->SetCustomStyle(style);
  // The 200 x 500 picture is stretched over the 170 x 100 group. Point (50, 50) therefore comes
  // from x = 50 * 200 / 170, cut to 58, and y = 50 * 500 / 100 = 250.
  EXPECT_EQ(owner->GetBackgroundBitmap()->GetCanvas()->GetPixel(50, 50),
            group->GetCanvas()->GetPixel(58, 250));
  // Images drawn while themes were on stay when they go off.
  vcl::ThemeServices().SetThemesEnabled(false);
  // The group image is looked up against the current theme state and becomes null at once, whereas
  // the image list keeps the six images it was filled with.
  EXPECT_EQ(style->GetObjectStyleElement(zu::seGroupImage), nullptr);
  EXPECT_EQ(style->GetImageList()->GetCount(), 6);
}

TEST_F(ComponentStylesTest, AtDesignTimeTheXPLookAlwaysFallsBack) {
  vcl::ThemeServices().SetThemesEnabled(true);
  auto* designer = new vcl::TForm(nullptr);
  designer->AfterConstruction();
  // The design state has to be set before the style is created with this form as its owner. Themes
  // are on here, so the design state alone accounts for the fallback to four images.
  designer->SetDesigning(true);
  auto* style = new zu::TZuXPComponentStyle(designer);
  EXPECT_FALSE(style->StyleEnabled());
  EXPECT_EQ(style->GetImageList()->GetCount(), 4);
  // The form is separate from the fixture's host, so the test frees it itself. The style goes with
  // it, since the form owns it.
  designer->Free();
}

}  // namespace
}  // namespace zutest
