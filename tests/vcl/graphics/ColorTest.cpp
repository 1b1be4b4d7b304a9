/*
 * Checks how colours turn into text and back, and how system colours become real ones. Named
 * colours must survive both directions, other values are written as hexadecimal numbers, and text
 * that is neither raises. The last test reaches the same names through the identifier lookup
 * registered for the TColor type.
 */
#include <gtest/gtest.h>

#include "platform/classes/TypInfo.h"
#include "platform/gdi/SystemColors.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/graphics/Color.h"

namespace vcl {
namespace {

TEST(ColorTest, NamesConvertBothWays) {
  struct Case {
    TColor color;
    const char* name;
  };
  const Case cases[] = {{clBlack, "clBlack"},           {clRed, "clRed"},
                        {clMoneyGreen, "clMoneyGreen"}, {clMedGray, "clMedGray"},
                        {clBtnFace, "clBtnFace"},       {clMenuBar, "clMenuBar"},
                        {clScrollBar, "clScrollBar"},   {clNone, "clNone"},
                        {clDefault, "clDefault"},       {clSilver, "clSilver"}};
  for (const Case& c : cases) {
    String name;
    ASSERT_TRUE(ColorToIdent(c.color, name)) << c.name;
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(ColorToString(c.color), c.name);
    EXPECT_EQ(StringToColor(c.name), c.color) << c.name;
  }
  // A system colour has 0xFF in its top byte and the index into the system table in its low byte,
  // here 15.
  EXPECT_EQ(clBtnFace, TColor(0xFF00000F));
  EXPECT_EQ(clNone, 0x1FFFFFFF);
  // Names are matched without regard to case.
  EXPECT_EQ(StringToColor("CLWINDOW"), clWindow);
}

TEST(ColorTest, NumbersAndJunk) {
  // Red is the lowest byte, so $0000FF and decimal 255 are the same pure red.
  EXPECT_EQ(StringToColor("$0000FF"), clRed);
  EXPECT_EQ(StringToColor("255"), clRed);
  EXPECT_EQ(StringToColor("$FF000005"), clWindow);
  EXPECT_EQ(ColorToString(0x123456), "$00123456");
  EXPECT_EQ(ColorToString(TColor(0xFF000019)), "$FF000019");  // index 25 has no name
  // Covers empty text, an unknown name, a name without its prefix, digits with a trailing letter,
  // and a hex sign without digits.
  for (const char* junk : {"", "clBogus", "red", "12x", "$"}) {
    EXPECT_THROW(StringToColor(junk), EConvertError) << junk;
  }
  TColor color = 0;
  EXPECT_FALSE(IdentToColor("clLtGray", color));  // an alias, not a name of the table
}

TEST(ColorTest, SystemColoursResolveThroughTheTable) {
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  // clNone has high bits set too, but it is not a system colour and passes through unchanged.
  EXPECT_EQ(ColorToRGB(clNone), clNone);
  EXPECT_EQ(ColorToRGB(clBtnFace), TColor(win::GetSysColor(win::COLOR_BTNFACE)));
  const win::INT index = win::COLOR_BTNFACE;
  const win::COLORREF changed = win::RGB(1, 2, 3);
  // The table is shared by the whole process, so it is reset after the check to keep the changed
  // colour out of later tests.
  win::SetSysColors(1, &index, &changed);
  EXPECT_EQ(ColorToRGB(clBtnFace), TColor(changed));
  win::gdi::ResetSysColors();
}

TEST(ColorTest, FormFilesUseTheNames) {
  String ident;
  ASSERT_TRUE(IntToIdent("TColor", clInfoBk, ident));
  EXPECT_EQ(ident, "clInfoBk");
  Int64 value = 0;
  ASSERT_TRUE(IdentToInt("TColor", "clHighlight", value));
  EXPECT_EQ(TColor(value), clHighlight);
  // A value without a name reports false, which leaves the caller to write it as a number.
  EXPECT_FALSE(IntToIdent("TColor", 0x123456, ident));
}

}  // namespace
}  // namespace vcl
