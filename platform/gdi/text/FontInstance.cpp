/*
 * Opens font files with FreeType and produces scaled metrics, advances and glyph bitmaps from
 * them. RealizeFont finds or builds an instance in the process-wide Engine; metrics are computed
 * on construction, advances and glyphs on demand and then cached. Instances of the same file share
 * one FT_Face and its single glyph slot, so each has its own FT_Size, which LoadOutline activates
 * before loading. Before loading a character, LoadAdvance and LoadGlyph ask FallbackFor whether
 * another instance should supply it.
 */
#include "platform/gdi/text/FontInstance.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace win::gdi::text {
namespace {

// Converts font units to pixels, rounding to nearest: 1901 units at 11 pixels and 2048 units per
// em are 10.21, so 10. The double parameter keeps the product from overflowing an int.
int RoundScaled(double units, int pixelSize, int unitsPerEm) {
  return int(std::lround(units * pixelSize / unitsPerEm));
}

struct VerticalUnits {
  int ascent;
  int descent;
  int lineGap;  // beyond ascent + descent, as the horizontal header asks for
};

VerticalUnits VerticalUnitsOf(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const int hheaAscent = face->ascender;
  // FreeType gives the descender as a negative number below the baseline; here it is turned
  // positive.
  const int hheaDescent = -face->descender;
  const int hheaGap = std::max(0, face->height - hheaAscent - hheaDescent);
  // Version 0xFFFF is FreeType's mark for a missing OS/2 table. The test for a zero sum also
  // protects the division by ascent + descent in ComputeMetrics.
  if (!os2 || os2->version == 0xFFFF || os2->usWinAscent + os2->usWinDescent == 0) {
    return {hheaAscent, hheaDescent, hheaGap};
  }
  const int ascent = os2->usWinAscent;
  const int descent = os2->usWinDescent;
  // Whatever the Windows extents add over the header's is taken off the gap: with 1500 + 500 and a
  // gap of 200 against 1600 + 500, a gap of 100 remains.
  const int gap = std::max(0, hheaGap - ((ascent + descent) - (hheaAscent + hheaDescent)));
  return {ascent, descent, gap};
}

}  // namespace

