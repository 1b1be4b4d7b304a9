/*
 * Checks how a panel draws its frame, places aligned children inside it and centres its caption.
 * Both frame tests use one 50 x 30 panel, whose outer bevel, border and inner bevel take 1, 2 and
 * 1 pixels. The same widths decide the pixel colours and the space left for a child.
 */
#include "platform/vcl/extctrls/Panel.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

class PanelTest : public StdControlsTest {
 protected:
  // Raised outer bevel, a border of 2 in the panel's colour, lowered inner bevel.
  TPanel* FramedPanel() {
    auto* panel = Place<TPanel>(10, 10, 50, 30);
    panel->SetColor(clYellow);
    panel->SetBevelInner(bvLowered);
    panel->SetBorderWidth(2);
    return panel;
  }
};

TEST_F(PanelTest, BevelsAndBorderPixels) {
  TPanel* panel = FramedPanel();
  struct Case {
    Integer x, y;
    TColor colour;
  };
  // From the left, column 0 is the outer bevel, 1 and 2 the border, 3 the inner bevel and 4 the
  // inside. The shared corners at top right and bottom left take the colour of the right and
  // bottom edges.
  const Case cases[] = {
      {0, 0, clBtnHighlight},  {0, 28, clBtnHighlight}, {48, 0, clBtnHighlight},
      {49, 0, clBtnShadow},    {49, 29, clBtnShadow},   {0, 29, clBtnShadow},
      {1, 1, clYellow},        {2, 2, clYellow},        {47, 27, clYellow},
      {3, 3, clBtnShadow},     {3, 25, clBtnShadow},    {46, 3, clBtnHighlight},
      {46, 26, clBtnHighlight}, {4, 26, clBtnHighlight}, {4, 4, clYellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(PixelAt(panel, c.x, c.y), ColorToRGB(c.colour));
  }
}

TEST_F(PanelTest, ChildrenAlignInsideTheBevelsAndBorder) {
  TPanel* panel = FramedPanel();
  auto* child = Place<TPanel>(0, 0, 5, 5, panel);
  child->SetAlign(alClient);
  // The inset is 1 + 2 + 1 = 4. Without the inner bevel it is 3, and with an outer bevel of width
  // 3 it is 3 + 2 = 5.
  EXPECT_EQ(child->GetBoundsRect(), Rect(4, 4, 46, 26));
  panel->SetBevelInner(bvNone);
  EXPECT_EQ(child->GetBoundsRect(), Rect(3, 3, 47, 27));
  panel->SetBevelWidth(3);
  EXPECT_EQ(child->GetBoundsRect(), Rect(5, 5, 45, 25));
}

TEST_F(PanelTest, CaptionIsCentred) {
  auto* panel = Place<TPanel>(10, 10, 120, 40);
  panel->SetBevelOuter(bvNone);
  panel->SetCaption("Centre");
  // The reversed start values keep left above right if no text was drawn, which the assertion
  // below catches.
  Integer left = 1000, right = -1, top = 1000, bottom = -1;
  for (auto [x, y] : PixelsOf(panel, clWindowText, panel->GetClientRect())) {
    left = std::min(left, x);
    right = std::max(right, x + 1);
    top = std::min(top, y);
    bottom = std::max(bottom, y + 1);
  }
  ASSERT_LT(left, right);
  EXPECT_LE(std::abs(left - (120 - right)), 2);
  EXPECT_LE(std::abs(top - (40 - bottom)), 4);
}

}  // namespace
}  // namespace stdtest
