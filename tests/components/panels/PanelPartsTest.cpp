// Header and body: the face region and border, the button's place, the header states, the
// body's frame and its fade, the panel's window region, and the parent's background under a
// transparent header image.

#include <stdexcept>

#include "components/panels/PanelFixture.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/rtl/Exception.h"
#include "platform/user/Window.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/PngImage.h"
#include "src/panels/ZuPanelMessages.h"

namespace zutest {
namespace {

// Checks the painted and clipped parts of a panel pixel by pixel. Bitmaps and regions that the
// header and body prepare are read after InitHeader or InitBodyImage has rebuilt them, while whole
// controls are painted into a bitmap through PaintOf. Strong colours such as red, yellow and
// fuchsia mark what belongs to the border, the body or the button image, so pixels on either side
// of an edge show its exact place. Further tests cover the header's mouse states, the window
// region, a parent that fails while painting, and the lifetime of image lists.
class PanelPartsTest : public PanelFixture {
 protected:
  // What a control paints into a bitmap of its size.
  static vcl::TBitmap* PaintOf(vcl::TWinControl* control) {
    // The caller owns the returned bitmap. A device context in wParam makes WM_PAINT paint there
    // instead of on the screen.
    auto* shot = new vcl::TBitmap;
    shot->SetSize(control->GetWidth(), control->GetHeight());
    control->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(shot->GetCanvas()->GetHandle()),
                     0);
    return shot;
  }
  // Makes a list holding a single fuchsia square, so index 0 is its one valid index. With a null
  // owner the caller has to free it.
  static vcl::TImageList* ButtonImages(vcl::TComponent* owner, vcl::Integer size) {
    auto* images = new vcl::TImageList(owner);
    images->SetWidth(size);
    images->SetHeight(size);
    vcl::TBitmap strip;
    strip.SetSize(size, size);
    strip.GetCanvas()->GetBrush()->SetColor(vcl::clFuchsia);
    strip.GetCanvas()->FillRect(vcl::TRect{0, 0, size, size});
    images->AddMasked(&strip, vcl::clNone);
    return images;
  }
};

TEST_F(PanelPartsTest, TheFaceRegionRoundsOnlyTheTopCorners) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 100);
  panel->SetWidth(200);
  zu::TZuPanelHeader* header = panel->GetHeader();
  header->InitHeader();
  win::RECT box;
  win::GetRgnBox(header->GetFaceRegion(), &box);
  EXPECT_EQ(vcl::TRect(box), (vcl::TRect{0, 0, 200, 25}));
  EXPECT_TRUE(win::PtInRegion(header->GetFaceRegion(), 0, 0));
  header->SetEdgeWidth(3);
  header->InitHeader();
  const win::HRGN face = header->GetFaceRegion();
  EXPECT_FALSE(win::PtInRegion(face, 0, 0));
  EXPECT_FALSE(win::PtInRegion(face, 199, 0));
  EXPECT_TRUE(win::PtInRegion(face, 1, 0));
  EXPECT_TRUE(win::PtInRegion(face, 0, 24));
  EXPECT_TRUE(win::PtInRegion(face, 199, 24));
}

TEST_F(PanelPartsTest, TheFaceIsTheGradientFramedByTheBorderAllRound) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 100);
  panel->SetWidth(200);
  zu::TZuPanelHeader* header = panel->GetHeader();
  header->GetGradient()->SetStartColor(vcl::clBlack);
  header->GetGradient()->SetEndColor(vcl::clWhite);
  header->SetBorderColor(vcl::clRed);
  header->SetBorderWidth(2);
  header->InitHeader();
  vcl::TCanvas* face = header->GetFaceBitmap()->GetCanvas();
  for (auto [x, y] :
       {std::pair{0, 10}, {1, 10}, {199, 10}, {198, 10}, {50, 0}, {50, 1}, {50, 24}, {50, 23}})
    EXPECT_EQ(face->GetPixel(x, y), vcl::clRed) << x << "," << y;
  // Column 100 of 200 is halfway: MulDiv(100, 255, 200) = 128.
  EXPECT_EQ(face->GetPixel(100, 10), vcl::TColor(0x808080));
  // 2 * 255 / 200 = 2.55 rounds to 3: the gradient is counted from the header's edge, not from the
  // inside of the border.
  EXPECT_EQ(face->GetPixel(2, 10), vcl::TColor(0x030303));
}

