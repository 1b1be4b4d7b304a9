/*
 * Tests the font, brush and pen objects apart from any canvas: their defaults, the conversions
 * between their properties, when they report a change, and when a system handle is kept or remade.
 * A handle depends only on what the system object describes, so changing a font's colour or a
 * pen's mode keeps it, while a new style or width gives another. One test also fixes which font
 * properties are published and which would be written out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/classes/TypInfo.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/vcl/graphics/Brush.h"
#include "platform/vcl/graphics/Font.h"
#include "platform/vcl/graphics/Pen.h"

namespace vcl {
namespace {

TEST(FontTest, DefaultsAreTheFrameworks) {
  TFont font;
  EXPECT_EQ(font.GetName(), "MS Sans Serif");
  EXPECT_EQ(font.GetSize(), 8);
  // Eight points at 96 pixels per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11. The minus
  // sign marks a character height rather than a cell height.
  EXPECT_EQ(font.GetHeight(), -11);
  EXPECT_EQ(font.GetColor(), clWindowText);
  EXPECT_EQ(font.GetCharset(), win::DEFAULT_CHARSET);
  EXPECT_TRUE(font.GetStyle().Empty());
}

TEST(FontTest, SizeAndHeightConvertAt96PixelsPerInch) {
  struct Case {
    Integer size;
    Integer height;
  };
  // The pairs need rounding both ways: 10 points give 13.33 and so 13, and 13 pixels give 9.75 and
  // so 10, where cutting off would yield 9.
  for (const Case c : {Case{8, -11}, Case{9, -12}, Case{10, -13}, Case{12, -16}, Case{14, -19}}) {
    TFont font;
    font.SetSize(c.size);
    EXPECT_EQ(font.GetHeight(), c.height) << c.size;
    font.SetHeight(c.height);
    EXPECT_EQ(font.GetSize(), c.size) << c.height;
  }
}

TEST(FontTest, AssignAlwaysReportsAChangeAndCopiesTheColour) {
  TFont source;
  source.SetColor(clRed);
  source.SetStyle({fsBold});
  TFont font;
  int changes = 0;
  font.SetOnChange([&](TObject*) { ++changes; });
  font.Assign(&source);
  // The second Assign copies identical values and must still report, unlike the property setter
  // further down.
  font.Assign(&source);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(font.GetColor(), clRed);
  EXPECT_TRUE(font.GetStyle().Contains(fsBold));
  font.SetColor(clRed);
  EXPECT_EQ(changes, 2);  // an unchanged value reports nothing
}

TEST(FontTest, HandleIsCachedAndRemadeForANewDescription) {
  TFont font;
  win::HFONT first = font.GetHandle();
  EXPECT_EQ(font.GetHandle(), first);
  font.SetColor(clBlue);  // not part of the system font
  EXPECT_EQ(font.GetHandle(), first);
  font.SetStyle({fsItalic});
  win::HFONT second = font.GetHandle();
  EXPECT_NE(second, first);
  win::LOGFONTA description;
  // Asking the system for the description proves that the style reached the real font and that
  // height and face name kept their defaults.
  ASSERT_EQ(win::GetObjectA(second, sizeof(description), &description), int(sizeof(description)));
  EXPECT_EQ(description.lfItalic, 1);
  EXPECT_EQ(description.lfHeight, -11);
  EXPECT_STREQ(description.lfFaceName, "MS Sans Serif");
}

TEST(FontTest, PublishedInTheFrameworksOrder) {
  std::vector<String> names;
  for (const TPropInfo* prop : GetPropList(TFont::StaticClass())) names.push_back(prop->Name);
  // Comparing the whole list makes a changed order fail as well as a missing or added property.
  EXPECT_EQ(names, (std::vector<String>{"Charset", "Color", "Height", "Name", "Orientation",
                                        "Pitch", "Size", "Style", "Quality"}));
  TFont font;
  // A property is written when it is both stored and different from its default.
  auto written = [&](const char* name) {
    const TPropInfo& prop = FindPropInfo(&font, name);
    return IsStoredProp(&font, prop) && !IsDefaultPropValue(&font, prop);
  };
  EXPECT_TRUE(written("Charset"));
  EXPECT_TRUE(written("Color"));
  EXPECT_TRUE(written("Height"));
  EXPECT_TRUE(written("Style"));
  // Size is just another view of Height, which is already written, so writing both would be
  // redundant.
  EXPECT_FALSE(written("Size"));
  EXPECT_FALSE(written("Pitch"));
  String charset;
  ASSERT_TRUE(IntToIdent("TFontCharset", font.GetCharset(), charset));
  EXPECT_EQ(charset, "DEFAULT_CHARSET");
}

TEST(BrushTest, ColourOnAClearBrushMakesItSolid) {
  TBrush brush;
  int changes = 0;
  brush.SetOnChange([&](TObject*) { ++changes; });
  brush.SetStyle(bsClear);
  brush.SetColor(clWhite);  // the same colour, still a change of style
  EXPECT_EQ(brush.GetStyle(), bsSolid);
  // One change comes from the style and one from the colour call, which turned the brush solid
  // although the colour stayed the same.
  EXPECT_EQ(changes, 2);
  brush.SetStyle(bsCross);
  brush.SetColor(clRed);
  EXPECT_EQ(brush.GetStyle(), bsCross);  // only a clear brush turns solid
}

TEST(PenTest, ModeSelectsTheRasterOperation) {
  // These are GDI's raster operation codes: R2_COPYPEN is 13, R2_XORPEN 7 and R2_NOT 6.
  EXPECT_EQ(PenModeToRop2(pmCopy), 13);
  EXPECT_EQ(PenModeToRop2(pmXor), 7);
  EXPECT_EQ(PenModeToRop2(pmNot), 6);
  TPen pen;
  win::HPEN handle = pen.GetHandle();
  pen.SetMode(pmXor);
  EXPECT_EQ(pen.GetHandle(), handle);  // the mode is not part of the pen
  // The width is part of the system pen, so this change needs a new handle.
  pen.SetWidth(3);
  EXPECT_NE(pen.GetHandle(), handle);
}

}  // namespace
}  // namespace vcl
