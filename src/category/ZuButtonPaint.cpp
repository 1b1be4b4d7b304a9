/*
 * Paints the button in layers onto a DC that MyPaint is given: the parent's pixels, the picture
 * frame or system frame, the focus rectangle, the caption, and last the child controls. Each layer
 * is drawn over the one before, so the order matters. The pressed state is read once and handed to
 * the steps, and PaintFace passes the rectangle it has adjusted on to PaintCaption. Small scope
 * objects make the temporary changes to window style, DC origin and child positions and undo them
 * on exit.
 */
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/FrameControls.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/Window.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/controls/ControlCanvas.h"
#include "src/category/ZuButton.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// Takes a style bit off a window for a scope and puts it back, whatever is thrown.
class TWindowStyleScope {
 public:
  // The complete style is kept, not just the removed bit, so the destructor also overwrites style
  // changes made during the scope.
  TWindowStyleScope(win::HWND Window, win::DWORD Removed)
      : FWindow(Window), FStyle(win::GetWindowLongA(Window, win::GWL_STYLE)) {
    win::SetWindowLongA(Window, win::GWL_STYLE, FStyle & ~win::LONG(Removed));
  }
  ~TWindowStyleScope() { win::SetWindowLongA(FWindow, win::GWL_STYLE, FStyle); }
  TWindowStyleScope(const TWindowStyleScope&) = delete;
  TWindowStyleScope& operator=(const TWindowStyleScope&) = delete;

 private:
  win::HWND FWindow;
  win::LONG FStyle;
};

// Moves a DC's window origin for a scope, whatever is thrown.
class TOriginScope {
 public:
  // With the button at (30, 12) in its parent, the parent's point (30, 12) lands on the button's
  // (0, 0).
  TOriginScope(win::HDC DC, Integer DX, Integer DY) : FDC(DC) {
    win::OffsetWindowOrgEx(DC, DX, DY, &FOrigin);
  }
  // Sets the saved origin instead of offsetting back, so a shift left behind by the painting in
  // between is undone too.
  ~TOriginScope() { win::SetWindowOrgEx(FDC, FOrigin.x, FOrigin.y, nullptr); }
  TOriginScope(const TOriginScope&) = delete;
  TOriginScope& operator=(const TOriginScope&) = delete;

 private:
  win::HDC FDC;
  win::POINT FOrigin{};
};

// Shifts the holder's controls with the pressed look for a scope.
class TPressedChildren {
 public:
  // FDown is a copy, so the destructor reverses exactly what was done here even if the button's
  // state changes while it paints.
  TPressedChildren(TZuButton& Button, bool Down) : FButton(Button), FDown(Down) {
    if (FDown) FButton.MoveControls(1, 1);
  }
  ~TPressedChildren() {
    if (FDown) FButton.MoveControls(-1, -1);
  }
  TPressedChildren(const TPressedChildren&) = delete;
  TPressedChildren& operator=(const TPressedChildren&) = delete;

 private:
  TZuButton& FButton;
  bool FDown;
};

}  // namespace

// The parent paints its background and contents into the button's DC at the button's place.
// Its style and the DC's origin come back even when its painting raises.
void TZuButton::PaintParentBackground(win::HDC DC) {
  vcl::TWinControl* parent = GetParent();
  // In the VCL, asking for a handle creates the window, so this is tested before GetHandle.
  if (!parent || !parent->HandleAllocated()) return;
  const win::HWND window = parent->GetHandle();
  const TRect area = vcl::Bounds(GetLeft(), GetTop(), GetClientWidth(), GetClientHeight());
  TWindowStyleScope style(window, win::WS_CLIPSIBLINGS);
  // The matching ValidateRect below takes this area off the parent's update region again, so no
  // second paint of it stays pending.
  win::InvalidateRect(window, &area, win::TRUE);
  {
    TOriginScope origin(DC, GetLeft(), GetTop());
    // WParam = LParam: erase into this DC even when the parent buffers its own painting.
    win::SendMessageA(window, win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(DC),
                      reinterpret_cast<win::LPARAM>(DC));
    // By VCL convention a DC in WParam makes the control paint into it instead of calling
    // BeginPaint.
    win::SendMessageA(window, win::WM_PAINT, reinterpret_cast<win::WPARAM>(DC), 0);
  }
  win::ValidateRect(window, &area);
}

// Inside comes in as the client rectangle and goes out as the caption's area. The system frame
// shrinks it through DFCS_ADJUSTRECT, a picture leaves its size alone, and the pressed look shifts
// it by one pixel in both cases.
void TZuButton::PaintFace(win::HDC DC, bool Down, TRect& Inside) {
  if (HasPicture()) {
    Integer offset = 0, width = 0;
    GetBitmapPosSize(offset, width);
    // The strip is drawn whole, moved left until the wanted frame starts at 0: with offset 160,
    // strip column 160 appears at x 0.
    FPaintCanvas->Draw(-offset, 0, FPicture->GetGraphic());
  } else {
    win::UINT state = win::DFCS_BUTTONPUSH | win::DFCS_ADJUSTRECT;
    if (Down) state |= win::DFCS_PUSHED;
    if (!GetEnabled()) state |= win::DFCS_INACTIVE;
    win::DrawFrameControl(DC, &Inside, win::DFC_BUTTON, state);
  }
  if (Down) win::OffsetRect(&Inside, 1, 1);
}

