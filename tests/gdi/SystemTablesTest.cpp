/*
 * Pins MulDiv's rounding and failure value, and the default system colours and metrics together
 * with the calls that change and reset them. Colours, their listener and metrics are state shared
 * by the whole program, so the colour tests clean up in a fixture and the metrics test resets its
 * own change.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Brush.h"
#include "platform/gdi/MulDiv.h"
#include "platform/gdi/SystemColors.h"
#include "platform/gdi/SystemMetrics.h"

namespace win {
namespace {

// 1 * -3 / 2 is -1.5 and gives -2; 8 * 96 / 72 is 10.67 and gives 11. A zero divisor and a
// quotient that does not fit both give -1.
TEST(MulDivTest, RoundsHalvesAwayFromZeroAndFlagsFailures) {
  struct Case {
    INT a, b, c, expected;
  };
  const Case cases[] = {
      {1, -3, 2, -2},
      {1, 3, 2, 2},
      {-1, 3, 2, -2},
      {-1, -3, 2, 2},
      {5, 1, 3, 2},
      {4, 1, 3, 1},
      {8, 96, 72, 11},
      {7, 7, 0, -1},
      {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},
      {0x7FFFFFFF, 2, 1, -1},
      {INT(0x80000000), 1, 1, INT(0x80000000)},
      {INT(0x80000000), 1, -1, -1},
      {INT(0x80000000), INT(0x80000000), INT(0x80000000), INT(0x80000000)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
  }
}

class SystemColorsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The listener goes first because ResetSysColors notifies it, and the one set by a test
    // captures a local that no longer exists here.
    gdi::SetSysColorChangeListener(nullptr);
    gdi::ResetSysColors();
  }
};

TEST_F(SystemColorsTest, ClassicSchemeAndRange) {
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  // Out of range gives 0, which is also the value of black; only the null brush tells the two
  // apart.
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColor(31), 0u);
  EXPECT_EQ(GetSysColorBrush(31), nullptr);
}

TEST_F(SystemColorsTest, SetSysColorsUpdatesBrushAndNotifiesOnce) {
  int notified = 0;
  gdi::SetSysColorChangeListener([&] { ++notified; });
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  // Index 99 is outside the table: it is skipped, the call still succeeds, and the listener hears
  // once per call rather than once per colour.
  const INT indexes[] = {COLOR_BTNFACE, 99};
  const COLORREF colours[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
  EXPECT_TRUE(SetSysColors(2, indexes, colours));
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(1, 2, 3));
  // The handle stays the same while the brush behind it takes the new colour, so callers may keep
  // it.
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
  EXPECT_EQ(gdi::FindBrush(face)->info.lbColor, RGB(1, 2, 3));
  gdi::ResetSysColors();
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
}

TEST(SystemMetricsTest, ClassicValuesAreSettable) {
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
  EXPECT_EQ(GetSystemMetrics(SM_CXHSCROLL), 17);
  EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 17);
  EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CXCURSOR), 32);
  EXPECT_EQ(GetSystemMetrics(-5), 0);
  gdi::SetSystemMetric(SM_CXVSCROLL, 20);
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 20);
  gdi::ResetSystemMetrics();
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
}

}  // namespace
}  // namespace win
