/*
 * Builds edges, push buttons, check boxes, scroll arrows and caption buttons out of solid
 * rectangles in system colours, and draws focus rectangles pixel by pixel with XOR. The public
 * calls turn the handle into a DrawTarget and answer FALSE when that or the rectangle pointer is
 * null. Frames go through a helper that shrinks its rectangle ring by ring, so what remains is the
 * face for the symbol. Later fills cover earlier ones, so painting runs from frame to face to
 * symbol.
 */
#include "platform/gdi/FrameControls.h"

#include <algorithm>

#include "platform/gdi/DcApi.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/SystemColors.h"

namespace win {
namespace {

using gdi::DeviceContext;
using gdi::DrawTarget;

// Empty or inverted rectangles paint nothing, so callers may pass what is left after borders have
// used a rectangle up. The raster operation is set after SolidInk, so the colour replaces the
// pixels whatever mode the ink came with.
void Fill(DeviceContext& dc, const RECT& r, COLORREF colour) {
  if (r.left >= r.right || r.top >= r.bottom) return;
  gdi::Ink ink = gdi::SolidInk(dc, colour);
  ink.rop2 = R2_COPYPEN;
  gdi::PaintLogicalRegion(dc, gdi::Region(r), ink);
}

RECT Shifted(const RECT& r, LONG dx, LONG dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

void FillSys(DeviceContext& dc, const RECT& r, int index) { Fill(dc, r, GetSysColor(index)); }

struct BorderColours {
  int light;
  int dark;
};

// One border of a DrawEdge call: the colours of its top-left and bottom-right lines.
BorderColours Colours(bool outer, UINT edge, UINT flags) {
  const UINT raised = outer ? BDR_RAISEDOUTER : BDR_RAISEDINNER;
  const bool soft = flags & BF_SOFT;
  // BF_MONO is tested first and so wins over BF_FLAT; both ignore raised or sunken and give all
  // four sides one colour.
  if (flags & BF_MONO) {
    const int c = outer ? COLOR_WINDOWFRAME : COLOR_WINDOW;
    return {c, c};
  }
  if (flags & BF_FLAT) {
    const int c = outer ? COLOR_BTNSHADOW : COLOR_BTNFACE;
    return {c, c};
  }
  if (edge & raised) {
    if (outer) return {soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    return {soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  }
  if (outer) return {soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
  return {soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

// Draws one ring of the sides in `flags` and shrinks `r` past it.
void DrawBorder(DeviceContext& dc, RECT& r, BorderColours colours, UINT flags) {
  const COLORREF light = GetSysColor(colours.light);
  const COLORREF dark = GetSysColor(colours.dark);
  // The right and bottom lines run full length and own the corners they touch. For {0, 0, 10, 10}
  // with BF_RECT the top line covers x 0 to 8, the right line all of x = 9, and `r` ends as {1, 1,
  // 9, 9}.
  const LONG topEnd = (flags & BF_RIGHT) ? r.right - 1 : r.right;
  const LONG leftEnd = (flags & BF_BOTTOM) ? r.bottom - 1 : r.bottom;
  if (flags & BF_TOP) Fill(dc, RECT{r.left, r.top, topEnd, r.top + 1}, light);
  if (flags & BF_LEFT) Fill(dc, RECT{r.left, r.top, r.left + 1, leftEnd}, light);
  if (flags & BF_RIGHT) Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, dark);
  if (flags & BF_BOTTOM) Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, dark);
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_RIGHT) --r.right;
  if (flags & BF_BOTTOM) --r.bottom;
}

// The order matters: the outer border shrinks `r`, the inner one is drawn in what remains, and the
// fill takes the rest.
void Edge(DeviceContext& dc, RECT& r, UINT edge, UINT flags) {
  if (edge & BDR_OUTER) DrawBorder(dc, r, Colours(true, edge, flags), flags);
  if (edge & BDR_INNER) DrawBorder(dc, r, Colours(false, edge, flags), flags);
  if (flags & BF_MIDDLE) FillSys(dc, r, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
}

// Paints the '#' cells of a small glyph with its top-left cell at (x, y).
void Glyph(DeviceContext& dc, LONG x, LONG y, std::initializer_list<const char*> rows,
           COLORREF colour) {
  LONG row = 0;
  for (const char* line : rows) {
    for (LONG column = 0; line[column]; ++column) {
      if (line[column] == '#')
        Fill(dc, RECT{x + column, y + row, x + column + 1, y + row + 1}, colour);
    }
    ++row;
  }
}

UINT ButtonEdgeFlags(UINT state) {
  UINT flags = BF_RECT | BF_MIDDLE;
  if (state & DFCS_FLAT) flags |= BF_FLAT;
  if (state & DFCS_MONO) flags |= BF_MONO;
  return flags;
}

// A push button's frame; answers the face rectangle.
RECT PushFrame(DeviceContext& dc, const RECT& rect, UINT state) {
  // Raised and sunken edges both have two borders, so {0, 0, 16, 14} leaves the face {2, 2, 14,
  // 12}.
  RECT face = rect;
  const bool down = state & (DFCS_PUSHED | DFCS_CHECKED);
  Edge(dc, face, down ? EDGE_SUNKEN : EDGE_RAISED, ButtonEdgeFlags(state) | BF_SOFT);
  return face;
}

// A scroll or caption button's frame, which DFCS_CHECKED never holds down; answers the face,
// moved one pixel down and right while pushed.
RECT SmallButtonFace(DeviceContext& dc, const RECT& rect, UINT state) {
  const RECT face = PushFrame(dc, rect, state & ~DFCS_CHECKED);
  return (state & DFCS_PUSHED) ? Shifted(face, 1, 1) : face;
}

void CheckBox(DeviceContext& dc, const RECT& rect, UINT state) {
  // The box is the largest square that fits, at the left edge and centred vertically: a 13 by 21
  // rectangle gets a 13 by 13 box starting 4 pixels down.
  const LONG size = std::min(rect.right - rect.left, rect.bottom - rect.top);
  const LONG top = rect.top + (rect.bottom - rect.top - size) / 2;
  RECT box{rect.left, top, rect.left + size, top + size};
  const bool inactive = state & DFCS_INACTIVE;
  const bool shaded =
      inactive || (state & DFCS_PUSHED) || ((state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED));
  // A flat or mono box loses one pixel per side and a sunken one two, so a 13-pixel box leaves 11
  // or 9 pixels for the fill and the 7-pixel mark.
  if (state & (DFCS_FLAT | DFCS_MONO)) {
    const int border = (state & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW;
    DrawBorder(dc, box, BorderColours{border, border}, BF_RECT);
  } else {
    Edge(dc, box, EDGE_SUNKEN, BF_RECT);
  }
  FillSys(dc, box, shaded ? COLOR_BTNFACE : COLOR_WINDOW);
  if (!(state & DFCS_CHECKED)) return;
  const COLORREF mark =
      GetSysColor((inactive || (state & DFCS_BUTTON3STATE)) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
  const LONG x = box.left + (box.right - box.left - 7) / 2;
  const LONG y = box.top + (box.bottom - box.top - 7) / 2;
  Glyph(dc, x, y, {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."},
        mark);
}

// A solid triangle pointing in `direction` (DFCS_SCROLLUP ... DFCS_SCROLLRIGHT) centred in face.
void Arrow(DeviceContext& dc, const RECT& face, UINT direction, COLORREF colour) {
  const LONG w = face.right - face.left, h = face.bottom - face.top;
  // A quarter of the shorter side, rounded up, but at least one line: a 13 by 13 face gives 4
  // lines, the widest 7 pixels.
  const LONG depth = std::max<LONG>(1, (std::min(w, h) + 3) / 4);
  const bool vertical = direction == DFCS_SCROLLUP || direction == DFCS_SCROLLDOWN;
  const LONG cx = face.left + w / 2, cy = face.top + h / 2;
  for (LONG i = 0; i < depth; ++i) {
    // Line i from the tip has 2i + 1 pixels.
    const LONG offset = (direction == DFCS_SCROLLUP || direction == DFCS_SCROLLLEFT)
                            ? i - depth / 2
                            : depth / 2 - i;
    if (vertical) {
      Fill(dc, RECT{cx - i, cy + offset, cx + i + 1, cy + offset + 1}, colour);
    } else {
      Fill(dc, RECT{cx + offset, cy - i, cx + offset + 1, cy + i + 1}, colour);
    }
  }
}

void ScrollButton(DeviceContext& dc, const RECT& rect, UINT state) {
  const RECT face = SmallButtonFace(dc, rect, state);
  const UINT direction = state & 0x3;
  if (state & DFCS_INACTIVE) {
    // The highlight goes first, one pixel down and right, so the shadow arrow covers it where they
    // overlap and only a light rim shows.
    Arrow(dc, Shifted(face, 1, 1), direction, GetSysColor(COLOR_BTNHIGHLIGHT));
    Arrow(dc, face, direction, GetSysColor(COLOR_BTNSHADOW));
    return;
  }
  Arrow(dc, face, direction, GetSysColor(COLOR_BTNTEXT));
}

void CaptionButton(DeviceContext& dc, const RECT& rect, UINT state) {
  const RECT face = SmallButtonFace(dc, rect, state);
  const COLORREF ink = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
  // The symbols are 8 by 7 cells; in a 12 by 10 face they start 2 pixels in and 1 down. `face` is
  // already shifted while pushed, so the symbol moves with it.
  const LONG x = face.left + (face.right - face.left - 8) / 2;
  const LONG y = face.top + (face.bottom - face.top - 7) / 2;
  switch (state & 0xF) {
    case DFCS_CAPTIONCLOSE:
      Glyph(dc, x, y,
            {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##"},
            ink);
      break;
    case DFCS_CAPTIONMIN:
      Glyph(dc, x, y,
            {"........", "........", "........", "........", "........", "######..", "######.."},
            ink);
      break;
    case DFCS_CAPTIONMAX:
      Glyph(dc, x, y,
            {"########", "########", "#......#", "#......#", "#......#", "#......#", "########"},
            ink);
      break;
    case DFCS_CAPTIONRESTORE:
      Glyph(dc, x, y,
            {"..######", "..#....#", "######.#", "######.#", "#....###", "#....#..", "######.."},
            ink);
      break;
    default:
      break;
  }
}

}  // namespace

BOOL DrawFocusRect(HDC handle, const RECT* rect) {
  DrawTarget dc(handle);
  if (!dc || !rect) return FALSE;
  const RECT& r = *rect;
  if (r.left >= r.right || r.top >= r.bottom) return TRUE;
  gdi::Ink ink;
  ink.colour = gdi::kWhitePixel;
  ink.rop2 = R2_XORPEN;
  // Parity is counted from the rectangle's own corner, so a second call with the same rectangle
  // hits the same pixels and restores them.
  const auto dot = [&](LONG x, LONG y) {
    if (((x - r.left) + (y - r.top)) % 2 == 0) gdi::PaintLogicalPixel(*dc, POINT{x, y}, ink);
  };
  for (LONG x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    // In a rectangle one pixel high, top and bottom are the same row, and a second XOR would erase
    // the dots.
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  // The corner rows are left out because the horizontal pass has already done them.
  for (LONG y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
  return TRUE;
}

BOOL DrawEdge(HDC handle, RECT* rect, UINT edge, UINT flags) {
  DrawTarget dc(handle);
  if (!dc || !rect) return FALSE;
  // Edge shrinks the rectangle it is given, so it gets a copy; without BF_ADJUST the caller's
  // stays unchanged.
  RECT inside = *rect;
  Edge(*dc, inside, edge, flags);
  if (flags & BF_ADJUST) *rect = inside;
  return TRUE;
}

BOOL DrawFrameControl(HDC handle, RECT* rect, UINT type, UINT state) {
  DrawTarget dc(handle);
  if (!dc || !rect) return FALSE;
  switch (type) {
    case DFC_BUTTON:
      // This test must come before the check box one: DFCS_BUTTONPUSH (0x10) lies outside the 0xF
      // mask, so a plain push button would also match DFCS_BUTTONCHECK, which is zero.
      if (state & DFCS_BUTTONPUSH) {
        const RECT face = PushFrame(*dc, *rect, state);
        if (state & DFCS_ADJUSTRECT) *rect = face;
        return TRUE;
      }
      if ((state & 0xF) == DFCS_BUTTONCHECK || (state & 0xF) == DFCS_BUTTON3STATE) {
        CheckBox(*dc, *rect, state);
        return TRUE;
      }
      return FALSE;
    case DFC_SCROLL:
      ScrollButton(*dc, *rect, state);
      return TRUE;
    case DFC_CAPTION:
      CaptionButton(*dc, *rect, state);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace win
