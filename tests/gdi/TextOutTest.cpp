// Text output and measuring on a memory DC.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TextTestCanvas.h"
#include "platform/gdi/StockObjects.h"

namespace win::testing {
namespace {

int Width(const RECT& r) { return r.right - r.left; }

TEST(TextMeasure, DefaultFontMetricsAndFace) {
  TextCanvas canvas(8, 8);
  canvas.UseFont("MS Sans Serif", -11);
  TEXTMETRICA tm;
  ASSERT_TRUE(GetTextMetricsA(canvas.dc, &tm));
  // A negative font height asks for the character height without the internal leading: 13 - 2 =
  // 11. Ascent and descent split the same 13 rows as 10 + 3, and later tests place the baseline by
  // that 10.
  EXPECT_EQ(tm.tmHeight, 13);
  EXPECT_EQ(tm.tmAscent, 10);
  EXPECT_EQ(tm.tmDescent, 3);
  EXPECT_EQ(tm.tmInternalLeading, 2);
  EXPECT_EQ(tm.tmExternalLeading, 0);
  EXPECT_EQ(tm.tmWeight, FW_NORMAL);
  EXPECT_EQ(tm.tmItalic, 0);
  EXPECT_GT(tm.tmAveCharWidth, 0);
  EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_SWISS);
  EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);  // set means variable pitch
  char face[LF_FACESIZE];
  // The count includes the terminating null: 11 characters of the face name and 1 more.
  EXPECT_EQ(GetTextFaceA(canvas.dc, LF_FACESIZE, face), 12);
  EXPECT_STREQ(face, "DejaVu Sans");
  EXPECT_EQ(GetTextFaceA(canvas.dc, 0, nullptr), 12);
  // Room for 4 takes three characters and the terminator, and the answer is then what was copied,
  // not what the full name needs.
  EXPECT_EQ(GetTextFaceA(canvas.dc, 4, face), 4);
  EXPECT_STREQ(face, "Dej");

  LOGFONTA lf;
  lf.lfHeight = -11;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  lf.lfUnderline = 1;
  std::strcpy(lf.lfFaceName, "Courier New");
  HFONT font = CreateFontIndirectA(&lf);
  // This font is selected past UseFont, so the canvas does not know it and the test has to delete
  // it itself.
  SelectObject(canvas.dc, font);
  ASSERT_TRUE(GetTextMetricsA(canvas.dc, &tm));
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_EQ(tm.tmItalic, 1);
  EXPECT_EQ(tm.tmUnderlined, 1);
  EXPECT_FALSE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);
  EXPECT_EQ(tm.tmAveCharWidth, tm.tmMaxCharWidth);
  GetTextFaceA(canvas.dc, LF_FACESIZE, face);
  EXPECT_STREQ(face, "DejaVu Sans Mono");
  // Selecting another font first takes the bold one out of the DC, since a GDI object must not be
  // deleted while it is selected.
  canvas.UseFont("Arial", -11);
  DeleteObject(font);
}

TEST(TextMeasure, ExtentsAddUpAndCountCharacterExtra) {
  TextCanvas canvas(8, 8);
  canvas.UseFont("Tahoma", -11);
  const SIZE all = canvas.Extent("Wide & narrow");
  // The widths add up because an extent is a sum of advances; kerning across the cut would break
  // this.
  EXPECT_EQ(all.cx, canvas.Extent("Wide &").cx + canvas.Extent(" narrow").cx);
  EXPECT_EQ(all.cy, 13);
  EXPECT_EQ(canvas.Extent("").cx, 0);
  EXPECT_EQ(canvas.Extent("").cy, 13);

  INT dx[4];
  INT fit = -1;
  SIZE size;
  const int wWidth = canvas.Extent("W").cx;
  // The limit is one pixel more than two letters need, so the third does not fit. It affects the
  // fit count alone: dx and size still cover all four letters.
  ASSERT_TRUE(GetTextExtentExPointA(canvas.dc, "WWWW", 4, 2 * wWidth + 1, &fit, dx, &size));
  EXPECT_EQ(fit, 2);
  EXPECT_EQ(dx[0], wWidth);
  EXPECT_EQ(dx[3], 4 * wWidth);
  EXPECT_EQ(size.cx, 4 * wWidth);

  EXPECT_EQ(SetTextCharacterExtra(canvas.dc, 2), 0);
  EXPECT_EQ(GetTextCharacterExtra(canvas.dc), 2);
  // The extra is added after every character, the last one too: 4 * 2 = 8.
  EXPECT_EQ(canvas.Extent("WWWW").cx, 4 * wWidth + 8);
}