FontInstance::FontInstance(FT_Face face, const FaceChoice& choice, LONG height)
    : face(face),
      family(choice.family),
      genericFamily(choice.genericFamily),
      synthesizeBold(choice.synthesizeBold),
      synthesizeItalic(choice.synthesizeItalic) {
  // Must come before ComputeMetrics, which may fill the table with zeros or ask for the advance of
  // 'x'; filling it later would wipe those values.
  nearAdvances.fill(-1);
  if (face) {
    // Covers both drawn and built-in styles, so that a fallback face is requested in the style
    // this font shows.
    wantsBold = synthesizeBold || (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    wantsItalic = synthesizeItalic || (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  }
  ComputeMetrics(height);
}

FontInstance::~FontInstance() {
  if (size) FT_Done_Size(size);
}

void FontInstance::ComputeMetrics(LONG height) {
  if (!face) {
    // Without a face the metrics are made up: height -11 gives a cell of 13, with ascent 10 and
    // descent 3.
    const int cell = std::clamp<int>(height < 0 ? -height * 6 / 5 : height, 1, kMaxFontPixelSize);
    metrics.pixelSize = height < 0 ? int(-height) : cell;
    metrics.height = cell;
    metrics.ascent = cell * 4 / 5;
    metrics.descent = cell - metrics.ascent;
    nearAdvances.fill(0);
    return;
  }
  const int upem = face->units_per_EM;
  const VerticalUnits v = VerticalUnitsOf(face);
  FontMetrics& m = metrics;
  if (height < 0) {
    // Widened to 64 bits first, because negating the smallest LONG would overflow.
    m.pixelSize = int(std::clamp<std::int64_t>(-std::int64_t(height), 1, kMaxFontPixelSize));
    m.ascent = RoundScaled(v.ascent, m.pixelSize, upem);
    m.descent = RoundScaled(v.descent, m.pixelSize, upem);
  } else {
    // A cell height: the em is scaled so that ascent and descent fill exactly that many rows.
    const int cell = std::min<int>(height, kMaxFontPixelSize);
    m.pixelSize = std::max(1, RoundScaled(cell, upem, v.ascent + v.descent));
    m.ascent = int(std::lround(double(cell) * v.ascent / (v.ascent + v.descent)));
    // Taken as the remainder, not rounded on its own, so the sum stays exact. A cell of 16 with
    // 1901 and 483 units at 2048 per em gives pixel size 14, ascent 13 and descent 3.
    m.descent = cell - m.ascent;
  }
  m.height = m.ascent + m.descent;
  m.internalLeading = std::max(0, m.height - m.pixelSize);
  m.externalLeading = RoundScaled(v.lineGap, m.pixelSize, upem);
  m.fixedPitch = FT_IS_FIXED_WIDTH(face);
  // One pixel up to size 47, two from 48, and so on.
  boldStrength = synthesizeBold ? std::max(1, m.pixelSize / 24) : 0;

  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool hasOs2 = os2 && os2->version != 0xFFFF;

  m.underlineThickness = std::max(1, RoundScaled(face->underline_thickness, m.pixelSize, upem));
  const int underlineCentre = RoundScaled(-face->underline_position, m.pixelSize, upem);
  // Offsets count downwards from the baseline. The underline is kept at least one row below it
  // and, where the descent has room, inside the descent; the inner max keeps the upper bound from
  // falling below 1, as std::clamp requires.
  m.underlineOffset = std::clamp(underlineCentre - m.underlineThickness / 2, 1,
                                 std::max(1, m.descent - m.underlineThickness));
  if (hasOs2 && os2->yStrikeoutSize > 0) {
    m.strikeOutThickness = std::max(1, RoundScaled(os2->yStrikeoutSize, m.pixelSize, upem));
    m.strikeOutOffset = -RoundScaled(os2->yStrikeoutPosition, m.pixelSize, upem);
  } else {
    m.strikeOutThickness = m.underlineThickness;
    // Three tenths of the ascent above the baseline: an ascent of 10 gives -3.
    m.strikeOutOffset = -std::max(1, m.ascent * 3 / 10);
  }

  // The new size must be active before FT_Set_Pixel_Sizes, which changes the face's current size,
  // and it must be set before Advance('x') below loads an outline.
  FT_New_Size(face, &size);
  FT_Activate_Size(size);
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(m.pixelSize));

  const int averageUnits = hasOs2 ? os2->xAvgCharWidth : 0;
  m.aveCharWidth =
      averageUnits > 0 ? RoundScaled(averageUnits, m.pixelSize, upem) + boldStrength : Advance('x');
  m.maxCharWidth = RoundScaled(face->max_advance_width, m.pixelSize, upem) + boldStrength;
}

// Leaves the result in the face's shared slot, where the next load on that face overwrites it, so
// callers use it at once. A character the face lacks has index 0 and loads the missing-glyph
// shape.
bool FontInstance::LoadOutline(char32_t ch, int loadTarget) {
  FT_Activate_Size(size);
  const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(ch));
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | loadTarget) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (synthesizeItalic) FT_GlyphSlot_Oblique(slot);
  // Outline coordinates are in 1/64 pixel, so a strength of 1 becomes 64. The vertical strength is
  // 0.
  if (boldStrength > 0) {
    // Grow the strokes to the right only, so the glyph keeps its left edge.
    FT_Outline_EmboldenXY(&slot->outline, boldStrength * 64, 0);
    FT_Outline_Translate(&slot->outline, boldStrength * 32, 0);
  }
  return true;
}

FontInstance* FontInstance::FallbackFor(char32_t ch) {
  // Controls have no glyph anywhere; they keep the missing-glyph box of their own face.
  if (!face || ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) return nullptr;
  auto it = fallbacks.find(ch);
  if (it != fallbacks.end()) return it->second;
  FontInstance* fallback = nullptr;
  if (FT_Get_Char_Index(face, FT_ULong(ch)) == 0) {
    if (const FaceChoice* choice = LookupFallbackFace(family, wantsBold, wantsItalic, ch)) {
      // The negative height asks for the same em size, even when this font was itself made from a
      // cell height.
      fallback = &RealizeFont(*choice, -metrics.pixelSize);
    }
  }
  // Null is remembered as well; it means that this face handles the character itself.
  fallbacks.emplace(ch, fallback);
  return fallback;
}

// Stores the result under this instance even when a fallback supplied it, so the fallback is not
// consulted again. The advance is rounded from 1/64 pixel: 424 becomes (424 + 32) >> 6 = 7. A
// failed load is stored as 0.
int FontInstance::LoadAdvance(char32_t ch) {
  int advance = 0;
  if (FontInstance* fallback = FallbackFor(ch)) {
    advance = fallback->Advance(ch);
  } else if (face && LoadOutline(ch, FT_LOAD_TARGET_MONO)) {
    // The aliased (fully hinted) advance serves both qualities, so that switching quality never
    // moves text.
    advance = int((face->glyph->advance.x + 32) >> 6) + boldStrength;
  }
  if (ch < kNearChars) {
    nearAdvances[ch] = short(advance);
  } else {
    farAdvances.emplace(ch, short(advance));
  }
  return advance;
}