TEST_F(PanelPartsTest, TheButtonSitsAtTheRightEdgeCentredVertically) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 100);
  panel->SetWidth(200);
  zu::TZuPanelHeader* header = panel->GetHeader();
  header->GetButton()->SetImageList(ButtonImages(Host, 18));
  header->GetButton()->SetMinimize(0);
  header->GetButton()->SetRightOffset(2);
  std::unique_ptr<vcl::TBitmap> shot(PaintOf(header));
  vcl::TCanvas* canvas = shot->GetCanvas();
  // The 18-pixel image covers columns 176 to 193 and leaves 6 to its right, 2 of them from
  // RightOffset. Vertically (25 - 18) / 2 gives 3, so it covers rows 3 to 20.
  EXPECT_EQ(canvas->GetPixel(176, 3), vcl::clFuchsia);
  EXPECT_EQ(canvas->GetPixel(193, 20), vcl::clFuchsia);
  EXPECT_NE(canvas->GetPixel(175, 3), vcl::clFuchsia);
  EXPECT_NE(canvas->GetPixel(176, 2), vcl::clFuchsia);
  EXPECT_NE(canvas->GetPixel(194, 3), vcl::clFuchsia);
  // Index 1 is past the end of the one-image list, so no image is drawn.
  header->GetButton()->SetMinimize(1);
  shot.reset(PaintOf(header));
  EXPECT_NE(shot->GetCanvas()->GetPixel(176, 3), vcl::clFuchsia);
}

TEST_F(PanelPartsTest, TheHeaderStatesFollowTheMouseAndAClickChangesThePanel) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 100);
  zu::TZuPanelHeader* header = panel->GetHeader();
  header->Perform(vcl::CM_MOUSEENTER, 0, 0);
  EXPECT_EQ(header->GetHeaderState(), zu::hsMinimizeHot);
  // The position is packed into lParam: x in the low word, y in the high one, both 5, which lies
  // within the header.
  header->Perform(win::WM_LBUTTONDOWN, 0, 0x00050005);
  EXPECT_EQ(header->GetHeaderState(), zu::hsMinimizePressed);
  EXPECT_TRUE(header->GetFocused());
  header->Perform(win::WM_LBUTTONUP, 0, 0x00050005);
  EXPECT_EQ(panel->GetState(), zu::psMinimized);
  // The mouse is still over the header, so it goes to the hot state, now of the maximize glyph
  // because the panel is collapsed.
  EXPECT_EQ(header->GetHeaderState(), zu::hsMaximizeHot);
  header->Perform(vcl::CM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(header->GetHeaderState(), zu::hsMaximizeNormal);
}

TEST_F(PanelPartsTest, APanelThatMayNotChangeKeepsItsHeaderHot) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 100);
  panel->SetAllowChangeState(false);
  zu::TZuPanelHeader* header = panel->GetHeader();
  header->Perform(vcl::CM_MOUSEENTER, 0, 0);
  header->Perform(win::WM_LBUTTONDOWN, 0, 0x00050005);
  EXPECT_EQ(header->GetHeaderState(), zu::hsMinimizeHot);
  header->Perform(win::WM_LBUTTONUP, 0, 0x00050005);
  EXPECT_EQ(header->GetHeaderState(), zu::hsMinimizeHot);
  EXPECT_EQ(panel->GetState(), zu::psMaximized);
}

