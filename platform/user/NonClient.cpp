/*
 * Works out, hit-tests and paints the parts of a window around its client area. LayoutNonClient
 * holds the geometry: it peels frame, caption, edge and scroll bars off the window rectangle from
 * the outside in, and what remains is the client area. The default client rectangle, hit test and
 * painting all call it, which keeps them in agreement. AdjustWindowRectEx runs the sum the other
 * way with the same thickness helpers, so a change to the order or sizes of the parts must reach
 * both.
 */
#include <algorithm>

#include "platform/gdi/Draw.h"
#include "platform/gdi/SystemColors.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/ScrollBar.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"
#include "platform/user/WindowMessages.h"
#include "platform/rtl/Saturate.h"

namespace win::user {
namespace {

// The first match wins, since styles overlap: WS_CAPTION includes both WS_DLGFRAME and WS_BORDER,
// so a captioned window without WS_THICKFRAME gets the dialog frame.
int FrameThickness(DWORD style) {
  if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
  if (style & WS_DLGFRAME) return GetSystemMetrics(SM_CXDLGFRAME);
  if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

int CaptionHeight(DWORD style) {
  // WS_CAPTION is two bits, so both are compared; a plain WS_BORDER window would pass a non-zero
  // test.
  return (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) - 1 : 0;
}

int EdgeThickness(DWORD exStyle) {
  if (exStyle & WS_EX_CLIENTEDGE) return GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

bool InRect(const RECT& r, POINT p) { return PtInRect(&r, p) != FALSE; }

void Fill(HDC dc, const RECT& r, int colour) {
  // Empty and inverted rectangles are skipped, so callers can pass a part without checking that it
  // has any area.
  if (r.left < r.right && r.top < r.bottom) FillRect(dc, &r, GetSysColorBrush(colour));
}

// Top and left in one colour, bottom and right in another, one pixel wide, inside `r`.
void Bevel(HDC dc, const RECT& r, int topLeft, int bottomRight) {
  // The first two strips stop one pixel short, leaving the top right and bottom left corners to
  // the second colour.
  Fill(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void PaintFrame(HDC dc, const Window* w, const NonClientLayout& layout) {
  RECT r{0, 0, w->Width(), w->Height()};
  if (layout.frame == 1) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
  } else if (layout.frame > 1) {
    Bevel(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    InflateRect(&r, -1, -1);
    Bevel(dc, r, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    InflateRect(&r, -1, -1);
    // The two bevels used two pixels of the frame, and rings of face colour fill the rest: a frame
    // of 4 gets two rings, a frame of 2 none.
    for (int i = 2; i < layout.frame; ++i) {
      FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
      InflateRect(&r, -1, -1);
    }
  }
  if (layout.caption.top < layout.caption.bottom) {
    const bool active = GetActiveWindow() == w->handle;
    Fill(dc, layout.caption, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  }
  // The caption's bottom already includes the frame above it: with a frame of 4 and a caption of
  // 18 the edge starts at 22.
  RECT edge{layout.frame, layout.caption.bottom > 0 ? layout.caption.bottom : layout.frame,
            w->Width() - layout.frame, w->Height() - layout.frame};
  if (layout.edge == 2) {
    Bevel(dc, edge, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    InflateRect(&edge, -1, -1);
    Bevel(dc, edge, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  } else if (layout.edge == 1) {
    Bevel(dc, edge, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  }
}

}  // namespace

// Coordinates are relative to the window's top left corner. With a 200 by 100 window, frame 4,
// caption 18, edge 2 and bars of 16, the inner rectangle becomes (6, 24, 194, 94). Both bars then
// leave a client area of (6, 24, 178, 78) and a size box of (178, 78, 194, 94).
NonClientLayout LayoutNonClient(const Window* w, LONG width, LONG height) {
  NonClientLayout layout;
  layout.frame = FrameThickness(w->style);
  RECT inner{layout.frame, layout.frame, width - layout.frame, height - layout.frame};
  if (const int captionHeight = CaptionHeight(w->style)) {
    layout.caption = RECT{inner.left, inner.top, inner.right, inner.top + captionHeight};
    inner.top += captionHeight;
  }
  layout.edge = EdgeThickness(w->exStyle);
  InflateRect(&inner, -layout.edge, -layout.edge);
  const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
  const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
  // Both tests use the space before either bar is cut out. A bar that doesn't fit is left out of
  // the layout although its style bit stays set.
  const bool vertical = (w->style & WS_VSCROLL) && inner.right - inner.left >= barWidth;
  const bool horizontal = (w->style & WS_HSCROLL) && inner.bottom - inner.top >= barHeight;
  if (vertical) {
    layout.vertical = RECT{inner.right - barWidth, inner.top, inner.right, inner.bottom};
    inner.right -= barWidth;
  }
  if (horizontal) {
    layout.horizontal = RECT{inner.left, inner.bottom - barHeight, inner.right, inner.bottom};
    inner.bottom -= barHeight;
    // With both bars present the vertical one is shortened, so that neither covers the corner
    // where they meet.
    if (vertical) {
      layout.vertical.bottom = inner.bottom;
      layout.sizeBox =
          RECT{inner.right, inner.bottom, inner.right + barWidth, inner.bottom + barHeight};
    }
  }
  // A window smaller than its borders would give an inverted rectangle. With width 6 and frame 4,
  // left is 4 and right is 2, so right is raised to 4 and the client width is 0.
  inner.right = std::max(inner.right, inner.left);
  inner.bottom = std::max(inner.bottom, inner.top);
  layout.client = inner;
  return layout;
}

RECT DefaultClientRect(const Window* window, const RECT& windowRect) {
  RECT client = LayoutNonClient(window, windowRect.right - windowRect.left,
                                windowRect.bottom - windowRect.top)
                    .client;
  // Moves the result from window-relative coordinates into those of windowRect.
  OffsetRect(&client, windowRect.left, windowRect.top);
  return client;
}

LRESULT DefaultHitTest(Window* w, POINT screen) {
  RECT wr;
  GetWindowRect(w->handle, &wr);
  if (!ContainsScreenPoint(w, screen)) return HTNOWHERE;
  // The client rectangle and the layout are both relative to the window, so the point has to be as
  // well.
  const POINT p{screen.x - wr.left, screen.y - wr.top};
  if (InRect(w->client, p)) return HTCLIENT;
  const NonClientLayout layout = LayoutNonClient(w, w->Width(), w->Height());
  if (InRect(layout.vertical, p)) return HTVSCROLL;
  if (InRect(layout.horizontal, p)) return HTHSCROLL;
  // In a resizable window the corner between the scroll bars works as the bottom right sizing
  // handle.
  if (InRect(layout.sizeBox, p)) return (w->style & WS_THICKFRAME) ? HTBOTTOMRIGHT : HTNOWHERE;
  if (InRect(layout.caption, p)) return HTCAPTION;
  if (p.x < layout.frame || p.y < layout.frame || p.x >= w->Width() - layout.frame ||
      p.y >= w->Height() - layout.frame) {
    if (!(w->style & WS_THICKFRAME)) return HTBORDER;
    // A corner is where two frame strips cross. With a frame of 4 in a 200 by 100 window, (2, 2)
    // is HTTOPLEFT, (50, 2) is HTTOP and (2, 50) is HTLEFT.
    const bool left = p.x < layout.frame, right = p.x >= w->Width() - layout.frame;
    const bool top = p.y < layout.frame, bottom = p.y >= w->Height() - layout.frame;
    if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    return left ? HTLEFT : HTRIGHT;
  }
  // What is left, such as the client edge, counts as border and offers no sizing.
  return HTBORDER;
}

void DefaultNcPaint(Window* w) {
  const NonClientLayout layout = LayoutNonClient(w, w->Width(), w->Height());
  HDC dc = GetWindowDC(w->handle);
  if (!dc) return;
  PaintFrame(dc, w, layout);
  PaintScrollBars(dc, w, layout);
  Fill(dc, layout.sizeBox, COLOR_BTNFACE);
  ReleaseDC(w->handle, dc);
}

}  // namespace win::user

namespace win {

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL /*menu*/, DWORD exStyle) {
  if (!rect) return FALSE;
  // For a client of 100 by 50 at the origin with frame 4, edge 2 and caption 18, the rectangle
  // grows to (-6, -6, 106, 56), then the top moves to -24. Scroll bars are not added, so callers
  // using them must make room themselves.
  const int border = user::FrameThickness(style) + user::EdgeThickness(exStyle);
  InflateRect(rect, border, border);
  rect->top = vcl::SubtractSaturated(rect->top, user::CaptionHeight(style));
  return TRUE;
}

}  // namespace win
