/*
 * Checks the theme services at three levels: the on/off switch, the translation of element names
 * into part and state numbers, and the pixels that drawing leaves behind. The drawing test paints
 * two check box states into memory bitmaps and compares them pixel by pixel.
 */
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/vcl/forms/Themes.h"
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

TEST(ThemesTest, ThemesAreOffUntilSwitchedOn) {
  TThemeServices& themes = ThemeServices();
  EXPECT_FALSE(themes.GetThemesEnabled());
  themes.SetThemesEnabled(true);
  // Asked through a fresh ThemeServices call, which shows that the switch is shared and not tied
  // to one reference. It is turned off again because it outlives the test.
  EXPECT_TRUE(ThemeServices().GetThemesEnabled());
  themes.SetThemesEnabled(false);
}

TEST(ThemesTest, ElementDetailsCarryTheSystemsPartAndStateNumbers) {
  struct Case {
    TThemedElementDetails details;
    Integer part;
    Integer state;
  };
  const TThemeServices& t = ThemeServices();
  // Check box states run in blocks of four per check value, normal first and disabled last:
  // unchecked 1 to 4, checked 5 to 8, mixed 9 to 12.
  const Case cases[] = {
      {t.GetElementDetails(tbCheckBoxUncheckedNormal), 3, 1},
      {t.GetElementDetails(tbCheckBoxUncheckedDisabled), 3, 4},
      {t.GetElementDetails(tbCheckBoxCheckedNormal), 3, 5},
      {t.GetElementDetails(tbCheckBoxCheckedDisabled), 3, 8},
      {t.GetElementDetails(tbCheckBoxMixedNormal), 3, 9},
      {t.GetElementDetails(tbCheckBoxMixedDisabled), 3, 12},
      {t.GetElementDetails(tbPushButtonPressed), 1, 3},
      {t.GetElementDetails(thHeaderItemHot), 1, 2},
      {t.GetElementDetails(ttTabItemSelected), 1, 3},
      {t.GetElementDetails(tebNormalGroupExpandHot), 7, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.details.Part, c.part);
    EXPECT_EQ(c.details.State, c.state);
  }
}

TEST(ThemesTest, ACheckedBoxDiffersFromAnUncheckedOneOnlyInsideTheBox) {
  auto render = [](TThemedButton detail) {
    const win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::BITMAPINFO info;
    info.bmiHeader.biWidth = 20;
    // A negative height makes the bitmap top-down, so pixel (x, y) is simply element y * 20 + x.
    info.bmiHeader.biHeight = -20;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const win::HBITMAP bitmap =
        win::CreateDIBSection(dc, &info, win::DIB_RGB_COLORS, &bits, nullptr, 0);
    const win::HGDIOBJ old = win::SelectObject(dc, bitmap);
    ThemeServices().DrawElement(dc, ThemeServices().GetElementDetails(detail),
                                win::RECT{0, 0, 20, 20});
    // The pixels live in the bitmap's own memory, so the 400 values (20 x 20) are copied out
    // before it is deleted.
    std::vector<std::uint32_t> pixels(static_cast<std::uint32_t*>(bits),
                                      static_cast<std::uint32_t*>(bits) + 400);
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back first.
    win::SelectObject(dc, old);
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
    return pixels;
  };
  const auto unchecked = render(tbCheckBoxUncheckedNormal);
  const auto checked = render(tbCheckBoxCheckedNormal);
  int differing = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (unchecked[std::size_t(y * 20 + x)] == checked[std::size_t(y * 20 + x)]) continue;
      ++differing;
      // Differences may lie in columns and rows 4 to 15 only; the border of the box and the area
      // around it must match.
      EXPECT_TRUE(x > 3 && x < 16 && y > 3 && y < 16) << x << "," << y;
    }
  }
  // Without this, two identical pictures would pass the loop above.
  EXPECT_GT(differing, 10);
}

}  // namespace
}  // namespace vcltest