TEST_F(PanelPartsTest, AWideBorderLiesInsideTheBody) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 50);
  panel->SetWidth(100);
  zu::TZuPanelBody* body = panel->GetBody();
  body->SetBorderWidth(2);
  body->SetBorderColor(vcl::clRed);
  body->SetBodyColor(vcl::clYellow);
  body->InitBodyImage();
  vcl::TCanvas* bitmap = body->GetBodyBitmap()->GetCanvas();
  // Rectangle (1, 0)-(100, 50) with a 2-pixel pen centred on it.
  for (auto [x, y] : {std::pair{0, 30}, {1, 30}, {98, 30}, {99, 30}, {50, 0}, {50, 48}, {50, 49}})
    EXPECT_EQ(bitmap->GetPixel(x, y), vcl::clRed) << x << "," << y;
  // The outline runs through columns 1 and 99 and rows 0 and 49, and the pen adds the column or
  // row before it. At the top that row would be -1, outside the bitmap, so row 1 is already
  // yellow.
  for (auto [x, y] : {std::pair{2, 30}, {97, 30}, {50, 1}, {50, 47}})
    EXPECT_EQ(bitmap->GetPixel(x, y), vcl::clYellow) << x << "," << y;
  EXPECT_EQ(panel->GetColor(), vcl::clYellow);
}

TEST_F(PanelPartsTest, AFadingBodyBlendsOnlyTheGroupBackgroundThatExistsRowForRow) {
  zu::TZuGroup* group = PlaceGroup(100);
  // Automatic alignment would move the panel away from the -40 given below, and AutoHeight would
  // change its 160 rows.
  group->SetAutoAlignPanels(false);
  auto* style = new zu::TZuGroupBaseStyle(Host);
  style->GetGroup()->GetGradient()->SetTopColor(vcl::clBlack);
  style->GetGroup()->GetGradient()->SetBottomColor(vcl::clWhite);
  style->GetBody()->SetBodyColor(vcl::clBlack);
  style->GetBody()->SetBorderWidth(0);
  group->SetCustomStyle(style);
  auto* panel = PlacePanel<zu::TZuGroupPanel>(group, 160);
  panel->SetAutoHeight(false);
  panel->SetBounds(10, -40, 150, 160);
  zu::TZuPanelBody* body = panel->GetBody();
  body->StartAnimate();
  body->MoveAnimate(1.0f);
  std::unique_ptr<vcl::TBitmap> shot(PaintOf(body));
  vcl::TCanvas* canvas = shot->GetCanvas();
  vcl::TCanvas* background = group->GetBackgroundBitmap()->GetCanvas();
  const auto blended = [&](vcl::Integer groupRow) {
    const vcl::Integer grey = vcl::Integer(background->GetPixel(5, groupRow) & 0xFF);
    // The background counts 155 parts of 255; adding 127 before dividing rounds to the nearest.
    // For white, (255 * 155 + 127) / 255 = 155.
    const vcl::Integer mixed = (grey * 155 + 127) / 255;
    return vcl::TColor(mixed * 0x010101);
  };
  // Body rows 25 to 39 lie above the group, rows from 140 below it: they stay unblended.
  EXPECT_EQ(canvas->GetPixel(20, 30), vcl::clBlack);
  EXPECT_EQ(canvas->GetPixel(20, 150), vcl::clBlack);
  for (vcl::Integer row : {40, 70, 139})
    EXPECT_EQ(canvas->GetPixel(20, row), blended(row - 40)) << row;
}

