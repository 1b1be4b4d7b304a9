// Measuring follows the font selected into a DC through selection, saved states and deletion,
// and fonts made for the same or for different descriptions measure as their descriptions say.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TextTestCanvas.h"
#include "platform/gdi/StockObjects.h"

namespace win::testing {
namespace {

HFONT MakeFont(const char* face, LONG height, LONG weight = FW_NORMAL, BYTE pitchAndFamily = 0) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfPitchAndFamily = pitchAndFamily;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

std::string Face(HDC dc) {
  char face[LF_FACESIZE];
  GetTextFaceA(dc, LF_FACESIZE, face);
  return face;
}

TEST(TextFontSelection, MeasuringFollowsSelectRestoreAndDelete) {
  TextCanvas canvas(8, 8);
  HFONT narrow = MakeFont("Tahoma", -11);
  HFONT wide = MakeFont("Tahoma", -22);
  HGDIOBJ original = SelectObject(canvas.dc, narrow);
  const LONG narrowWidth = canvas.Extent("Wide").cx;
  SelectObject(canvas.dc, wide);
  const LONG wideWidth = canvas.Extent("Wide").cx;
  EXPECT_GT(wideWidth, narrowWidth);

  SaveDC(canvas.dc);
  SelectObject(canvas.dc, narrow);
  EXPECT_EQ(canvas.Extent("Wide").cx, narrowWidth);
  EXPECT_TRUE(DeleteObject(wide));  // deferred: the saved state holds it
  RestoreDC(canvas.dc, -1);
  EXPECT_EQ(canvas.Extent("Wide").cx, wideWidth);

  SelectObject(canvas.dc, narrow);
  EXPECT_EQ(GetObjectType(wide), 0u);
  EXPECT_EQ(SelectObject(canvas.dc, wide), nullptr) << "a dead handle cannot be selected";
  EXPECT_EQ(canvas.Extent("Wide").cx, narrowWidth);

  // The DC keeps measuring the stock font it started with once the others are gone.
  TEXTMETRICA tm;
  SelectObject(canvas.dc, original);
  EXPECT_TRUE(DeleteObject(narrow));
  EXPECT_EQ(GetObjectType(narrow), 0u);
  ASSERT_TRUE(GetTextMetricsA(canvas.dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
}

TEST(TextFontSelection, FontsOfOneDescriptionMeasureAlikeAndDieAlone) {
  TextCanvas canvas(8, 8);
  HFONT first = MakeFont("Verdana", -13, FW_BOLD);
  HGDIOBJ original = SelectObject(canvas.dc, first);
  const SIZE expected = canvas.Extent("Shared");
  SelectObject(canvas.dc, original);
  EXPECT_TRUE(DeleteObject(first));

  HFONT second = MakeFont("Verdana", -13, FW_BOLD);
  EXPECT_NE(second, first);
  EXPECT_EQ(GetObjectType(first), 0u);
  SelectObject(canvas.dc, second);
  const SIZE measured = canvas.Extent("Shared");
  EXPECT_EQ(measured.cx, expected.cx);
  EXPECT_EQ(measured.cy, expected.cy);
  SelectObject(canvas.dc, original);
  DeleteObject(second);
}

TEST(TextFontSelection, EachPartOfTheDescriptionChoosesItsOwnFont) {
  TextCanvas canvas(8, 8);
  struct Case {
    const char* face;
    LONG height;
    LONG weight;
    BYTE pitchAndFamily;
    const char* family;
  };
  // Alike but for one field each, made one after the other so that none may take another's font.
  const Case cases[] = {
      {"Tahoma", -11, FW_NORMAL, 0, "DejaVu Sans"},
      {"Courier New", -11, FW_NORMAL, 0, "DejaVu Sans Mono"},
      {"", -11, FW_NORMAL, FIXED_PITCH, "DejaVu Sans Mono"},
      {"", -11, FW_NORMAL, FF_ROMAN, "DejaVu Serif"},
      {"Tahoma", -11, FW_BOLD, 0, "DejaVu Sans"},
      {"Tahoma", -16, FW_NORMAL, 0, "DejaVu Sans"},
  };
  LONG widths[std::size(cases)];
  HGDIOBJ original = nullptr;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    HFONT font = MakeFont(c.face, c.height, c.weight, c.pitchAndFamily);
    HGDIOBJ previous = SelectObject(canvas.dc, font);
    if (!original) original = previous;
    EXPECT_EQ(Face(canvas.dc), c.family) << i;
    widths[i] = canvas.Extent("Wide narrow").cx;
    SelectObject(canvas.dc, original);
    DeleteObject(font);
  }
  EXPECT_NE(widths[1], widths[0]);
  EXPECT_GT(widths[4], widths[0]) << "bold";
  EXPECT_GT(widths[5], widths[0]) << "taller";
}

}  // namespace
}  // namespace win::testing
