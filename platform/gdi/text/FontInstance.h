#pragma once
// A realised font: one face at one pixel size and synthesised style, with its metrics, its
// whole-pixel advances and its rendered glyphs, indexed by Unicode character. A character the
// face lacks comes from the face fontconfig prefers for it (at the same em size, on the same
// baseline), or is drawn as the face's missing-glyph box when no installed face has it. Realised
// fonts are cached for the life of the process (RealizeFont), so measuring a string that was
// measured before costs one table look-up per character. Like the rest of the graphics layer,
// the engine is used from one thread.

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/WinTypes.h"
#include "platform/gdi/text/FaceLookup.h"

struct FT_FaceRec_;
struct FT_SizeRec_;

namespace win::gdi::text {

// Pixel sizes beyond this are drawn at this size; a glyph bitmap grows with its square.
constexpr int kMaxFontPixelSize = 1000;

enum class GlyphQuality { Aliased, Antialiased };

struct FontMetrics {
  int pixelSize = 0;  // the em square in pixels
  int height = 0;     // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  bool fixedPitch = false;
  // Lines drawn for underline and strike-out: the first row relative to the baseline row
  // (positive below it) and the thickness in rows.
  int underlineOffset = 0;
  int underlineThickness = 1;
  int strikeOutOffset = 0;
  int strikeOutThickness = 1;
};

// A rendered glyph; `left` and `top` place its first pixel relative to the pen position on the
// baseline (top counts upwards).
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
  MaskFormat format = MaskFormat::Alpha8;
  std::vector<BYTE> bits;

  bool Empty() const { return width <= 0 || height <= 0; }
  CoverageMask Mask() const { return {bits.data(), width, height, stride, format}; }
};

class FontInstance {
 public:
  FontInstance(FT_FaceRec_* face, const FaceChoice& choice, LONG height);
  ~FontInstance();
  FontInstance(const FontInstance&) = delete;
  FontInstance& operator=(const FontInstance&) = delete;

  const FontMetrics& Metrics() const { return metrics; }
  const std::string& Family() const { return family; }
  BYTE GenericFamily() const { return genericFamily; }

  // Whole-pixel advance of one character; advances add up, there is no kerning.
  int Advance(char32_t ch) {
    if (ch < kNearChars) {
      const int cached = nearAdvances[ch];
      return cached >= 0 ? cached : LoadAdvance(ch);
    }
    return FarAdvance(ch);
  }

  // Monochrome for aliased quality, 8-bit coverage for antialiased quality.
  const Glyph& GlyphFor(char32_t ch, GlyphQuality quality) {
    if (ch < kNearChars) {
      const Glyph* cached = nearGlyphs[std::size_t(quality)][ch];
      if (cached) return *cached;
    }
    return LoadGlyph(ch, quality);
  }

 private:
  // Characters below this (Latin, Greek, Cyrillic, Hebrew, Arabic...) have table slots; the rest
  // are looked up by hash.
  static constexpr char32_t kNearChars = 0x800;

  void ComputeMetrics(LONG height);
  int LoadAdvance(char32_t ch);
  int FarAdvance(char32_t ch);
  const Glyph& LoadGlyph(char32_t ch, GlyphQuality quality);
  // The realised font of another face that has `ch` where this face has none, or nullptr.
  FontInstance* FallbackFor(char32_t ch);
  // Loads the glyph's outline for `ch` with the given FreeType load target and applies the
  // synthesised styles; false when the glyph has no outline.
  bool LoadOutline(char32_t ch, int loadTarget);
  Glyph Render(char32_t ch, GlyphQuality quality);

  FT_FaceRec_* face;
  FT_SizeRec_* size = nullptr;
  std::string family;
  BYTE genericFamily = FF_DONTCARE;
  bool synthesizeBold = false;
  bool synthesizeItalic = false;
  bool wantsBold = false;
  bool wantsItalic = false;
  int boldStrength = 0;  // pixels added to each advance by synthesised bold
  FontMetrics metrics;
  std::array<short, kNearChars> nearAdvances;
  std::unordered_map<char32_t, short> farAdvances;
  // Glyphs point into `rendered` of this instance or of the fallback font that drew them.
  std::array<std::array<const Glyph*, kNearChars>, 2> nearGlyphs{};
  std::array<std::unordered_map<char32_t, const Glyph*>, 2> farGlyphs;
  std::deque<Glyph> rendered;
  std::unordered_map<char32_t, FontInstance*> fallbacks;  // looked up, nullptr for none
};

// The cached realised font for a face choice and a logical height (lfHeight: negative is the
// character height, positive the cell height; 0 is not allowed here).
FontInstance& RealizeFont(const FaceChoice& choice, LONG height);

}  // namespace win::gdi::text
