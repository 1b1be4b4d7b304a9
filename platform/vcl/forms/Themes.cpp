/*
 * Turns themed element values into part and state numbers and paints those parts with plain GDI
 * fills, frames and shapes. A GetElementDetails overload picks the numbers, DrawElement sends them
 * to the painter for the element, and the painter chooses its colours from the state. The
 * overloads rely on the order of the enum values, so reordering an enum changes what is drawn.
 * Part 0 stands for "don't care" and draws nothing.
 */
#include "platform/vcl/forms/Themes.h"

#include <algorithm>

#include "platform/gdi/Brush.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/Pen.h"
#include "platform/user/Rect.h"

namespace vcl {

namespace {

// The system's part numbers.
constexpr Integer BP_PUSHBUTTON = 1;
constexpr Integer BP_CHECKBOX = 3;
constexpr Integer HP_HEADERITEM = 1;
constexpr Integer TABP_TABITEM = 1;
constexpr Integer TABP_PANE = 9;
constexpr Integer EBP_HEADERBACKGROUND = 1;
constexpr Integer EBP_NORMALGROUPBACKGROUND = 5;
constexpr Integer EBP_NORMALGROUPCOLLAPSE = 6;
constexpr Integer EBP_NORMALGROUPEXPAND = 7;
constexpr Integer EBP_NORMALGROUPHEAD = 8;

// The runtime's theme: a light, flat look with blue outlines (0x00BBGGRR).
constexpr win::COLORREF kOutline = 0x00743C00;
// With blue in the high byte, 0x0037B1E8 is red 0xE8, green 0xB1, blue 0x37: an orange.
constexpr win::COLORREF kOutlineHot = 0x0037B1E8;
constexpr win::COLORREF kFace = 0x00F0F4F4;
constexpr win::COLORREF kFacePressed = 0x00D8DEE2;
constexpr win::COLORREF kDisabledOutline = 0x00BFC8CA;
constexpr win::COLORREF kDisabledFace = 0x00F5F8F8;
constexpr win::COLORREF kBox = 0x00FFFFFF;
constexpr win::COLORREF kMark = 0x0021A121;
constexpr win::COLORREF kHeaderFace = 0x00E9EAEB;
constexpr win::COLORREF kHeaderLine = 0x00BEC6C7;
constexpr win::COLORREF kExplorerLight = 0x00F7DFD6;
constexpr win::COLORREF kExplorerHead = 0x00F7D3C6;
constexpr win::COLORREF kExplorerSkyTop = 0x00E7A27B;
constexpr win::COLORREF kExplorerSkyBottom = 0x00D67563;
constexpr win::COLORREF kExplorerRim = 0x00DEB9A5;
constexpr win::COLORREF kExplorerInk = 0x00C65D21;
constexpr win::COLORREF kExplorerInkHot = 0x00FF8E42;

// The right and bottom edges are excluded, so a rectangle {x, y, x + 1, y + 3} paints one column
// of three pixels. The painters below count on this.
void Fill(win::HDC dc, const win::RECT& r, win::COLORREF colour) {
  const win::HBRUSH brush = win::CreateSolidBrush(colour);
  win::FillRect(dc, &r, brush);
  win::DeleteObject(brush);
}

// Draws a border one pixel wide just inside r and leaves the interior alone, so it is called after
// Fill, which would cover it.
void Frame(win::HDC dc, const win::RECT& r, win::COLORREF colour) {
  const win::HBRUSH brush = win::CreateSolidBrush(colour);
  win::FrameRect(dc, &r, brush);
  win::DeleteObject(brush);
}

// A chevron four rows high with strokes two pixels wide, its apex at (cx, top) pointing up, or
// at (cx, top + 3) pointing down.
void Chevron(win::HDC dc, Integer cx, Integer top, bool up, win::COLORREF colour) {
  // Row i moves both strokes i pixels away from cx. At the apex they overlap and cover cx - 1 to
  // cx + 1; at i = 3 they cover cx - 4, cx - 3 and cx + 3, cx + 4.
  for (Integer i = 0; i < 4; ++i) {
    const Integer y = up ? top + i : top + 3 - i;
    Fill(dc, win::RECT{cx - i - 1, y, cx - i + 1, y + 1}, colour);
    Fill(dc, win::RECT{cx + i, y, cx + i + 2, y + 1}, colour);
  }
}

// A gradient from `from` to `to` across the rectangle, by rows or by columns.
void Gradient(win::HDC dc, const win::RECT& r, win::COLORREF from, win::COLORREF to,
              bool vertical) {
  const Integer steps = vertical ? r.bottom - r.top : r.right - r.left;
  for (Integer i = 0; i < steps; ++i) {
    // Each channel is mixed on its own in signed arithmetic, since it may fall as well as rise.
    // Dividing by steps - 1 makes the last step exactly `to`: from 123 to 99 in 25 rows, row i
    // gets 123 - i and row 24 gets 99. The max avoids a division by zero for a single step, which
    // gets `from`.
    const auto mix = [&](int shift) {
      const Integer a = Integer((from >> shift) & 0xFF), b = Integer((to >> shift) & 0xFF);
      return win::COLORREF(a + (b - a) * i / std::max<Integer>(steps - 1, 1)) << shift;
    };
    const win::COLORREF colour = mix(0) | mix(8) | mix(16);
    Fill(dc,
         vertical ? win::RECT{r.left, r.top + i, r.right, r.top + i + 1}
                  : win::RECT{r.left + i, r.top, r.left + i + 1, r.bottom},
         colour);
  }
}

// A round button with a double chevron: up to collapse, down to expand.
void DrawGroupButton(win::HDC dc, Integer state, bool collapse, const win::RECT& r) {
  // The circle fits the shorter side and is centred on the longer one. Ellipse leaves out its
  // right and bottom edges, so a 20 by 20 rectangle gives size 19, and the + 1 in the call makes
  // the circle fill all 20 pixels.
  const Integer size = std::min(r.right - r.left, r.bottom - r.top) - 1;
  const Integer left = r.left + (r.right - r.left - size) / 2;
  const Integer top = r.top + (r.bottom - r.top - size) / 2;
  const win::HBRUSH face = win::CreateSolidBrush(state == 3 ? kExplorerLight : kBox);
  const win::HPEN rim = win::CreatePen(win::PS_SOLID, 1, state == 2 ? kOutlineHot : kExplorerRim);
  const win::HGDIOBJ oldBrush = win::SelectObject(dc, face);
  const win::HGDIOBJ oldPen = win::SelectObject(dc, rim);
  win::Ellipse(dc, left, top, left + size + 1, top + size + 1);
  // The old pen and brush go back first, because GDI objects must not be deleted while selected
  // into a DC.
  win::SelectObject(dc, oldPen);
  win::SelectObject(dc, oldBrush);
  win::DeleteObject(rim);
  win::DeleteObject(face);
  const Integer cx = left + size / 2;
  const Integer cy = top + size / 2;
  const win::COLORREF ink = state == 2 ? kExplorerInkHot : kExplorerInk;
  // The chevrons are four rows high each and meet without a gap: rows cy - 4 to cy - 1, then cy to
  // cy + 3.
  Chevron(dc, cx, cy - 4, collapse, ink);
  Chevron(dc, cx, cy, collapse, ink);
}

void DrawCheckBox(win::HDC dc, Integer state, const win::RECT& r) {
  // States 1-4 unchecked, 5-8 checked, 9-12 mixed; within each: normal, hot, pressed, disabled.
  const Integer kind = (state - 1) / 4;
  // States count from 1, hence the - 1: state 7 gives kind 1 and look 2, a checked box held down.
  const Integer look = (state - 1) % 4;
  const Integer size = 13;
  // The box stays 13 pixels whatever the size of r: in a width of 20 it starts (20 - 13) / 2 = 3
  // pixels in. In a smaller r it reaches past the edges, as only ClipRect limits the drawing.
  const Integer left = r.left + (r.right - r.left - size) / 2;
  const Integer top = r.top + (r.bottom - r.top - size) / 2;
  const win::RECT box{left, top, left + size, top + size};
  const bool disabled = look == 3;
  Fill(dc, box, disabled ? kDisabledFace : (look == 2 ? kFacePressed : kBox));
  Frame(dc, box, disabled ? kDisabledOutline : (look == 1 ? kOutlineHot : kOutline));
  const win::COLORREF mark = disabled ? kDisabledOutline : kMark;
  if (kind == 1) {
    // A tick: down-right for three columns, then up-right for four.
    for (Integer i = 0; i < 7; ++i) {
      const Integer x = left + 3 + i;
      // From i = 0 to 6 the top of the column lies at top + 5, 6, 7, 6, 5, 4, 3. With three pixels
      // per column the tick stays inside the frame.
      const Integer y = i < 3 ? top + 5 + i : top + 7 - (i - 2);
      Fill(dc, win::RECT{x, y, x + 1, y + 3}, mark);
    }
  } else if (kind == 2) {
    // The mixed mark is a filled square of 13 - 3 - 3 = 7 pixels.
    Fill(dc, win::RECT{left + 3, top + 3, left + size - 3, top + size - 3}, mark);
  }
}

void DrawPushButton(win::HDC dc, Integer state, const win::RECT& r) {
  const bool disabled = state == 4;
  Fill(dc, r, disabled ? kDisabledFace : (state == 3 ? kFacePressed : kFace));
  Frame(dc, r, disabled ? kDisabledOutline : kOutline);
  // Hot and defaulted buttons get a second frame one pixel inside the outline, so the outline
  // itself stays visible.
  if (state == 2 || state == 5) {
    win::RECT inner = r;
    win::InflateRect(&inner, -1, -1);
    Frame(dc, inner, kOutlineHot);
  }
}

void DrawHeaderItem(win::HDC dc, Integer state, const win::RECT& r) {
  Fill(dc, r, state == 3 ? kFacePressed : (state == 2 ? kBox : kHeaderFace));
  Fill(dc, win::RECT{r.left, r.bottom - 3, r.right, r.bottom},
       state == 2 ? kOutlineHot : kHeaderLine);
  // The separator stops one pixel short of the strip at the bottom: in an item 20 high it covers
  // rows 3 to 15 and the strip rows 17 to 19.
  Fill(dc, win::RECT{r.right - 1, r.top + 3, r.right, r.bottom - 4}, kHeaderLine);
}

void DrawTab(win::HDC dc, Integer part, Integer state, const win::RECT& r) {
  // The pane has no states, so it is done before the state is looked at. A selected tab uses the
  // same fill, which makes the two look joined.
  if (part == TABP_PANE) {
    Fill(dc, r, kBox);
    Frame(dc, r, kHeaderLine);
    return;
  }
  Fill(dc, r, state == 3 ? kBox : (state == 2 ? kFace : kHeaderFace));
  Frame(dc, r, kHeaderLine);
  // Painted last because it covers the top edge of the frame.
  if (state == 2 || state == 3) Fill(dc, win::RECT{r.left, r.top, r.right, r.top + 2}, kOutlineHot);
}

void DrawExplorerBar(win::HDC dc, Integer part, Integer state, const win::RECT& r) {
  switch (part) {
    case EBP_HEADERBACKGROUND:
      Gradient(dc, r, kExplorerSkyTop, kExplorerSkyBottom, true);
      break;
    case EBP_NORMALGROUPHEAD:
      // Runs by columns, from white at the left to the head colour at the right; the header
      // background above runs by rows.
      Gradient(dc, r, kBox, kExplorerHead, false);
      break;
    case EBP_NORMALGROUPBACKGROUND:
      Fill(dc, r, kExplorerLight);
      Frame(dc, r, kBox);
      break;
    case EBP_NORMALGROUPCOLLAPSE:
    case EBP_NORMALGROUPEXPAND:
      DrawGroupButton(dc, state, part == EBP_NORMALGROUPCOLLAPSE, r);
      break;
    default:
      break;
  }
}

}  // namespace

TThemeServices& ThemeServices() {
  // Created on the first call and shared by all callers, so switching themes on or off takes
  // effect for the whole program.
  static TThemeServices services;
  return services;
}

TThemedElementDetails TThemeServices::GetElementDetails(TThemedButton Detail) const {
  if (Detail == tbButtonDontCare) return {teButton, 0, 0};
  // The enum values double as state numbers: push buttons are 1 to 5 and keep their value. Check
  // boxes follow from 6 and are shifted back by 5, so tbCheckBoxCheckedNormal, 10, becomes state 5
  // and tbCheckBoxMixedDisabled, 17, becomes state 12.
  if (Detail <= tbPushButtonDefaulted) return {teButton, BP_PUSHBUTTON, Integer(Detail)};
  return {teButton, BP_CHECKBOX, Integer(Detail - tbPushButtonDefaulted)};
}

TThemedElementDetails TThemeServices::GetElementDetails(TThemedHeader Detail) const {
  if (Detail == thHeaderDontCare) return {teHeader, 0, 0};
  return {teHeader, HP_HEADERITEM, Integer(Detail)};
}

TThemedElementDetails TThemeServices::GetElementDetails(TThemedTab Detail) const {
  switch (Detail) {
    case ttTabDontCare:
      return {teTab, 0, 0};
    // Needs its own case: its enum value would otherwise pass as the state of a tab item.
    case ttPane:
      return {teTab, TABP_PANE, 0};
    default:
      return {teTab, TABP_TABITEM, Integer(Detail)};
  }
}

TThemedElementDetails TThemeServices::GetElementDetails(TThemedExplorerBar Detail) const {
  switch (Detail) {
    case tebHeaderBackgroundNormal:
      return {teExplorerBar, EBP_HEADERBACKGROUND, 1};
    case tebNormalGroupBackground:
      return {teExplorerBar, EBP_NORMALGROUPBACKGROUND, 0};
    // Collapse and expand each count their states from 1 by the distance to their own normal
    // value, so tebNormalGroupCollapseHot gives 2. DrawGroupButton reads 2 as hot and 3 as
    // pressed.
    case tebNormalGroupCollapseNormal:
    case tebNormalGroupCollapseHot:
    case tebNormalGroupCollapsePressed:
      return {teExplorerBar, EBP_NORMALGROUPCOLLAPSE,
              Integer(Detail - tebNormalGroupCollapseNormal + 1)};
    case tebNormalGroupExpandNormal:
    case tebNormalGroupExpandHot:
    case tebNormalGroupExpandPressed:
      return {teExplorerBar, EBP_NORMALGROUPEXPAND,
              Integer(Detail - tebNormalGroupExpandNormal + 1)};
    case tebNormalGroupHead:
      return {teExplorerBar, EBP_NORMALGROUPHEAD, 0};
    default:
      return {teExplorerBar, 0, 0};
  }
}

void TThemeServices::DrawElement(win::HDC DC, const TThemedElementDetails& Details,
                                 const win::RECT& R, const win::RECT* ClipRect) const {
  // The saved state brings back the caller's clip region at the end, since IntersectClipRect can
  // only narrow it. Themes being switched off does not stop the drawing; a caller that cares asks
  // GetThemesEnabled first.
  const int saved = win::SaveDC(DC);
  if (ClipRect)
    win::IntersectClipRect(DC, ClipRect->left, ClipRect->top, ClipRect->right, ClipRect->bottom);
  switch (Details.Element) {
    case teButton:
      if (Details.Part == BP_CHECKBOX) DrawCheckBox(DC, Details.State, R);
      if (Details.Part == BP_PUSHBUTTON) DrawPushButton(DC, Details.State, R);
      break;
    case teHeader:
      if (Details.Part == HP_HEADERITEM) DrawHeaderItem(DC, Details.State, R);
      break;
    case teTab:
      // Any part other than 0 and the pane is drawn as a tab item.
      if (Details.Part != 0) DrawTab(DC, Details.Part, Details.State, R);
      break;
    case teExplorerBar:
      DrawExplorerBar(DC, Details.Part, Details.State, R);
      break;
  }
  win::RestoreDC(DC, saved);
}

}  // namespace vcl
