/*
 * Measures one line of text and turns it into drawing calls. MeasureRun fixes the pen positions
 * once, and the drawing functions add them to the placement's left edge, so glyphs and accelerator
 * lines agree. The background has to be painted first, since it would cover glyphs drawn before
 * it. Lines and backgrounds are filled through FillClipped and glyphs go to PaintMask, both
 * limited by the placement's optional clip.
 */
#include "platform/gdi/text/GlyphRun.h"

#include <algorithm>
#include <utility>

namespace win::gdi::text {
namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

void FillClipped(DeviceContext& dc, RECT rect, const RECT* deviceClip, COLORREF colour) {
  if (deviceClip) rect = Intersect(rect, *deviceClip);
  // Rectangles that do not overlap intersect to an inverted one: spans 0 to 10 and 20 to 30 give
  // left 20, right 10, and nothing is filled.
  if (rect.left < rect.right && rect.top < rect.bottom) FillDeviceRect(dc, rect, colour);
}

void FillRows(DeviceContext& dc, const RunPlacement& at, int left, int right, int firstRow,
              int rows, COLORREF colour) {
  FillClipped(dc, RECT{left, firstRow, right, firstRow + rows}, at.deviceClip, colour);
}

}  // namespace

GlyphRun MeasureRun(std::u32string chars, FontInstance& font, int charExtra) {
  GlyphRun run;
  run.chars = std::move(chars);
  run.pen.resize(run.chars.size());
  int x = 0;
  for (std::size_t i = 0; i < run.chars.size(); ++i) {
    // The pen is stored before the advance is added: advances 7 and 8 with an extra of 1 give pens
    // 0 and 8 and a width of 17.
    run.pen[i] = x;
    x += font.Advance(run.chars[i]) + charExtra;
  }
  run.width = x;
  return run;
}

void FillRunBackground(DeviceContext& dc, const RunPlacement& at, int width, int height,
                       COLORREF colour) {
  FillClipped(dc, RECT{at.left, at.top, at.left + width, at.top + height}, at.deviceClip, colour);
}

void DrawRunGlyphs(DeviceContext& dc, const SelectedFont& font, const GlyphRun& run,
                   const RunPlacement& at, COLORREF colour) {
  const int baseline = at.top + font.instance->Metrics().ascent;
  for (std::size_t i = 0; i < run.chars.size(); ++i) {
    if (run.tabsExpanded && run.chars[i] == '\t') continue;
    const Glyph& glyph = font.instance->GlyphFor(run.chars[i], font.quality);
    if (glyph.Empty()) continue;
    // `top` counts upwards while rows count downwards, so it is subtracted: baseline 20 and top 12
    // start the glyph at row 8.
    const POINT origin{at.left + run.pen[i] + glyph.left, baseline - glyph.top};
    PaintMask(dc, origin, glyph.Mask(), colour, at.deviceClip);
  }
}

void DrawRunDecorations(DeviceContext& dc, const SelectedFont& font, const RunPlacement& at,
                        int width, COLORREF colour) {
  const FontMetrics& m = font.instance->Metrics();
  const int baseline = at.top + m.ascent;
  if (font.logFont->lfUnderline) {
    FillRows(dc, at, at.left, at.left + width, baseline + m.underlineOffset, m.underlineThickness,
             colour);
  }
  if (font.logFont->lfStrikeOut) {
    FillRows(dc, at, at.left, at.left + width, baseline + m.strikeOutOffset, m.strikeOutThickness,
             colour);
  }
}

void UnderlineCharacter(DeviceContext& dc, const SelectedFont& font, const GlyphRun& run,
                        std::size_t index, const RunPlacement& at, COLORREF colour) {
  const FontMetrics& m = font.instance->Metrics();
  const int left = at.left + run.pen[index];
  // The last character has no following pen position, so the run's width closes its line. `index`
  // must lie inside the run.
  const int right = index + 1 < run.pen.size() ? at.left + run.pen[index + 1] : at.left + run.width;
  FillRows(dc, at, left, right, at.top + m.ascent + m.underlineOffset, m.underlineThickness,
           colour);
}

}  // namespace win::gdi::text