TEST(TextMeasure, FailsOnBadArguments) {
  SIZE size;
  EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "a", 1, &size));
  TextCanvas canvas(8, 8);
  EXPECT_FALSE(GetTextExtentPoint32A(canvas.dc, "a", -1, &size));
  EXPECT_FALSE(GetTextExtentPoint32A(canvas.dc, nullptr, 3, &size));
  EXPECT_FALSE(TextOutA(canvas.dc, 0, 0, "a", -1));
  // Zero could not signal failure here, because it is the valid alignment TA_LEFT | TA_TOP.
  EXPECT_EQ(SetTextAlign(nullptr, TA_RIGHT), GDI_ERROR);
  TEXTMETRICA tm;
  EXPECT_FALSE(GetTextMetricsA(nullptr, &tm));
}

TEST(TextFonts, StockFontsAndGetObject) {
  TextCanvas canvas(8, 8);
  HGDIOBJ gui = GetStockObject(DEFAULT_GUI_FONT);
  ASSERT_NE(gui, nullptr);
  EXPECT_EQ(GetObjectType(gui), DWORD(OBJ_FONT));
  LOGFONTA lf;
  ASSERT_EQ(GetObjectA(gui, sizeof lf, &lf), int(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -11);
  DeleteObject(gui);
  EXPECT_EQ(GetObjectType(gui), DWORD(OBJ_FONT)) << "stock fonts survive DeleteObject";
  for (int index : {SYSTEM_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT, OEM_FIXED_FONT}) {
    EXPECT_EQ(GetObjectType(GetStockObject(index)), DWORD(OBJ_FONT)) << index;
  }
  // A new DC draws with the system font until another is selected.
  TEXTMETRICA tm;
  GetTextMetricsA(canvas.dc, &tm);
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
}

TEST(TextOut, AliasedTextUsesOnlyTextColourInsideItsCell) {
  TextCanvas canvas(80, 30);
  canvas.UseFont("MS Sans Serif", -11);
  const SIZE extent = canvas.Extent("Hello");
  ASSERT_TRUE(TextOutA(canvas.dc, 10, 5, "Hello", 5));
  EXPECT_TRUE(canvas.Only(kWhite, kInk));
  const RECT ink = canvas.Ink();
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 10 + extent.cx);
  EXPECT_GE(ink.top, 5);
  EXPECT_LE(ink.bottom, 5 + extent.cy);
  // The capital H stands on the baseline at row 5 + ascent.
  EXPECT_EQ(ink.bottom, 5 + 10);
}

TEST(TextOut, AntialiasedTextBlendsIntermediateColours) {
  TextCanvas canvas(80, 30);
  canvas.UseFont("MS Sans Serif", -11, FW_NORMAL, ANTIALIASED_QUALITY);
  TextOutA(canvas.dc, 10, 5, "Hello", 5);
  EXPECT_FALSE(canvas.Only(kWhite, kInk));
  EXPECT_GT(canvas.Count(kWhite), 0);
  canvas.Clear();
  canvas.UseFont("MS Sans Serif", -11, FW_NORMAL, CLEARTYPE_QUALITY);
  TextOutA(canvas.dc, 10, 5, "Hello", 5);
  EXPECT_FALSE(canvas.Only(kWhite, kInk));
}

TEST(TextOut, OpaqueModeFillsExactlyTheCell) {
  TextCanvas canvas(80, 30);
  canvas.UseFont("MS Sans Serif", -11);
  SetBkMode(canvas.dc, OPAQUE);
  SetBkColor(canvas.dc, kPaper);
  const SIZE extent = canvas.Extent("Cell");
  TextOutA(canvas.dc, 7, 3, "Cell", 4);
  // Everything but white counts, so the box spans the background colour and the glyphs together. A
  // box alone would also pass with holes inside, which the pixel sum below rules out.
  EXPECT_TRUE(canvas.InkOf(kWhite, true) == (RECT{7, 3, 7 + extent.cx, 3 + extent.cy}));
  EXPECT_EQ(canvas.Count(kPaper) + canvas.Count(kInk), extent.cx * extent.cy);
}

