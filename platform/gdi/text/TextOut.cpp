/*
 * Draws strings on a device context and keeps the text settings that steer the drawing.
 * ExtTextOutA measures the run, optionally replaces its pen positions by the caller's distances,
 * aligns it in logical coordinates and converts the result to device coordinates. It then paints
 * from back to front: rectangle, text background, glyphs, decorations. TextOutA is the same call
 * without rectangle or distances, and alignment and character extra set earlier apply to both.
 */
#include <string_view>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/Font.h"
#include "platform/gdi/text/GlyphRun.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/rtl/Utf8.h"

namespace win {
namespace {

// The run's left edge and cell top for a reference point and the DC's alignment.
POINT AlignRun(UINT align, POINT reference, int width, const gdi::text::FontMetrics& m) {
  POINT at = reference;
  // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the masked value
  // is compared as a whole; testing single bits would confuse the two.
  if ((align & TA_CENTER) == TA_CENTER) {
    at.x -= width / 2;
  } else if ((align & TA_CENTER) == TA_RIGHT) {
    at.x -= width;
  }
  if ((align & TA_BASELINE) == TA_BASELINE) {
    // The reference point lies on the baseline and the cell starts one ascent above it: y 50 with
    // ascent 12 gives a top of 38.
    at.y -= m.ascent;
  } else if ((align & TA_BASELINE) == TA_BOTTOM) {
    at.y -= m.height;
  }
  return at;
}

// `dx` holds a distance for every byte; a character advances by the sum over its bytes.
void PlaceByDistances(gdi::text::GlyphRun& run, std::string_view bytes, const INT* dx) {
  int pen = 0;
  std::size_t byte = 0;
  for (std::size_t i = 0; i < run.chars.size(); ++i) {
    run.pen[i] = pen;
    // Decoding the same bytes again gives each character's length, so `bytes` must be the text the
    // run was made from. Distances 5 and 0 for a two-byte character move the pen by 5.
    const std::size_t end = byte + vcl::DecodeUtf8Char(bytes, byte).Length;
    for (; byte < end; ++byte) pen += dx[byte];
  }
  run.width = pen;
}

void UpdateCurrentPosition(gdi::DeviceContext& dc, int left, int width) {
  const UINT horizontal = dc.state.textAlign & TA_CENTER;
  if (horizontal == TA_LEFT) {
    dc.state.currentPosition.x = left + width;
  } else if (horizontal == TA_RIGHT) {
    // `left` is already aligned, so the next right-aligned string will end where this one begins.
    // Centred text leaves the position alone.
    dc.state.currentPosition.x = left;
  }
}

}  // namespace

BOOL ExtTextOutA(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const INT* dx) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || (count > 0 && !text)) return FALSE;
  const gdi::text::SelectedFont font = gdi::text::ResolveFont(*dc);
  const gdi::text::FontMetrics& m = font.instance->Metrics();

  const std::string_view bytes(text ? text : "", count);
  gdi::text::GlyphRun run =
      gdi::text::MeasureRun(vcl::DecodeUtf8(bytes), *font.instance, dc->state.textCharacterExtra);
  // This must come before alignment, which needs the final width. The distances replace the font's
  // advances and the character extra alike.
  if (dx) PlaceByDistances(run, bytes, dx);

  const bool updateCP = (dc->state.textAlign & TA_UPDATECP) != 0;
  const POINT reference = updateCP ? dc->state.currentPosition : POINT{x, y};
  const POINT logical = AlignRun(dc->state.textAlign, reference, run.width, m);
  if (updateCP) UpdateCurrentPosition(*dc, logical.x, run.width);

  RECT deviceRect{};
  if (rect) deviceRect = gdi::LogicalToDevice(*dc, *rect);
  // This happens before the test for an empty run, so a call without text can be used to fill a
  // rectangle.
  if ((options & ETO_OPAQUE) && rect) gdi::FillDeviceRect(*dc, deviceRect, dc->state.bkColor);

  const POINT device = gdi::LogicalToDevice(*dc, logical);
  // The placement keeps a pointer to `deviceRect`, which therefore has to live until the drawing
  // is finished.
  gdi::text::RunPlacement at{device.x, device.y,
                             (options & ETO_CLIPPED) && rect ? &deviceRect : nullptr};
  if (run.chars.empty()) return TRUE;
  if (dc->state.bkMode == OPAQUE) {
    gdi::text::FillRunBackground(*dc, at, run.width, m.height, dc->state.bkColor);
  }
  gdi::text::DrawRunGlyphs(*dc, font, run, at, dc->state.textColor);
  gdi::text::DrawRunDecorations(*dc, font, at, run.width, dc->state.textColor);
  return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
  // A negative count would turn into a huge one when converted to UINT.
  if (count < 0) return FALSE;
  return ExtTextOutA(dc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

UINT SetTextAlign(HDC handle, UINT align) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return GDI_ERROR;
  const UINT previous = dc->state.textAlign;
  dc->state.textAlign = align & TA_MASK;
  return previous;
}

UINT GetTextAlign(HDC handle) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  return dc ? dc->state.textAlign : GDI_ERROR;
}

int SetTextCharacterExtra(HDC handle, int extra) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return int(0x80000000u);
  const int previous = dc->state.textCharacterExtra;
  dc->state.textCharacterExtra = extra;
  return previous;
}

int GetTextCharacterExtra(HDC handle) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  return dc ? dc->state.textCharacterExtra : int(0x80000000u);
}

}  // namespace win