int FontInstance::FarAdvance(char32_t ch) {
  auto it = farAdvances.find(ch);
  return it != farAdvances.end() ? it->second : LoadAdvance(ch);
}

Glyph FontInstance::Render(char32_t ch, GlyphQuality quality) {
  Glyph glyph;
  const bool aliased = quality == GlyphQuality::Aliased;
  glyph.format = aliased ? MaskFormat::Mono1 : MaskFormat::Alpha8;
  // The load target matches the render mode below, so the outline is hinted for the way it is
  // drawn. On failure the glyph is returned with only its format set.
  if (!face || !LoadOutline(ch, aliased ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL)) {
    return glyph;
  }
  FT_GlyphSlot slot = face->glyph;
  if (FT_Render_Glyph(slot, aliased ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
    return glyph;
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = int(bitmap.width);
  glyph.height = int(bitmap.rows);
  const std::size_t rowBytes = std::size_t(std::abs(bitmap.pitch));
  glyph.stride = std::ptrdiff_t(rowBytes);
  glyph.bits.resize(rowBytes * bitmap.rows);
  // Rows are stored top first. A negative pitch means the buffer begins with the bottom row, so
  // with 10 rows, row 0 is read from position 9.
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const unsigned char* source = bitmap.pitch >= 0
                                      ? bitmap.buffer + row * rowBytes
                                      : bitmap.buffer + (bitmap.rows - 1 - row) * rowBytes;
    std::memcpy(glyph.bits.data() + row * rowBytes, source, rowBytes);
  }
  return glyph;
}

const Glyph& FontInstance::LoadGlyph(char32_t ch, GlyphQuality quality) {
  auto& far = farGlyphs[std::size_t(quality)];
  // Only far characters are searched for here. A near one is rendered again on each call unless a
  // fallback supplies it, so nearGlyphs has to be tested beforehand.
  if (ch >= kNearChars) {
    auto it = far.find(ch);
    if (it != far.end()) return *it->second;
  }
  const Glyph* glyph = nullptr;
  if (FontInstance* fallback = FallbackFor(ch)) {
    glyph = &fallback->GlyphFor(ch, quality);
  } else {
    // The tables keep pointers to these elements, so the container must not move them as it grows.
    glyph = &rendered.emplace_back(Render(ch, quality));
  }
  if (ch < kNearChars) {
    nearGlyphs[std::size_t(quality)][ch] = glyph;
  } else {
    far.emplace(ch, glyph);
  }
  return *glyph;
}

namespace {

struct Engine {
  FT_Library library = nullptr;
  std::map<std::pair<std::string, int>, FT_Face> faces;
  std::map<std::tuple<std::string, int, LONG, bool, bool>, std::unique_ptr<FontInstance>> instances;

  Engine() { FT_Init_FreeType(&library); }
  ~Engine() {
    // Instances go first, since their destructors release FT_Size objects that FT_Done_Face would
    // free along with the face.
    instances.clear();
    for (auto& [key, face] : faces) {
      if (face) FT_Done_Face(face);
    }
    if (library) FT_Done_FreeType(library);
  }

  // Null when the file cannot be opened; the font then measures and draws nothing.
  FT_Face FaceFor(const FaceChoice& choice) {
    auto key = std::make_pair(choice.file, choice.faceIndex);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    FT_Face face = nullptr;
    if (library && !choice.file.empty() &&
        FT_New_Face(library, choice.file.c_str(), choice.faceIndex, &face) != 0) {
      face = nullptr;
    }
    // Metrics divide by units_per_EM and drawing needs outlines, and a bitmap-only face provides
    // neither.
    if (face && !FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      face = nullptr;
    }
    // A null face is stored too, so a file that failed to open is not tried again.
    faces.emplace(key, face);
    return face;
  }
};

Engine& TheEngine() {
  static Engine engine;
  return engine;
}

}  // namespace

FontInstance& RealizeFont(const FaceChoice& choice, LONG height) {
  Engine& engine = TheEngine();
  // The sign of the height matters: -16 is an em size and 16 a cell height, so they make separate
  // instances.
  auto key = std::make_tuple(choice.file, choice.faceIndex, height, choice.synthesizeBold,
                             choice.synthesizeItalic);
  auto it = engine.instances.find(key);
  if (it == engine.instances.end()) {
    auto instance = std::make_unique<FontInstance>(engine.FaceFor(choice), choice, height);
    it = engine.instances.emplace(key, std::move(instance)).first;
  }
  return *it->second;
}

}  // namespace win::gdi::text
