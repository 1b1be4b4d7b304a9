/*
 * Draws a fixed picture with GDI calls: shapes at the upper left, regions at the upper right, text
 * below them, and frame controls with blending at the lower right. DrawRuntimeShowcase fills the
 * background first, then each section draws its caption and its samples at fixed coordinates. The
 * sections select the former object back before they delete their own, because an object must not
 * be deleted while a DC holds it. Text colour, background mode and fill mode stay changed in the
 * DC afterwards.
 */
#include "RuntimeShowcase.h"

#include <cstring>
#include <string>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/FrameControls.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/RgnPaint.h"
#include "platform/gdi/SystemColors.h"
#include "platform/gdi/text/Font.h"
#include "platform/gdi/text/TextApi.h"

namespace gallery {
namespace {

using namespace win;

// The caller owns the font and must delete it. A negative `height` asks for that character height,
// a positive one for the height of the cell.
HFONT MakeFont(int height, LONG weight, BYTE quality, const char* face) {
  LOGFONTA font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfQuality = quality;
  // `font` starts zeroed and the last byte is never written, so a name that is too long is cut but
  // still ended.
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&font);
}

void Caption(HDC dc, int x, int y, const char* text) {
  HGDIOBJ old = SelectObject(dc, MakeFont(-11, FW_BOLD, DEFAULT_QUALITY, "Tahoma"));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutA(dc, x, y, text, int(std::strlen(text)));
  // SelectObject returns the object it replaces, so putting `old` back yields the font made above.
  DeleteObject(SelectObject(dc, old));
}

void DrawShapes(HDC dc) {
  Caption(dc, 16, 12, "Shapes and pens");
  HGDIOBJ oldPen = SelectObject(dc, CreatePen(PS_SOLID, 3, RGB(0, 0, 128)));
  HGDIOBJ oldBrush = SelectObject(dc, CreateSolidBrush(RGB(255, 204, 102)));
  Ellipse(dc, 16, 36, 116, 116);
  // The new brush takes the place of the one before, which is deleted in the same statement;
  // `oldBrush` remains the DC's own until the end.
  DeleteObject(SelectObject(dc, CreateSolidBrush(RGB(102, 204, 153))));
  // The centre is (178, 76) and the arc runs counterclockwise from the right to the top, which
  // gives the upper right quarter.
  Pie(dc, 128, 36, 228, 116, 228, 76, 178, 36);
  DeleteObject(SelectObject(dc, CreateSolidBrush(RGB(153, 153, 255))));
  RoundRect(dc, 240, 36, 340, 116, 24, 24);
  // A dashed pen needs a width of 1, as wider ones are drawn solid. The gaps stay clear because
  // Caption set the background mode to transparent.
  DeleteObject(SelectObject(dc, CreatePen(PS_DASH, 1, RGB(128, 0, 0))));
  const POINT star[] = {{400, 36}, {424, 110}, {360, 64}, {440, 64}, {376, 110}};
  // The star's edges cross, and winding mode fills its middle too, which alternate mode would
  // leave open.
  SetPolyFillMode(dc, WINDING);
  Polygon(dc, star, 5);
  DeleteObject(SelectObject(dc, oldBrush));
  DeleteObject(SelectObject(dc, oldPen));
}

void DrawRegions(HDC dc) {
  Caption(dc, 464, 12, "Regions");
  HRGN ring = CreateEllipticRgn(464, 36, 624, 116);
  HRGN hole = CreateRoundRectRgn(504, 56, 584, 96, 16, 16);
  // CombineRgn needs an existing region as its target; `ring` is both the target and the first
  // source.
  CombineRgn(ring, ring, hole, RGN_DIFF);
  HBRUSH fill = CreateSolidBrush(RGB(204, 102, 153));
  FillRgn(dc, ring, fill);
  HBRUSH frame = CreateSolidBrush(RGB(64, 0, 64));
  FrameRgn(dc, ring, frame, 1, 1);
  DeleteObject(fill);
  DeleteObject(frame);
  DeleteObject(hole);
  DeleteObject(ring);
}

void DrawTextSamples(HDC dc) {
  Caption(dc, 16, 136, "Text: aliased and antialiased, DrawText word break and ellipsis");
  const std::string sample = "The quick brown fox jumps over the lazy dog \u20AC \u00E9";
  struct Line {
    BYTE quality;
    int height;
    int y;
  } lines[] = {{DEFAULT_QUALITY, -11, 160},
               {ANTIALIASED_QUALITY, -11, 178},
               {DEFAULT_QUALITY, -21, 196},
               {ANTIALIASED_QUALITY, -21, 222}};
  SetTextColor(dc, RGB(0, 0, 0));
  for (const Line& line : lines) {
    HGDIOBJ old = SelectObject(dc, MakeFont(line.height, FW_NORMAL, line.quality, "MS Sans Serif"));
    TextOutA(dc, 16, line.y, sample.data(), int(sample.size()));
    DeleteObject(SelectObject(dc, old));
  }
  RECT box{16, 256, 216, 320};
  // A system colour brush belongs to the system, so it is not deleted.
  FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
  // Keeps the text 4 pixels off the frame: the box becomes 20, 260, 212, 316.
  box = {box.left + 4, box.top + 4, box.right - 4, box.bottom - 4};
  const char* wrapped = "Word break keeps words whole and wraps them onto the next line.";
  DrawTextA(dc, wrapped, -1, &box, DT_WORDBREAK | DT_CENTER);
  RECT cut{232, 256, 392, 274};
  DrawTextA(dc, "An ellipsis ends a line that does not fit", -1, &cut,
            DT_SINGLELINE | DT_END_ELLIPSIS);
  RECT accel{232, 280, 392, 298};
  DrawTextA(dc, "&Underlined accelerator", -1, &accel, DT_SINGLELINE);
}

void DrawControlsAndBlend(HDC dc) {
  Caption(dc, 416, 256, "Frame controls and blending");
  RECT button{416, 280, 496, 304};
  DrawFrameControl(dc, &button, DFC_BUTTON, DFCS_BUTTONPUSH);
  RECT pushed{504, 280, 584, 304};
  DrawFrameControl(dc, &pushed, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
  RECT check{592, 284, 608, 300};
  DrawFrameControl(dc, &check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);

  HDC layer = CreateCompatibleDC(dc);
  // Made from `dc`, since a fresh memory DC holds a monochrome bitmap and one compatible with
  // `layer` would be monochrome too.
  HBITMAP pixels = CreateCompatibleBitmap(dc, 64, 48);
  HGDIOBJ oldBitmap = SelectObject(layer, pixels);
  RECT all{0, 0, 64, 48};
  HBRUSH blue = CreateSolidBrush(RGB(0, 64, 255));
  FillRect(layer, &all, blue);
  const BYTE alphas[] = {64, 127, 191};
  for (int i = 0; i < 3; ++i) {
    // The format 0 leaves only the constant alpha to count: about a quarter, a half and three
    // quarters. The step of 56 is less than the width of 64, so neighbours overlap by 8 columns.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, alphas[i], 0};
    AlphaBlend(dc, 416 + i * 56, 316 + i * 8, 64, 48, layer, 0, 0, 64, 48, blend);
  }
  DeleteObject(blue);
  SelectObject(layer, oldBitmap);
  DeleteObject(pixels);
  DeleteDC(layer);
}

}  // namespace

void DrawRuntimeShowcase(HDC dc) {
  RECT all{0, 0, kShowcaseWidth, kShowcaseHeight};
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  DrawShapes(dc);
  DrawRegions(dc);
  DrawTextSamples(dc);
  DrawControlsAndBlend(dc);
}

}  // namespace gallery