TEST_F(PanelPartsTest, TheWindowRegionRoundsThePanelsTopCornersOrIsRemoved) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 100);
  panel->SetWidth(160);
  panel->HandleNeeded();
  // GetWindowRgn copies into a region that must already exist, and answers ERROR while the window
  // has none. The copy belongs to the test, which deletes it at the end.
  const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(win::GetWindowRgn(panel->GetHandle(), region), win::ERROR);
  panel->GetHeader()->SetEdgeWidth(3);
  ASSERT_NE(win::GetWindowRgn(panel->GetHandle(), region), win::ERROR);
  EXPECT_FALSE(win::PtInRegion(region, 0, 0));
  EXPECT_FALSE(win::PtInRegion(region, 159, 0));
  EXPECT_TRUE(win::PtInRegion(region, 1, 0));
  EXPECT_TRUE(win::PtInRegion(region, 0, 99));
  EXPECT_TRUE(win::PtInRegion(region, 159, 99));
  panel->GetHeader()->SetEdgeWidth(0);
  EXPECT_EQ(win::GetWindowRgn(panel->GetHandle(), region), win::ERROR);
  win::DeleteObject(region);
}

// A parent whose painting fails with an error the window procedure lets through.
class FailingParent : public vcl::TWinControl {
 public:
  using vcl::TWinControl::TWinControl;
  void WMPaint(vcl::TMessage&) override { throw std::runtime_error("paint failed"); }
};

TEST_F(PanelPartsTest, ThePaintedParentsStyleAndTheOriginComeBackWhenItsPaintingFails) {
  auto* outer = new FailingParent(Host);
  outer->SetParent(Host);
  outer->SetBounds(0, 0, 300, 300);
  outer->HandleNeeded();
  const win::LONG style =
      win::GetWindowLongA(outer->GetHandle(), win::GWL_STYLE) | win::LONG(win::WS_CLIPCHILDREN);
  // The flag is set beforehand so that a style left altered by the exception shows up in the
  // comparison below.
  win::SetWindowLongA(outer->GetHandle(), win::GWL_STYLE, style);
  auto* panel = new zu::TZuPanel(Host);
  panel->SetParent(outer);
  panel->SetBounds(20, 30, 160, 100);
  vcl::TPNGObject* png = vcl::TPNGObject::CreateBlank(vcl::COLOR_RGB, 8, 3, 3);
  panel->GetHeader()->GetHeaderImage()->GetImage()->SetGraphic(png);
  // SetGraphic copied the picture, so this one can go.
  png->Free();
  panel->GetHeader()->GetHeaderImage()->SetTransparent(true);
  vcl::TBitmap target;
  target.SetSize(160, 25);
  const win::HDC dc = target.GetCanvas()->GetHandle();
  EXPECT_THROW(panel->GetHeader()->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(dc), 0),
               std::runtime_error);
  EXPECT_EQ(win::GetWindowLongA(outer->GetHandle(), win::GWL_STYLE), style);
  // Starts at -1 so that a failed query cannot pass for an origin of 0, 0; the panel lies at 20,
  // 30, so a leftover shift would show.
  win::POINT origin{-1, -1};
  win::GetWindowOrgEx(dc, &origin);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
}

TEST_F(PanelPartsTest, ItemImagesFollowTheirListAndALinkIsRegisteredWithOneListOnly) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 100);
  // No owner: both lists have to outlive the panel that is freed below.
  auto* first = ButtonImages(nullptr, 16);
  auto* second = ButtonImages(nullptr, 16);
  panel->SetItemImages(first);
  panel->SetItemImages(second);
  panel->SetItemImages(nullptr);
  panel->SetItemImages(first);
  panel->Free();
  // Neither list may still call the freed panel's link.
  vcl::TBitmap more;
  more.SetSize(16, 16);
  // Adding an image makes the list notify its links, so a link left behind by the panel would be
  // called here.
  first->AddMasked(&more, vcl::clNone);
  second->AddMasked(&more, vcl::clNone);
  zu::TZuPanel* other = PlacePanel(nullptr, 100);
  other->SetItemImages(first);
  first->Free();
  // In the other order, with the list going first, the panel drops its reference.
  EXPECT_EQ(other->GetItemImages(), nullptr);
  second->Free();
}

}  // namespace
}  // namespace zutest