TEST(TextOut, AlignmentMovesTheReferencePoint) {
  TextCanvas canvas(120, 60);
  canvas.UseFont("MS Sans Serif", -11);
  // With an opaque background the box of non-white pixels is the whole cell, so the cases compare
  // cell positions and do not depend on the glyph shapes.
  SetBkMode(canvas.dc, OPAQUE);
  SetBkColor(canvas.dc, kPaper);
  const SIZE e = canvas.Extent("Align");
  struct Case {
    UINT align;
    RECT cell;
  };
  // The cells are 13 rows high and placed around the reference point (60, 30). The baseline case
  // puts 10 rows above it and 3 below, rows 20 to 33. Centring halves with integer division, so an
  // odd width such as 25 would start at 60 - 12 = 48 and end at 73.
  const Case cases[] = {
      {TA_LEFT | TA_TOP, {60, 30, 60 + e.cx, 30 + 13}},
      {TA_RIGHT | TA_TOP, {60 - e.cx, 30, 60, 30 + 13}},
      {TA_CENTER | TA_TOP, {60 - e.cx / 2, 30, 60 - e.cx / 2 + e.cx, 30 + 13}},
      {TA_LEFT | TA_BASELINE, {60, 30 - 10, 60 + e.cx, 30 + 3}},
      {TA_RIGHT | TA_BOTTOM, {60 - e.cx, 30 - 13, 60, 30}},
  };
  for (const Case& c : cases) {
    canvas.Clear();
    SetTextAlign(canvas.dc, c.align);
    EXPECT_EQ(GetTextAlign(canvas.dc), c.align);
    TextOutA(canvas.dc, 60, 30, "Align", 5);
    EXPECT_TRUE(canvas.Ink() == c.cell) << c.align;
  }
  // Logical coordinates go through the DC's origins.
  canvas.Clear();
  SetTextAlign(canvas.dc, TA_LEFT | TA_TOP);
  SetViewportOrgEx(canvas.dc, 5, 7, nullptr);
  TextOutA(canvas.dc, 0, 0, "Align", 5);
  EXPECT_TRUE(canvas.Ink() == (RECT{5, 7, 5 + e.cx, 7 + 13}));
}

TEST(TextOut, UpdateCpContinuesWhereTheLastRunEnded) {
  TextCanvas canvas(120, 30);
  canvas.UseFont("MS Sans Serif", -11);
  SetTextAlign(canvas.dc, TA_UPDATECP);
  MoveToEx(canvas.dc, 4, 2, nullptr);
  // With TA_UPDATECP the coordinates passed are ignored; (99, 99) lies below the 30-row canvas, so
  // text drawn there would leave no ink.
  TextOutA(canvas.dc, 99, 99, "ab", 2);
  TextOutA(canvas.dc, 99, 99, "cd", 2);
  POINT cp;
  GetCurrentPositionEx(canvas.dc, &cp);
  EXPECT_EQ(cp.x, 4 + canvas.Extent("abcd").cx);
  EXPECT_EQ(cp.y, 2);
  const std::uint64_t joined = canvas.Count(kInk);
  canvas.Clear();
  // This drops TA_UPDATECP, so the coordinates of the next call count again.
  SetTextAlign(canvas.dc, TA_LEFT);
  TextOutA(canvas.dc, 4, 2, "abcd", 4);
  EXPECT_EQ(std::uint64_t(canvas.Count(kInk)), joined);

  // Right-aligned runs grow leftwards from the current position.
  canvas.Clear();
  SetTextAlign(canvas.dc, TA_UPDATECP | TA_RIGHT);
  MoveToEx(canvas.dc, 100, 2, nullptr);
  TextOutA(canvas.dc, 0, 0, "ab", 2);
  GetCurrentPositionEx(canvas.dc, &cp);
  EXPECT_EQ(cp.x, 100 - canvas.Extent("ab").cx);
}

