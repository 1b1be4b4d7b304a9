// The font engine on the pinned DejaVu faces: face lookup, metrics, advances and glyphs.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gdi/text/FaceLookup.h"
#include "platform/gdi/text/Font.h"
#include "platform/rtl/Utf8.h"

namespace win::gdi::text {
namespace {

// The font object is destroyed before the reference is returned, so this relies on an instance
// outliving the font it was resolved from. The tests keep such references, and those to metrics
// and glyphs, for as long as they run.
FontInstance& InstanceFor(const LOGFONTA& lf) {
  HFONT font = CreateFontIndirectA(&lf);
  FontInstance& instance = *ResolveFont(font).instance;
  DestroyObject(font);
  return instance;
}

LOGFONTA Font(const char* face, LONG height, LONG weight = FW_NORMAL, bool italic = false) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

// Adds up the advances of the decoded characters, not of the bytes, and looks at no pairs, so
// kerning cannot enter the sum.
int WidthOf(FontInstance& font, std::string_view text) {
  int width = 0;
  for (char32_t ch : vcl::DecodeUtf8(text)) width += font.Advance(ch);
  return width;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size check comes first because the unsigned subtraction would wrap around for a string
  // shorter than the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Names match whatever their case, and an empty or unknown one ends at DejaVu Sans. Bold comes
// from a file of its own, whereas italic takes the upright file and asks for a synthetic slant;
// bold italic therefore combines the bold file with the slant.
TEST(TextFaceLookup, FrameworkNamesArePinnedToDejaVuFiles) {
  struct Case {
    const char* name;
    bool bold, italic;
    const char* family;
    const char* file;
    bool fakeBold, fakeItalic;
  };
  const Case cases[] = {
      {"MS Sans Serif", false, false, "DejaVu Sans", "/DejaVuSans.ttf", false, false},
      {"tahoma", true, false, "DejaVu Sans", "/DejaVuSans-Bold.ttf", false, false},
      {"Segoe UI", false, true, "DejaVu Sans", "/DejaVuSans.ttf", false, true},
      {"Arial", true, true, "DejaVu Sans", "/DejaVuSans-Bold.ttf", false, true},
      {"Verdana", false, false, "DejaVu Sans", "/DejaVuSans.ttf", false, false},
      {"Courier New", false, false, "DejaVu Sans Mono", "/DejaVuSansMono.ttf", false, false},
      {"Courier", true, false, "DejaVu Sans Mono", "/DejaVuSansMono-Bold.ttf", false, false},
      {"Times New Roman", false, false, "DejaVu Serif", "/DejaVuSerif.ttf", false, false},
      {"", false, false, "DejaVu Sans", "/DejaVuSans.ttf", false, false},
      {"No Such Family 42", false, false, "DejaVu Sans", "/DejaVuSans.ttf", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FaceChoice& choice = LookupFace({c.name, c.bold, c.italic, 0});
    EXPECT_EQ(choice.family, c.family);
    EXPECT_TRUE(EndsWith(choice.file, c.file)) << choice.file;
    EXPECT_EQ(choice.synthesizeBold, c.fakeBold);
    EXPECT_EQ(choice.synthesizeItalic, c.fakeItalic);
  }
}

TEST(TextFaceLookup, EmptyNameFollowsPitchAndFamily) {
  EXPECT_EQ(LookupFace({"", false, false, FIXED_PITCH}).family, "DejaVu Sans Mono");
  EXPECT_EQ(LookupFace({"", false, false, FF_MODERN}).family, "DejaVu Sans Mono");
  // The pitch bits share the byte with the family, so a variable pitch must not hide FF_ROMAN.
  EXPECT_EQ(LookupFace({"", false, false, FF_ROMAN | VARIABLE_PITCH}).family, "DejaVu Serif");
  EXPECT_EQ(LookupFace({"", false, false, FF_SWISS}).family, "DejaVu Sans");
}

TEST(TextFontMetrics, DefaultFontIsEightPointDejaVuSans) {
  FontInstance& font = InstanceFor(Font("MS Sans Serif", kDefaultFontHeight));
  const FontMetrics& m = font.Metrics();
  EXPECT_EQ(m.pixelSize, 11);
  // Ascent and descent are DejaVu's 1901 and 483 of 2048 units, each rounded at 11 pixels.
  EXPECT_EQ(m.ascent, 10);
  // 1901 * 11 / 2048 is 10.2 and 483 * 11 / 2048 is 2.6, hence 10 and 3. The height is their sum,
  // and the internal leading is what it exceeds the pixel size by: 13 - 11 = 2.
  EXPECT_EQ(m.descent, 3);
  EXPECT_EQ(m.height, 13);
  EXPECT_EQ(m.internalLeading, 2);
  EXPECT_EQ(m.externalLeading, 0);
  EXPECT_FALSE(m.fixedPitch);
  EXPECT_GT(m.aveCharWidth, 0);
  EXPECT_GE(m.maxCharWidth, font.Advance('W'));
  // Underline inside the descent, strike-out above the baseline.
  EXPECT_GE(m.underlineOffset, 1);
  // The offset counts down from the baseline, so the underline ends within the line's own cell and
  // does not reach into the next line.
  EXPECT_LE(m.underlineOffset + m.underlineThickness, m.descent);
  EXPECT_LT(m.strikeOutOffset, 0);
  // Height 0 asks for the same default font.
  EXPECT_EQ(&InstanceFor(Font("MS Sans Serif", 0)), &font);
}

// A negative height gives the pixel size directly; a positive one needs a size whose rounded
// ascent and descent fill the cell. For 13 that is 11 pixels, with 10 + 3, so the pixel size is
// always the smaller number in these cases.
TEST(TextFontMetrics, PositiveHeightIsTheCellHeight) {
  for (LONG cell : {13, 16, 20, 43}) {
    const FontMetrics& m = InstanceFor(Font("Arial", cell)).Metrics();
    EXPECT_EQ(m.height, cell);
    EXPECT_EQ(m.ascent + m.descent, cell);
    EXPECT_LT(m.pixelSize, cell);
  }
}

// The baseline lies one ascent below the top of a line, so runs of different style only line up if
// their ascents are equal.
TEST(TextFontMetrics, StylesShareTheAscentSoMixedRunsKeepOneBaseline) {
  const FontMetrics& regular = InstanceFor(Font("Tahoma", -11)).Metrics();
  for (const LOGFONTA& lf : {Font("Tahoma", -11, FW_BOLD), Font("Tahoma", -11, FW_NORMAL, true),
                             Font("Tahoma", -11, FW_BOLD, true)}) {
    const FontMetrics& styled = InstanceFor(lf).Metrics();
    EXPECT_EQ(styled.ascent, regular.ascent);
    EXPECT_EQ(styled.height, regular.height);
  }
}

TEST(TextFontMetrics, MonoFaceHasOneAdvanceForAllPrintables) {
  FontInstance& mono = InstanceFor(Font("Courier New", -13));
  EXPECT_TRUE(mono.Metrics().fixedPitch);
  // Any printable character would serve as the reference, since all from 0x20 to 0x7E must have
  // the same advance.
  const int width = mono.Advance('M');
  for (int ch = 0x20; ch < 0x7F; ++ch) EXPECT_EQ(mono.Advance(ch), width) << char(ch);
}

TEST(TextAdvances, WholePixelsThatAddUpAcrossSplits) {
  FontInstance& font = InstanceFor(Font("MS Sans Serif", -11));
  const std::string text = "The quick brown fox jumps over the lazy dog, AVAST! Tee";
  const std::string_view view = text;
  const int whole = WidthOf(font, view);
  // The cuts include both ends, where one part is empty. The text is plain ASCII, so no cut can
  // fall inside a UTF-8 sequence, and the cut within "AVAST" would reveal kerning or fractions
  // carried from one character to the next.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    EXPECT_EQ(WidthOf(font, view.substr(0, cut)) + WidthOf(font, view.substr(cut)), whole);
  }
  // Pairs that kerning would tighten are plain sums.
  EXPECT_EQ(WidthOf(font, "AV"), font.Advance('A') + font.Advance('V'));
  EXPECT_GT(font.Advance('W'), font.Advance('i'));
}

TEST(TextAdvances, DoNotDependOnQualityAndGrowWithBoldAndSize) {
  LOGFONTA aliased = Font("Arial", -11);
  LOGFONTA smooth = aliased;
  smooth.lfQuality = ANTIALIASED_QUALITY;
  HFONT a = CreateFontIndirectA(&aliased), s = CreateFontIndirectA(&smooth);
  EXPECT_EQ(ResolveFont(a).quality, GlyphQuality::Aliased);
  EXPECT_EQ(ResolveFont(s).quality, GlyphQuality::Antialiased);
  // Both fonts resolve to one instance and the quality is kept beside it, so advances cannot
  // differ between aliased and smooth text.
  EXPECT_EQ(ResolveFont(a).instance, ResolveFont(s).instance);
  DestroyObject(a);
  DestroyObject(s);

  const std::string text = "Hello, World";
  const int regular = WidthOf(InstanceFor(aliased), text);
  const int bold = WidthOf(InstanceFor(Font("Arial", -11, FW_BOLD)), text);
  const int large = WidthOf(InstanceFor(Font("Arial", -43)), text);
  EXPECT_GT(bold, regular);
  // 43 pixels are about 3.9 times 11, so a factor of three leaves room for the rounding of each
  // advance.
  EXPECT_GT(large, 3 * regular);
}

TEST(TextAdvances, SynthesisedBoldAddsItsStrengthToEachAdvance) {
  // Every pinned family has a bold file, so ask for synthesis directly.
  FontInstance& regular = InstanceFor(Font("Arial", -11));
  // A copy, so that setting the flag does not change the choice that LookupFace hands to other
  // callers.
  FaceChoice fake = LookupFace({"Arial", false, false, 0});
  fake.synthesizeBold = true;
  FontInstance& emboldened = RealizeFont(fake, -11);
  for (unsigned char ch : {'a', 'W', ' ', '1'}) {
    // The synthetic strength is one pixel at this size, and the blank gains it as well, though it
    // has nothing to embolden.
    EXPECT_EQ(emboldened.Advance(ch), regular.Advance(ch) + 1) << ch;
  }
  EXPECT_EQ(emboldened.Metrics().height, regular.Metrics().height);
}

TEST(TextGlyphs, AliasedGlyphsAreOneBitAntialiasedAreGreyCoverage) {
  FontInstance& font = InstanceFor(Font("Arial", -11));
  const Glyph& mono = font.GlyphFor('O', GlyphQuality::Aliased);
  const Glyph& grey = font.GlyphFor('O', GlyphQuality::Antialiased);
  ASSERT_FALSE(mono.Empty());
  ASSERT_FALSE(grey.Empty());
  EXPECT_EQ(mono.format, MaskFormat::Mono1);
  EXPECT_EQ(grey.format, MaskFormat::Alpha8);
  bool partial = false;
  // Only values strictly between 0 and 255 prove smoothing; a mask of just those two would be an
  // aliased glyph in another format.
  for (BYTE b : grey.bits) partial |= b > 0 && b < 255;
  EXPECT_TRUE(partial);
  // The O stands on the baseline and reaches about the cap height.
  EXPECT_GE(mono.top, 7);
  EXPECT_LE(mono.top, font.Metrics().ascent);
  // The blank may have an empty bitmap or one full of zeros; the loop accepts both.
  for (BYTE b : font.GlyphFor(' ', GlyphQuality::Aliased).bits) EXPECT_EQ(b, 0);
  // The same address means that the glyph came from the cache, and that the lookups in between did
  // not move it.
  EXPECT_EQ(&font.GlyphFor('O', GlyphQuality::Aliased), &mono);
}

TEST(TextGlyphs, SynthesisedItalicLeansWithoutChangingAdvances) {
  FontInstance& upright = InstanceFor(Font("Arial", -20));
  FontInstance& italic = InstanceFor(Font("Arial", -20, FW_NORMAL, true));
  // The slant only widens the bitmap. As the advance stays that of the upright letter, a leaning
  // glyph may reach over its neighbour's cell.
  EXPECT_EQ(italic.Advance('l'), upright.Advance('l'));
  const Glyph& straight = upright.GlyphFor('l', GlyphQuality::Aliased);
  const Glyph& leaning = italic.GlyphFor('l', GlyphQuality::Aliased);
  EXPECT_GT(leaning.width, straight.width);
}

TEST(TextUnicode, EveryScriptOfTheFaceHasItsOwnGlyphs) {
  FontInstance& font = InstanceFor(Font("Arial", -11));
  const Glyph& box = font.GlyphFor(0x10FFFD, GlyphQuality::Aliased);  // no face has it
  for (char32_t ch : {U'\u20AC', U'\u00DF', U'\u03A9', U'\u0416', U'\u05D0'}) {
    SCOPED_TRACE(int(ch));
    EXPECT_FALSE(font.GlyphFor(ch, GlyphQuality::Aliased).Empty());
    // A character missing from the font would show the same bits as the box, so being non-empty is
    // not enough to prove a real glyph.
    EXPECT_NE(font.GlyphFor(ch, GlyphQuality::Aliased).bits, box.bits);
  }
  // U+00E9 is "e" with an acute accent, which does not change the advance.
  EXPECT_EQ(font.Advance(0xE9), font.Advance('e'));
  // Glyphs of the far planes are cached like the others.
  EXPECT_EQ(&font.GlyphFor(0x10FFFD, GlyphQuality::Aliased), &box);
}

TEST(TextUnicode, ACharacterTheFaceLacksComesFromAFaceThatHasIt) {
  // DejaVu Sans Mono has no Hebrew; DejaVu Sans, which fontconfig ranks next, has.
  FontInstance& mono = InstanceFor(Font("Courier New", -20));
  FontInstance& sans = InstanceFor(Font("Arial", -20));
  // Guards the comparison below: if the lookup had answered DejaVu Sans here, both sides would be
  // the same face and the test would prove nothing.
  ASSERT_EQ(mono.Family(), "DejaVu Sans Mono");
  const char32_t alef = 0x05D0;
  // The advance has to come from the same face as the bitmap, or measured and drawn text would
  // drift apart.
  EXPECT_EQ(mono.Advance(alef), sans.Advance(alef));
  EXPECT_EQ(mono.GlyphFor(alef, GlyphQuality::Antialiased).bits,
            sans.GlyphFor(alef, GlyphQuality::Antialiased).bits);
  // The mono face keeps its own metrics and its own glyphs where it has them.
  EXPECT_EQ(mono.Advance('i'), mono.Advance('M'));
  // Bold asks the fallback for bold too.
  FontInstance& monoBold = InstanceFor(Font("Courier New", -20, FW_BOLD));
  FontInstance& sansBold = InstanceFor(Font("Arial", -20, FW_BOLD));
  EXPECT_EQ(monoBold.GlyphFor(alef, GlyphQuality::Aliased).bits,
            sansBold.GlyphFor(alef, GlyphQuality::Aliased).bits);
}

TEST(TextFontObject, GetObjectRoundTripsTheLogicalFont) {
  LOGFONTA lf = Font("Tahoma", -14, FW_BOLD, true);
  lf.lfUnderline = 1;
  lf.lfQuality = ANTIALIASED_QUALITY;
  HFONT font = CreateFontIndirectA(&lf);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(GetObjectType(font), DWORD(OBJ_FONT));
  FontObject* object = FindObjectAs<FontObject>(font);
  ASSERT_NE(object, nullptr);
  // Without a buffer the call only answers the size it needs.
  EXPECT_EQ(object->GetObjectInfo(0, nullptr), int(sizeof(LOGFONTA)));
  LOGFONTA back;
  EXPECT_EQ(object->GetObjectInfo(sizeof back, &back), int(sizeof(LOGFONTA)));
  // Compares every byte, so the height comes back as the given -14 and not as a computed size, and
  // the rest of the face name field has to match too.
  EXPECT_EQ(std::memcmp(&back, &lf, sizeof lf), 0);
  DestroyObject(font);

  // An over-long face name is cut and terminated.
  HFONT longName = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0,
                               "A face name that is much longer than thirty-one characters");
  LOGFONTA cut;
  FindObjectAs<FontObject>(longName)->GetObjectInfo(sizeof cut, &cut);
  // LF_FACESIZE is 32 and counts the terminator, which leaves 31 characters of the name.
  EXPECT_EQ(std::strlen(cut.lfFaceName), std::size_t(LF_FACESIZE - 1));
  DestroyObject(longName);
}

}  // namespace
}  // namespace win::gdi::text
