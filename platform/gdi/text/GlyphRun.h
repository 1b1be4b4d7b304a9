#pragma once
// Drawing one line of text on a device context: glyphs at given pen positions, the opaque cell
// behind them, and the font's underline and strike-out lines. Shared by ExtTextOut and DrawText.

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/Font.h"

namespace win::gdi::text {

struct GlyphRun {
  std::u32string chars;
  std::vector<int> pen;       // pen x of each character, relative to the run's left edge
  int width = 0;              // where the pen stands after the last character
  bool tabsExpanded = false;  // tabs only move the pen
};

// Pen positions from the font's advances plus the character extra.
GlyphRun MeasureRun(std::u32string chars, FontInstance& font, int charExtra);

// The run's cell: `left`, `top` in device coordinates; its height is the font's.
struct RunPlacement {
  int left = 0;
  int top = 0;
  const RECT* deviceClip = nullptr;  // limits drawing beyond the DC's clip
};

void FillRunBackground(DeviceContext& dc, const RunPlacement& at, int width, int height,
                       COLORREF colour);
void DrawRunGlyphs(DeviceContext& dc, const SelectedFont& font, const GlyphRun& run,
                   const RunPlacement& at, COLORREF colour);
// Underline and strike-out as the logical font asks for them, across `width` pixels.
void DrawRunDecorations(DeviceContext& dc, const SelectedFont& font, const RunPlacement& at,
                        int width, COLORREF colour);
// Underlines character `index` of the run (an accelerator).
void UnderlineCharacter(DeviceContext& dc, const SelectedFont& font, const GlyphRun& run,
                        std::size_t index, const RunPlacement& at, COLORREF colour);

}  // namespace win::gdi::text