void TZuButton::PaintFocus(win::HDC DC, bool Down, bool Picture) {
  if (!FActiveLook || !(GetTabStop() || IsDesigning()) || (FOwnerDrawFocus && Picture)) return;
  const TRect client = GetClientRect();
  // A 75 by 25 client area with insets of 2 gives (2, 2, 73, 23), or (3, 3, 74, 24) when pressed.
  TRect focus{client.left + FFocusLeft, client.top + FFocusTop, client.right - FFocusRight,
              client.bottom - FFocusBottom};
  if (Down) win::OffsetRect(&focus, 1, 1);
  // DrawFocusRect inverts pixels, so a second call on the same rectangle would erase it.
  win::DrawFocusRect(DC, &focus);
}

// Disabled wins over pressed, and pressed over hot.
TColor TZuButton::CaptionColor(bool Down) const {
  if (!GetEnabled()) return FColorDisabled;
  if (Down) return FActiveLook ? FColorDownFocused : FColorDown;
  if (FHot) return FActiveLook ? FColorHiliteFocused : FColorHilite;
  return FActiveLook ? FColorNormalFocused : FColorNormal;
}

void TZuButton::PaintCaption(win::HDC DC, const TRect& Inside, bool Down) {
  const vcl::String caption = GetCaption();
  if (caption.empty()) return;
  // Selected before measuring, because the extent depends on the font in the DC.
  const win::HGDIOBJ oldFont = win::SelectObject(DC, GetFont()->GetHandle());
  win::SIZE extent{};
  win::GetTextExtentPointA(DC, caption.c_str(), Integer(caption.size()), &extent);
  // FVertMargin is added to the centred position: for Inside from 2 to 23, text 13 high and margin
  // 0, y is 2 + 8 / 2 = 6.
  const Integer y = FVertMargin + Inside.top + (Inside.bottom - Inside.top - extent.cy) / 2;
  Integer x = Inside.left + (Inside.right - Inside.left - extent.cx) / 2;
  if (FAlignment == vcl::taLeftJustify) x = Inside.left + FMargin;
  if (FAlignment == vcl::taRightJustify) x = Inside.right - extent.cx - FMargin;
  win::SetBkMode(DC, win::TRANSPARENT);
  win::SetTextColor(DC, win::COLORREF(vcl::ColorToRGB(CaptionColor(Down))));
  win::TextOutA(DC, x, y, caption.c_str(), Integer(caption.size()));
  win::SelectObject(DC, oldFont);
}

// Each holder control is painted at its place, clipped to its bounds.
void TZuButton::MyPaintControls(win::HDC DC) {
  for (Integer i = 0; i < FChildHolder->GetControlCount(); ++i) {
    vcl::TControl* child = FChildHolder->GetControl(i);
    const TRect bounds = child->GetBoundsRect();
    if (!child->GetVisible() || !win::RectVisible(DC, &bounds)) continue;
    // The saved state brings back the origin, the clip region and whatever objects the child
    // leaves selected.
    const int saved = win::SaveDC(DC);
    win::POINT origin;
    win::GetWindowOrgEx(DC, &origin);
    // A child at (10, 6) gets its own (0, 0) there. This precedes the clipping, which takes
    // coordinates relative to the new origin.
    win::SetWindowOrgEx(DC, origin.x - bounds.left, origin.y - bounds.top, nullptr);
    win::IntersectClipRect(DC, 0, 0, child->GetWidth(), child->GetHeight());
    child->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(DC), 0);
    win::RestoreDC(DC, saved);
  }
}

void TZuButton::MyPaint(win::HDC DC) {
  vcl::TCanvasPaintScope canvas(FPaintCanvas, DC);
  PaintParentBackground(DC);
  const bool down = IsButtonDown();
  const bool picture = HasPicture();
  {
    TPressedChildren pressed(*this, down);
    TRect inside = GetClientRect();
    PaintFace(DC, down, inside);
    PaintFocus(DC, down, picture);
    PaintCaption(DC, inside, down);
    // At design time the controls are not in the holder, so the inherited painting of child
    // controls draws them.
    if (IsDesigning()) {
      PaintControls(DC, nullptr);
    } else {
      MyPaintControls(DC);
    }
  }
  // Comes after the children have moved back, so whatever that move invalidated in this window
  // does not start another paint.
  win::ValidateRect(GetHandle(), nullptr);
}

}  // namespace zu
