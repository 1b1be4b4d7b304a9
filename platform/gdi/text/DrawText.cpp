/*
 * Lays text out inside a logical rectangle and either measures it or paints it. The entry points
 * reduce their string arguments to a view and share one core, which resolves the font, sets up one
 * line measure, has the text broken into lines and then writes the size back or paints line by
 * line. The same measure serves layout and painting, so glyph positions follow the rules that
 * chose the line breaks. Positions stay logical until each line's origin and the clip rectangle
 * are converted to device coordinates.
 */
#include <cstring>
#include <string>
#include <string_view>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/text/Font.h"
#include "platform/gdi/text/GlyphRun.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/gdi/text/TextLayout.h"
#include "platform/rtl/Saturate.h"

namespace win {
namespace {

using gdi::text::GlyphRun;
using gdi::text::LayoutLine;
using gdi::text::LineMeasure;
using gdi::text::SelectedFont;
using gdi::text::TextLayout;

constexpr int kDefaultTabLength = 8;  // in average character widths

// Records the pen position before each character; the running x goes into every step because a
// tab's advance depends on where it starts.
GlyphRun MeasureLine(const std::u32string& chars, const LineMeasure& measure) {
  GlyphRun run;
  run.chars = chars;
  run.pen.resize(chars.size());
  run.tabsExpanded = measure.tabWidth > 0;
  int x = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    run.pen[i] = x;
    x = measure.Next(chars[i], x);
  }
  run.width = x;
  return run;
}

// DT_CENTER wins over DT_RIGHT. The 64-bit sum keeps extreme rectangles from overflowing: left 10,
// right 110 and width 31 give 10 + 69 / 2 = 44. A line wider than the space gets a negative offset
// and overhangs both sides.
int AlignedLeft(UINT format, int left, int right, int width) {
  if (format & DT_CENTER) {
    return vcl::ClampToInteger(left + (std::int64_t(right) - left - width) / 2);
  }
  if (format & DT_RIGHT) return vcl::SubtractSaturated(right, width);
  return left;
}

void DrawLine(gdi::DeviceContext& dc, const SelectedFont& font, const LayoutLine& line,
              const LineMeasure& measure, const gdi::text::RunPlacement& at, int lineHeight,
              UINT format) {
  const GlyphRun run = MeasureLine(line.text, measure);
  const COLORREF ink = dc.state.textColor;
  // DT_PREFIXONLY leaves just the underlines below. Otherwise the background must come first, or
  // it would cover the glyphs.
  if ((format & DT_PREFIXONLY) == 0) {
    if (dc.state.bkMode == OPAQUE) {
      gdi::text::FillRunBackground(dc, at, run.width, lineHeight, dc.state.bkColor);
    }
    gdi::text::DrawRunGlyphs(dc, font, run, at, ink);
    gdi::text::DrawRunDecorations(dc, font, at, run.width, ink);
  }
  for (std::size_t index : line.underlined) {
    gdi::text::UnderlineCharacter(dc, font, run, index, at, ink);
  }
}

int DrawTextCore(HDC handle, std::string_view text, RECT* rect, UINT format, DRAWTEXTPARAMS* params,
                 std::string* shown) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !rect) return 0;
  int tabLength = params && params->iTabLength > 0 ? params->iTabLength : kDefaultTabLength;
  if (format & DT_TABSTOP) {
    tabLength = int((format >> 8) & 0xFF);
    // These bits are also flags such as DT_CALCRECT (0x400), so a tab length of 4 left in place
    // would turn drawing into measuring.
    format &= ~0xFF00u;
  }
  const SelectedFont font =
      (format & DT_INTERNAL)
          ? gdi::text::ResolveFont(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)))
          : gdi::text::ResolveFont(*dc);
  const gdi::text::FontMetrics& m = font.instance->Metrics();
  const int lineHeight = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);

  LineMeasure measure;
  measure.font = font.instance;
  measure.charExtra = dc->state.textCharacterExtra;
  if (format & DT_EXPANDTABS) measure.tabWidth = tabLength * m.aveCharWidth;

  // Sums stop at the ends of the coordinate range: a rectangle may span all of it.
  const int left = vcl::AddSaturated(rect->left, params ? params->iLeftMargin : 0);
  const int right = vcl::SubtractSaturated(rect->right, params ? params->iRightMargin : 0);
  const TextLayout layout =
      gdi::text::LayoutText(text, format, vcl::SubtractSaturated(right, left), measure);
  const int textHeight = vcl::ClampToInteger(std::int64_t(layout.lines.size()) * lineHeight);
  if (params) params->uiLengthDrawn = UINT(text.size());
  // Done before the DT_CALCRECT return, so measuring alone also yields the shortened string.
  if (shown && (format & DT_MODIFYSTRING)) *shown = gdi::text::ApplyEllipses(text, layout);

  if (format & DT_CALCRECT) {
    // `left` already includes the left margin: rect->left 10, margins of 5 and width 100 give 15 +
    // 100 + 5 = 120.
    rect->right = vcl::ClampToInteger(std::int64_t(left) + layout.width +
                                      (params ? params->iRightMargin : 0));
    rect->bottom = vcl::AddSaturated(rect->top, textHeight);
    return textHeight;
  }

  int top = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) {
      top = vcl::ClampToInteger(top + (std::int64_t(rect->bottom) - rect->top - lineHeight) / 2);
    } else if (format & DT_BOTTOM) {
      top = vcl::SubtractSaturated(rect->bottom, lineHeight);
    }
  }
  // Clips to the caller's full rectangle, not the one narrowed by margins. Placements point to
  // this local, so it must outlive the loop.
  const RECT deviceClip = gdi::LogicalToDevice(*dc, *rect);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const LayoutLine& line = layout.lines[i];
    const int lineTop = vcl::ClampToInteger(top + std::int64_t(i) * lineHeight);
    // An edit control shows no partly visible line after the first.
    if ((format & DT_EDITCONTROL) && i > 0 && std::int64_t(lineTop) + lineHeight > rect->bottom) {
      break;
    }
    const POINT device =
        gdi::LogicalToDevice(*dc, POINT{AlignedLeft(format, left, right, line.width), lineTop});
    const gdi::text::RunPlacement at{device.x, device.y,
                                     (format & DT_NOCLIP) ? nullptr : &deviceClip};
    DrawLine(*dc, font, line, measure, at, lineHeight, format);
  }
  if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))) {
    // Measured from the rectangle's top: a 20-high line centred in 0 to 50 starts at 15 and
    // returns 35.
    return vcl::ClampToInteger(std::int64_t(top) - rect->top + textHeight);
  }
  return textHeight;
}

// A negative count means the text ends at its NUL; otherwise exactly `count` bytes are taken,
// embedded NULs included.
std::string_view TextOf(LPCSTR text, int count) {
  if (!text) return {};
  return count < 0 ? std::string_view(text) : std::string_view(text, std::size_t(count));
}

}  // namespace

int DrawTextExA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
  return DrawTextCore(dc, TextOf(text, count), rect, format, params, nullptr);
}

int DrawTextA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format) {
  return DrawTextCore(dc, TextOf(text, count), rect, format, nullptr, nullptr);
}

int DrawTextA(HDC dc, std::string& text, RECT* rect, UINT format) {
  // The core reads `text` through a view, so changes go to a copy; starting it as `text` keeps the
  // string intact if the core returns early.
  std::string shown = text;
  const int height = DrawTextCore(dc, text, rect, format, nullptr, &shown);
  if (format & DT_MODIFYSTRING) text = std::move(shown);
  return height;
}

}  // namespace win