TEST(TextOut, ExtTextOutOpaqueClippedAndSpaced) {
  TextCanvas canvas(100, 40);
  canvas.UseFont("MS Sans Serif", -11);
  SetBkColor(canvas.dc, kPaper);
  // The box is 10 x 10, so a complete fill gives 100 pixels, and the text starts above and to the
  // left of it. ETO_OPAQUE fills although the canvas set the background mode to TRANSPARENT.
  const RECT box{20, 10, 30, 20};
  ExtTextOutA(canvas.dc, 15, 8, ETO_OPAQUE | ETO_CLIPPED, &box, "WWWW", 4, nullptr);
  EXPECT_TRUE(canvas.Ink() == box);
  EXPECT_GT(canvas.Count(kInk, box), 0);
  EXPECT_EQ(canvas.Count(kInk, box) + canvas.Count(kPaper, box), 100);

  // Clipping without ETO_OPAQUE only limits the glyphs.
  canvas.Clear();
  ExtTextOutA(canvas.dc, 15, 8, ETO_CLIPPED, &box, "WWWW", 4, nullptr);
  EXPECT_EQ(canvas.Count(kPaper), 0);
  EXPECT_GT(canvas.Count(kInk), 0);
  EXPECT_EQ(canvas.Count(kInk, box), canvas.Count(kInk));

  // An empty string with ETO_OPAQUE just fills.
  canvas.Clear();
  ExtTextOutA(canvas.dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
  EXPECT_EQ(canvas.Count(kPaper), 100);

  // Explicit spacing places each character.
  canvas.Clear();
  const INT dx[2] = {30, 30};
  // The first distance moves the second letter from 10 to 40; the last one has no letter after it
  // and shows nowhere in the ink.
  ExtTextOutA(canvas.dc, 10, 10, 0, nullptr, "ll", 2, dx);
  const RECT firstL = canvas.Ink();
  canvas.Clear();
  TextOutA(canvas.dc, 10, 10, "l", 1);
  const RECT single = canvas.Ink();
  EXPECT_EQ(firstL.left, single.left);
  EXPECT_EQ(firstL.right, single.right + 30);
}

TEST(TextOut, UnderlineAndStrikeOutSpanTheRun) {
  TextCanvas canvas(100, 30);
  canvas.UseFont("MS Sans Serif", -11, FW_NORMAL, DEFAULT_QUALITY, true, false);
  const SIZE e = canvas.Extent("a b");
  TextOutA(canvas.dc, 10, 5, "a b", 3);
  // DejaVu's underline sits one row below the baseline (row 5 + 10 + 1).
  EXPECT_EQ(canvas.Count(kInk, RECT{10, 16, 10 + e.cx, 17}), e.cx);
  EXPECT_EQ(canvas.Count(kInk, RECT{0, 17, 100, 30}), 0);

  canvas.Clear();
  canvas.UseFont("MS Sans Serif", -11, FW_NORMAL, DEFAULT_QUALITY, false, true);
  TextOutA(canvas.dc, 10, 5, "a b", 3);
  // The blank between the letters keeps glyph rows from being full, so the one full row among rows
  // 5 to 14 is the strike-out line.
  int fullRows = 0;
  for (int y = 5; y < 15; ++y)
    fullRows += canvas.Count(kInk, RECT{10, y, 10 + e.cx, y + 1}) == e.cx;
  EXPECT_EQ(fullRows, 1);
}

TEST(TextOut, CodePage1252CharactersDraw) {
  TextCanvas canvas(60, 30);
  canvas.UseFont("MS Sans Serif", -11);
  // Each of these bytes alone is no valid UTF-8, so it is read as code page 1252.
  for (const char* text : {"\x80", "\xE9", "\xC9", "\xDF"}) {
    canvas.Clear();
    TextOutA(canvas.dc, 5, 5, text, 1);
    EXPECT_GT(canvas.Count(kInk), 4) << int(static_cast<unsigned char>(text[0]));
  }
  // e-acute is an e with a mark above it: same advance, ink reaching higher.
  EXPECT_EQ(canvas.Extent("\xE9").cx, canvas.Extent("e").cx);
  canvas.Clear();
  TextOutA(canvas.dc, 5, 5, "e", 1);
  const RECT plain = canvas.Ink();
  canvas.Clear();
  TextOutA(canvas.dc, 5, 5, "\xE9", 1);
  EXPECT_LT(canvas.Ink().top, plain.top);
  EXPECT_EQ(canvas.Ink().bottom, plain.bottom);
  EXPECT_EQ(Width(canvas.Ink()), Width(plain));
}

}  // namespace
}  // namespace win::testing
